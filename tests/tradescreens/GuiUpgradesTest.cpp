/*
 * Checks the upgrades panel of a ride: what its rows show, and when its switches take effect. The
 * ride keeps two parallel lists, the upgrade names and their open flags, while the items come from
 * the inventory fake. A switch changes the ride's flags at once, but the items' own flags change
 * only with Ok; closing in another way puts the ride's flags back. Tests build the ride and its
 * items, show the panel, press buttons and compare both sides.
 */
#include "GoodsUpgradesFixture.h"

#include "ai/codes/NeedCodes.h"
#include "controllers/RailTrackBuilder.h"

#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Text.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "tradescreens/trade/GuiUpgrades.h"
#include "tradescreens/trade/GuiUpgradesEntry.h"

namespace {

using UpgradeRow = GuiUpgrades::GuiUpgradesEntry;

class GuiUpgradesTest : public goodstest::GoodsUpgradesTest
{
protected:
    void SetUp() override
    {
        GoodsUpgradesTest::SetUp();
        WriteTexts("upgrade\tbooster\tBooster\t\t\nupgrade\twagon\tWagon\t\t\n");
        // The ride's attractiveness of 3 and this park level of 2 are the two limits for an
        // upgrade: an item at 3 can be switched on, one at 4 cannot.
        fakes.statistics.parkLevel = 2;
        ride = Live(u"rides", u"coaster");
        Set(*ride, "attractiveness", 3.0f);
        Set(*ride, "inventorylist", STDvector<uint32_t>());
        // The panel takes its ride from the focus when it is shown.
        fakes.focus.focused = {ride->id};
    }
    void TearDown() override
    {
        Singleton<GuiUpgrades>::Destroy();
        GoodsUpgradesTest::TearDown();
    }
    // An upgrade item in the ride's inventory; the ride's lists grow with it.
    GameObjectPtr Upgrade(std::u16string_view record, int32_t cost, float attractiveness, bool on)
    {
        GameObjectPtr item = Live(u"upgrade", record);
        Set(*item, "maintenance", cost);
        Set(*item, "attractiveness", attractiveness);
        Set(*item, "open", on);
        // The item goes into the fake while a name and a flag join the ride's lists. All three
        // must grow together, since the panel shows no rows when the lengths differ.
        fakes.inventory.items[ride->id].push_back(item->id);
        auto names = Get<STDvector<String>>(*ride, "upgradelist");
        names.push_back(String("upgrade"));
        Set(*ride, "upgradelist", names);
        auto open = Get<STDvector<bool>>(*ride, "upgradeopenlist");
        open.push_back(on);
        Set(*ride, "upgradeopenlist", open);
        return item;
    }
    // Returns a copy, or a default value if the variable is missing. Changes therefore have to be
    // written back with Set, and a missing flag cannot be told from one that is false.
    template <typename T> static T Get(GameObject& object, std::string_view name)
    {
        const T* value = object.FindVariableQuiet<T>(HashKeyCache::LookupOrAdd(name));
        return value ? *value : T();
    }
    STDvector<bool> OpenList() { return Get<STDvector<bool>>(*ride, "upgradeopenlist"); }
    GuiUpgrades& Shown()
    {
        GuiUpgrades& upgrades = LoadedScreen(GUIUPGRADES(), "upgrades", goodstest::kUpgradesLayer);
        upgrades.Show();
        return upgrades;
    }
    // The visible button shows the present state: the enable button on a row that is on, the
    // disable button on one that is off. Pressing that one flips the row.
    static void Switch(const UpgradeRow& row)
    {
        Fire(row.IsOn() ? row.GetEnableButton() : row.GetDisableButton(),
             gui::GuiEvent::ButtonClicked);
    }

    // Replaced by a station in the rail test, so helpers read it anew on each call.
    GameObjectPtr ride;
};

TEST_F(GuiUpgradesTest, RowsShowCostAttractivenessAndAvailability)
{
    Upgrade(u"booster", 250, 3.0f, false);
    Upgrade(u"wagon", 10, 7.0f, true);
    Upgrade(u"booster", 5, 4.0f, false);
    GuiUpgrades& upgrades = Shown();
    ASSERT_EQ(upgrades.GetEntries().size(), 3u);
    const UpgradeRow& first = *upgrades.GetEntries()[0];
    EXPECT_EQ(first.GetCostText()->GetText(), u"+250");
    // The bar shows attractiveness out of 5, capped at full: 3 gives 0.6 and 7 gives 1.
    EXPECT_FLOAT_EQ(first.GetBar()->GetFillRatio(), 0.6f);
    EXPECT_FLOAT_EQ(upgrades.GetEntries()[1]->GetBar()->GetFillRatio(), 1.0f);
    EXPECT_TRUE(upgrades.GetEntries()[1]->GetEnableButton()->IsVisible()) << "switched on";
    EXPECT_FALSE(first.GetEnableButton()->IsVisible());
    EXPECT_FALSE(upgrades.GetEntries()[2]->GetDisableButton()->IsEnabled())
        << "attractiveness 4 above the ride's 3 and park level 2";
    EXPECT_EQ(upgrades.GetEntries()[1]->GetChildren().size(),
              upgrades.GetEntries()[0]->GetChildren().size() + 1)
        << "odd rows carry the background";

    upgrades.Hide();
    // The ride stays at 3, so reaching one of the two limits is enough for the item at 4. The new
    // level is picked up by the next Show.
    fakes.statistics.parkLevel = 4;
    upgrades.Show();
    EXPECT_TRUE(upgrades.GetEntries()[2]->GetDisableButton()->IsEnabled());
}

TEST_F(GuiUpgradesTest, EveryCloseButOkRestoresTheOpenList)
{
    const GameObjectPtr booster = Upgrade(u"booster", 250, 1.0f, false);
    Upgrade(u"wagon", 10, 1.0f, true);
    GuiUpgrades& upgrades = Shown();
    ASSERT_EQ(upgrades.GetEntries().size(), 2u);
    Switch(*upgrades.GetEntries()[0]);
    EXPECT_EQ(OpenList(), (STDvector<bool>{true, true})) << "a switch shows at once";

    Fire(upgrades.GetCancelButton(), gui::GuiEvent::ButtonClicked);
    EXPECT_FALSE(upgrades.IsShown());
    EXPECT_EQ(OpenList(), (STDvector<bool>{false, true}));
    // The item's own flag was not touched by the switch, so there is nothing to restore on this
    // side.
    EXPECT_FALSE(Get<bool>(*booster, "open"));

    // A late item joins the inventory while the panel is open; a selection change closes it.
    upgrades.Show();
    // Turns the wagon off, which makes the ride's flags false, false until the close puts them
    // back.
    Switch(*upgrades.GetEntries()[1]);
    const GameObjectPtr late = Live(u"upgrade", u"wagon");
    auto inventory = Get<STDvector<uint32_t>>(*ride, "inventorylist");
    inventory.push_back(late->id);
    Set(*ride, "inventorylist", inventory);
    // Closes without any button, as a change of selection does, and has to restore the flags just
    // like Cancel.
    upgrades.Hide();
    EXPECT_EQ(OpenList(), (STDvector<bool>{false, true}));
    // Writing back a copy taken at Show would lose the late item.
    EXPECT_EQ(Get<STDvector<uint32_t>>(*ride, "inventorylist"), inventory)
        << "the inventory is never written back";
}

TEST_F(GuiUpgradesTest, OkCommitsTheSwitchesToTheItems)
{
    const GameObjectPtr booster = Upgrade(u"booster", 250, 1.0f, false);
    const GameObjectPtr wagon = Upgrade(u"wagon", 10, 1.0f, true);
    // Turning the booster on carries this value over to the ride: its minimum speed scale goes
    // from 1 to 2.5 in the last check. The indication text set next is cleared by the same commit.
    Set(*booster, "maxacceleration", 2.5f);
    Set(*booster, "indicationobjectvisualisation", WString(u"locked"));
    Set(*ride, "scaleminspeed", 1.0f);
    AddBlogComment(*ride);
    GuiUpgrades& upgrades = Shown();
    ASSERT_EQ(upgrades.GetEntries().size(), 2u);
    Switch(*upgrades.GetEntries()[0]);
    Switch(*upgrades.GetEntries()[1]);

    // The focus moves on; the panel keeps working on its own ride.
    fakes.focus.focused = {wagon->id};
    // Ok closes the panel too, so it must keep that close from restoring the earlier flags, false
    // and true.
    Fire(upgrades.GetOkButton(), gui::GuiEvent::ButtonClicked);
    EXPECT_FALSE(upgrades.IsShown());
    EXPECT_EQ(OpenList(), (STDvector<bool>{true, false})) << "kept after the close";
    EXPECT_TRUE(Get<bool>(*booster, "open"));
    EXPECT_FALSE(Get<bool>(*wagon, "open"));
    EXPECT_TRUE(Get<WString>(*booster, "indicationobjectvisualisation").empty());
    EXPECT_EQ(BlogSize(*ride), 0u);
    EXPECT_FLOAT_EQ(Get<float>(*ride, "scaleminspeed"), 2.5f);
}

TEST_F(GuiUpgradesTest, ListsOfDifferentLengthsGiveNoRowsAndNoWrites)
{
    Upgrade(u"booster", 250, 1.0f, false);
    Upgrade(u"wagon", 10, 1.0f, true);
    // Three flags against two names: there is no sure way to pair them, so no row may appear.
    Set(*ride, "upgradeopenlist", STDvector<bool>{false, true, true});
    GuiUpgrades& upgrades = Shown();
    EXPECT_TRUE(upgrades.GetEntries().empty());
    // Storing and hiding are both called, as either could write flags to the ride; the odd list
    // has to come through both unchanged.
    upgrades.StoreOpenFlags();
    upgrades.Hide();
    EXPECT_EQ(OpenList(), (STDvector<bool>{false, true, true}));
}

TEST_F(GuiUpgradesTest, VehiclesATrackCannotTakeAreWarnedAboutAndCommittedAllTheSame)
{
    NeedCodes::Build();
    // Clears out the coaster and its items, since this test needs a station on a track in their
    // place.
    GAMEOBJECTMANAGER().RemoveAllObjects();
    fakes.inventory.items.clear();
    // A loop of 1000 with one train running: two more would need over 4500.
    railtest::MakeLoopTrack(1, 4, 250.0f, 0.0f, 0.0f);
    ride = railtest::MakeStation(90, 1);
    Set(*ride, "rail", true);
    Set(*ride, "attractiveness", 3.0f);
    Set(*ride, "inventorylist", STDvector<uint32_t>());
    // One name and one flag for each of the three trains below, with only the first one running.
    Set(*ride, "upgradelist", STDvector<String>(3, "train"));
    Set(*ride, "upgradeopenlist", STDvector<bool>{true, false, false});
    fakes.focus.focused = {ride->id};
    std::vector<GameObjectPtr> trains;
    for (uint32_t id : {100u, 101u, 102u})
    {
        GameObjectPtr train = railtest::MakeTrain(id, 1, NiPoint3(125.0f, 0.0f, 0.0f), 125.0f);
        Set(*train, "maintenance", 50);
        Set(*train, "attractiveness", 1.0f);
        Set(*train, "open", id == 100u);
        Set(*train, "active", id == 100u);
        fakes.inventory.items[ride->id].push_back(id);
        trains.push_back(train);
    }
    GuiUpgrades& upgrades = Shown();
    ASSERT_EQ(upgrades.GetEntries().size(), 3u);
    // Rows 1 and 2 are trains 101 and 102, the two that are off.
    Switch(*upgrades.GetEntries()[1]);
    Switch(*upgrades.GetEntries()[2]);
    Fire(upgrades.GetOkButton(), gui::GuiEvent::ButtonClicked);
    // Two trains are switched on but a single warning appears.
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes().front().find("textrailtracktooshort"), std::string::npos);
    for (const GameObjectPtr& train : trains)
    {
        // The warning does not hold the commit back: both new trains are open, next to the one
        // that was already running.
        EXPECT_TRUE(Get<bool>(*train, "open")) << train->id;
    }
    NeedCodes::Release();
}

} // namespace
