/*
 * Drives the facility list screen with live game objects and checks which facilities it lists,
 * what its rows show and what the sell, close and open buttons do to the objects. SetUp writes the
 * layouts and then loads the list; a test makes facilities, lets the list catch up through Refresh
 * or SetSort, and reads back ids, row widgets or object flags. Selling and closing ask first, so
 * the fake GUI manager's answer is set before the click. The list is a singleton, so TearDown
 * destroys it and the next test starts without its sort or selection.
 */
#include "ObjectListFixture.h"

#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Text.h"
#include "tradescreens/parklists/GuiFacilityList.h"
#include "tradescreens/parklists/GuiFacilityListEntry.h"

namespace {

using objectlisttest::ListLayout;
using objectlisttest::RowLayout;

class GuiFacilityListTest : public objectlisttest::ObjectListTest
{
protected:
    void SetUp() override
    {
        ObjectListTest::SetUp();
        WriteLayout("facilitylist",
                    ListLayout("facilitylist",
                               {"sell", "sellallselected", "closeallselected", "openallselected"},
                               {"sort_alphabetical", "sort_profit", "sort_decay",
                                "sort_attractiveness", "selected"}));
        WriteLayout("facilitylistentry",
                    RowLayout("facilitylistentry", {"decay", "profit", "profit_value"},
                              {"decaybargreen", "decaybarred", "attractivenesslevelback",
                               "attractivenesslevel_full", "attractivenesslevel_empty",
                               "selecteditem", "closedicon"}));
        list = &Loaded(GUIFACILITYLIST());
    }
    void TearDown() override
    {
        Singleton<GuiFacilityList>::Destroy();
        ObjectListTest::TearDown();
    }
    // The kind variable is added only when one is passed, so that facilities with and without a
    // kind can be made.
    GameObjectPtr Facility(std::u16string_view record = u"carousel", const char* kind = nullptr,
                           std::u16string_view folder = u"rides")
    {
        GameObjectPtr facility = Make(folder, record, {"open", "active"});
        if (kind)
        {
            facility->AddVariable<String>("kind", String(kind));
        }
        return facility;
    }
    // A bad index throws from at() and a row of another type throws from the reference cast, so
    // either ends the test with an error instead of reading a wrong object.
    const GuiFacilityListEntry& Row(size_t i) const
    {
        return dynamic_cast<const GuiFacilityListEntry&>(*list->GetRows().at(i));
    }

    GuiFacilityList* list = nullptr;
};

TEST_F(GuiFacilityListTest, TheAllButtonsFollowTheRowsAndSellFollowsTheSelection)
{
    list->Refresh();
    for (gui::Button* button :
         {list->GetSellAllButton(), list->GetCloseAllButton(), list->GetOpenAllButton()})
    {
        EXPECT_FALSE(button->IsEnabled());
    }
    const GameObjectPtr carousel = Facility();
    list->Refresh();
    EXPECT_TRUE(list->GetOpenAllButton()->IsEnabled());
    EXPECT_FALSE(list->GetSellButton()->IsEnabled());
    list->SelectObject(carousel->id, false);
    EXPECT_TRUE(list->GetSellButton()->IsEnabled());
    EXPECT_EQ(list->GetSort(), ObjectListSort::Decay);
}

TEST_F(GuiFacilityListTest, ItemsUpgradesAndOtherKindsStayOff)
{
    const GameObjectPtr carousel = Facility(u"carousel", "ride");
    const GameObjectPtr wheel = Facility(u"wheel", "ride");
    const GameObjectPtr kiosk = Facility(u"kiosk", "shop");
    Facility(u"lamp", nullptr, u"item");
    Facility(u"turbo", nullptr, u"upgrade");
    // Without a sort the ids are expected in the order the facilities were made, which the list's
    // starting sort by decay would not promise.
    list->SetSort(ObjectListSort::None, true);
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{carousel->id, wheel->id, kiosk->id}));

    Toggle(list->GetSameKindButton());
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{carousel->id, wheel->id, kiosk->id}))
        << "nothing selected: every active facility";
    // The kiosk is the one facility of kind "shop", so the same-kind filter now drops both rides.
    list->SelectObject(kiosk->id, false);
    list->Refresh();
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{kiosk->id}));
}

TEST_F(GuiFacilityListTest, SellAllLeavesWhatTheBuildSystemKeeps)
{
    const GameObjectPtr first = Facility();
    const GameObjectPtr second = Facility();
    const GameObjectPtr bound = Facility();
    const GameObjectPtr other = Facility(u"wheel");
    second->GetVariable<bool>(ACTIVE) = false; // not listed, sold all the same
    orders.bound = {bound->id};
    list->Refresh();
    // The selection decides what is sold: first, second and bound share the carousel record, while
    // other is a wheel and stays.
    list->SelectObject(first->id, false);
    fakes.gui.answer = GuiManager::kYes;
    Click(list->GetSellAllButton());

    EXPECT_FALSE(GAMEOBJECTMANAGER().FindObject(first->id));
    EXPECT_FALSE(GAMEOBJECTMANAGER().FindObject(second->id));
    EXPECT_TRUE(GAMEOBJECTMANAGER().FindObject(bound->id)) << "the build system keeps it";
    EXPECT_TRUE(GAMEOBJECTMANAGER().FindObject(other->id));
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{bound->id, other->id}));
}

TEST_F(GuiFacilityListTest, RowsShowProfitDecayAndTheClosedSign)
{
    const GameObjectPtr carousel = Facility();
    carousel->AddVariable<int32_t>("income", 250);
    // 2^33 does not fit 32 bits: 8589934592 - 400 = 8589934192 is the expected profit, and the
    // income of 250 takes no part in it.
    carousel->AddVariable<int64_t>("incometotal", int64_t{1} << 33);
    carousel->AddVariable<int64_t>("maintenancetotal", 400);
    carousel->AddVariable<float>("decay", 0.6f);
    const GameObjectPtr wheel = Facility(u"wheel");
    wheel->AddVariable<float>("decay", 0.5f);
    list->SetSort(ObjectListSort::None, true);
    ASSERT_EQ(list->GetRows().size(), 2u);

    WString profit = Row(0).GetProfitText()->GetText();
    profit.erase(std::remove(profit.begin(), profit.end(), u'\n'), profit.end());
    EXPECT_EQ(profit, u"8589934192") << "the full 64-bit profit";
    // The bar shows what is left: 1 - 0.6 = 0.4.
    EXPECT_FLOAT_EQ(Row(0).GetDecayBar()->GetFillRatio(), 0.4f);
    EXPECT_TRUE(Row(0).GetDecayBar()->GetFrame()->IsVisible());
    EXPECT_FALSE(Row(1).GetDecayBar()->GetFrame()->IsVisible()) << "0.5 is no warning";
    EXPECT_FALSE(Row(0).GetClosedIcon()->IsVisible());

    list->SelectObject(carousel->id, false);
    fakes.gui.answer = GuiManager::kYes;
    Click(list->GetCloseAllButton());
    EXPECT_FALSE(carousel->GetFlag(OPEN));
    EXPECT_TRUE(wheel->GetFlag(OPEN)) << "another type stays open";
    // The icon is checked after a refresh, and the row is looked up anew because a refresh may
    // replace the rows.
    list->Refresh();
    EXPECT_TRUE(Row(0).GetClosedIcon()->IsVisible());
}

} // namespace
