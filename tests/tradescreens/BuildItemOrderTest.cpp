/*
 * Checks the orders that SortBuildItems and SortCategoryItems give to the build menu's buttons.
 * The fixture makes bare buttons and, for the orders that read an object, live objects that a
 * button refers to by id. The build item tests pass a mixed list through Sorted and compare the
 * names that come back, so one expected list shows both the sort key and where entries without a
 * usable key end up. Those entries go last in the order they had in the input, so the input order
 * is part of a case.
 */
#include "TradeScreenFixture.h"

#include "objects/Keywords.h"
#include "tradescreens/buildmenu/BuildItemOrder.h"
#include "tradescreens/buildmenu/GuiBuildItem.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// NaN compares false with every number, so a plain less-than would make it tie with all values and
// break the strict ordering a sort needs. The cases that use it expect it behind the real values.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr uint32_t kNone = BuildItemRecord::kNoBuildIndex;

class BuildItemOrderTest : public tradetest::TradeScreenTest
{
protected:
    // Owns the buttons, since the tests and the sort handle raw pointers. Growing the vector moves
    // the unique_ptrs and not the buttons, so pointers handed out earlier stay valid until the
    // fixture goes.
    std::vector<std::unique_ptr<GuiBuildItem>> owned;

    void SetUp() override
    {
        TradeScreenTest::SetUp();
        // The localised names differ from the record names on purpose: sorting by record name
        // would put bench first, while these texts put fountain (Birch) first.
        WriteDescribedTexts("deco\tbench\tOak\t\n"
                            "deco\tcushion\tOa\t\n"
                            "deco\tfountain\tBirch\t\n"
                            "deco\tlamp\tbirch\t\n");
    }
    // The name also serves as the record name in folder deco, which ties a button to its line in
    // the texts above. The defaults leave a button without build index or object, so a case sets
    // just the keys it is about.
    GuiBuildItem* Button(std::u16string_view name, uint32_t buildIndex = kNone,
                         float sortValue = 1.0f, uint32_t objectId = 0)
    {
        auto& button = owned.emplace_back(std::make_unique<GuiBuildItem>());
        button->SetName(name);
        button->recordName = WString(name);
        button->folderName = u"deco";
        button->buildIndex = buildIndex;
        button->sortValue = sortValue;
        button->objectId = objectId;
        return button.get();
    }
    // A live object with the float variable, or without it when value is absent.
    uint32_t Object(std::string_view variable, std::optional<float> value)
    {
        GameObjectPtr object = Live(u"deco", u"lamp");
        if (value)
        {
            Set<float>(*object, variable, *value);
        }
        // Only the id leaves the helper; the button finds the object through it, as it fails to do
        // for id 999 in the tests.
        return object->id;
    }
    // Takes the list by value, so the caller's order survives and the same buttons can run through
    // several orders.
    static std::vector<WString> Sorted(std::vector<GuiBuildItem*> buttons, BuildItemOrder order)
    {
        SortBuildItems(buttons, order);
        std::vector<WString> names;
        for (const GuiBuildItem* button : buttons)
        {
            names.push_back(button->GetName());
        }
        return names;
    }
};

TEST_F(BuildItemOrderTest, RecordOrdersPutMissingIndicesAndNotANumberLast)
{
    // Two buttons share the missing index, b before e, to show that they keep their list order; c
    // and d share sort value 1.0, so that the index has to decide between them.
    const std::vector<GuiBuildItem*> buttons = {Button(u"a", 30, 2.0f), Button(u"b", kNone, kNaN),
                                                Button(u"c", 10, 1.0f), Button(u"d", 0, 1.0f),
                                                Button(u"e", kNone, 1.0f)};
    struct Case
    {
        BuildItemOrder order;
        std::vector<WString> expected;
    };
    // By attractiveness, d, c and e tie at 1.0 and follow their indices 0, 10 and none, the
    // missing index counting as the largest; a follows with 2.0 and b with NaN. Never leaves the
    // list untouched.
    for (const Case& c : std::vector<Case>{
             {BuildItemOrder::None, {u"d", u"c", u"a", u"b", u"e"}},
             {BuildItemOrder::BuildIndex, {u"d", u"c", u"a", u"b", u"e"}},
             // Sort value first, build index (unsigned) on ties, NaN last.
             {BuildItemOrder::BuildAttractiveness, {u"d", u"c", u"e", u"a", u"b"}},
             {BuildItemOrder::Never, {u"a", u"b", u"c", u"d", u"e"}},
         })
    {
        EXPECT_EQ(Sorted(buttons, c.order), c.expected) << static_cast<int>(c.order);
    }
}

TEST_F(BuildItemOrderTest, NamesCompareByCodeUnitsWithAProperPrefixFirst)
{
    // Upper case sorts before lower case by code unit: Birch (B is 0x42), then Oa and Oak (O is
    // 0x4F), then birch (b is 0x62). Oa is a prefix of Oak and so precedes it.
    EXPECT_EQ(Sorted({Button(u"bench"), Button(u"lamp"), Button(u"cushion"), Button(u"fountain")},
                     BuildItemOrder::LocalisedName),
              (std::vector<WString>{u"fountain", u"cushion", u"bench", u"lamp"}));
}

TEST_F(BuildItemOrderTest, ObjectOrdersPutMissingObjectsAndValuesLastInTheirListOrder)
{
    // Highest satisfaction first; no object, no value and NaN all go last.
    const std::vector<GuiBuildItem*> satisfaction = {
        Button(u"gone", kNone, 1.0f, 999),
        Button(u"low", kNone, 1.0f, Object("satisfaction", 0.2f)),
        Button(u"nan", kNone, 1.0f, Object("satisfaction", kNaN)),
        Button(u"none", kNone, 1.0f, Object("satisfaction", std::nullopt)),
        Button(u"high", kNone, 1.0f, Object("satisfaction", 0.9f))};
    EXPECT_EQ(Sorted(satisfaction, BuildItemOrder::Satisfaction),
              (std::vector<WString>{u"high", u"low", u"gone", u"nan", u"none"}));

    // Animals by their sale price (signed), the rest by their sale value.
    const auto animal = [this](std::u16string_view name, std::optional<int32_t> price) {
        GameObjectPtr object = Live(u"deco", u"lamp");
        Set<bool>(*object, "animal", true);
        if (price)
        {
            Set<int32_t>(*object, "saleprice", *price);
        }
        return Button(name, kNone, 1.0f, object->id);
    };
    // The price of -5 must come before 20 and 80; read as unsigned it would be the largest. The
    // missing object and the animal without a price follow in list order.
    EXPECT_EQ(Sorted({animal(u"dear", 80), Button(u"gone", kNone, 1.0f, 999),
                      animal(u"unpriced", std::nullopt), animal(u"owed", -5), animal(u"cheap", 20)},
                     BuildItemOrder::Value),
              (std::vector<WString>{u"owed", u"cheap", u"dear", u"gone", u"unpriced"}));

    // Equal attractiveness: BUILDINDEX (missing counts 0), then PRICE.
    const auto traded = [this](std::u16string_view name, std::optional<uint32_t> index,
                               int32_t price) {
        GameObjectPtr object = Live(u"deco", u"lamp");
        if (index)
        {
            Set<uint32_t>(*object, "buildindex", *index);
        }
        Set<int32_t>(*object, "price", price);
        return Button(name, kNone, 1.0f, object->id);
    };
    // The index 0xFFFFFFF0 would be -16 if read as signed and come first; here it must follow 3.
    // The two objects with index 3 are split by price, 10 before 50, and plain counts as index 0.
    EXPECT_EQ(
        Sorted({traded(u"top", 0xFFFFFFF0u, 1), Button(u"gone", kNone, 1.0f, 999),
                traded(u"dear", 3, 50), traded(u"plain", std::nullopt, 9), traded(u"cheap", 3, 10)},
               BuildItemOrder::TradeAttractiveness),
        (std::vector<WString>{u"plain", u"cheap", u"dear", u"top", u"gone"}));
}

TEST_F(BuildItemOrderTest, CategoriesSortOnTheirPositionWithoutOneLast)
{
    std::array<GuiItem, 3> items;
    // The key -1 stands for no position: a plain ascending sort would put it first, but the
    // expected order is 1, 4, -1.
    items[0].sortKey = -1;
    items[1].sortKey = 4;
    items[2].sortKey = 1;
    std::vector<GuiItem*> buttons = {&items[0], &items[1], &items[2]};
    SortCategoryItems(buttons, BuildItemOrder::None);
    EXPECT_EQ(buttons, (std::vector<GuiItem*>{&items[2], &items[1], &items[0]}));
}

} // namespace
