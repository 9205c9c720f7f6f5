// A visitor's purchase asks the park's inventory whether the visitor carries
// the item, and asks for a roof only in heavy weather without an umbrella.
#include "actors/visitor/VisitorItems.h"

#include "actors/visitor/VisitorFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

namespace {
using VisitorItemsTest = VisitorFixture;

TEST_F(VisitorItemsTest, FindsTheCarriedItemByRecordAndFolder)
{
    GameObjectPtr visitor = MakeVisitor(21);
    GameObjectPtr umbrella = MakeObject(22, u"items");
    // The inventory holds only ids by visitor, so record and folder have to come from the
    // registered object 22. The same record in another folder is not a match.
    m_fakes.inventory.items[21] = {22};
    const VisitorItems items;
    EXPECT_EQ(items.FindItem(*visitor, u"thing", u"items"), 22u);
    EXPECT_EQ(items.FindItem(*visitor, u"thing", u"test"), 0u);
    // Without an inventory service the visitor counts as carrying nothing, and the answer is 0 as
    // for an item not found.
    PARKSERVICES().inventory = nullptr;
    EXPECT_EQ(items.FindItem(*visitor, u"thing", u"items"), 0u);
}

TEST_F(VisitorItemsTest, ARoofIsNeededInHeavyWeatherWithoutARoofingItem)
{
    GameObjectPtr visitor = MakeVisitor(23);
    GameObjectPtr umbrella = MakeObject(24, u"items");
    umbrella->AddVariable<bool>("roofing", true);
    const VisitorItems items;
    // Only 0.95 without the item needs a roof. The item cancels the need in the same weather, and
    // 0.5 does not raise it. The exact limit between the two weather values is left open.
    for (const auto& [weather, carried, needs] : std::vector<std::tuple<float, bool, bool>>{
             {0.95f, false, true}, {0.95f, true, false}, {0.5f, false, false}})
    {
        SetWeather(weather, 20.0f);
        m_fakes.inventory.items[23] = carried ? std::vector<uint32_t>{24} : std::vector<uint32_t>{};
        EXPECT_EQ(items.NeedsRoofing(*visitor), needs)
            << "weather " << weather << (carried ? " with" : " without") << " an umbrella";
    }
}
} // namespace
