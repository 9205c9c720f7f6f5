/*
 * Checks that selecting, replacing and clearing a park object or a ground cell drives the goods,
 * upgrades and pie menu panels. The fixture installs the hooks, answers each context question with
 * the same outdoor state and lends build mode a focus display. Tests then go through
 * ObjectSelection or call the cell hook directly, and read the outcome from the panels and the
 * focus service. The panels are singletons, so TearDown destroys them between tests.
 */
#include "GoodsUpgradesFixture.h"

#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildSystemImpl.h"
#include "game/input/ObjectAction.h"
#include "game/input/ObjectSelection.h"
#include "game/links/BuildModeGraphics.h"
#include "graphics/focus/CFocusSystemImpl.h"
#include "gui/widgets/Button.h"
#include "objects/GameObject.h"
#include "panels/command/GuiCommandItem.h"
#include "panels/piemenu/GuiPieMenu.h"
#include "park/ParkServices.h"
#include "support/InstalledService.h"
#include "tradescreens/PanelSelectionHooks.h"
#include "tradescreens/trade/GuiGoods.h"
#include "tradescreens/trade/GuiUpgrades.h"

namespace {

class PanelSelectionHooksTest : public goodstest::GoodsUpgradesTest
{
protected:
    void SetUp() override
    {
        GoodsUpgradesTest::SetUp();
        PanelSelectionHooks::Install();
        // A fixed answer keeps the selection independent of a running game state. The lambda
        // captures nothing, so it holds no pointer into the fixture.
        ObjectAction::SetContextSource([] {
            ObjectAction::SelectionContext context;
            context.inLocationState = true;
            context.stateName = "outdoor";
            return context;
        });
        BUILDMODESERVICES().focus = &focusDisplay;
        // Kiosk names this record in each of its slots, so it has to be filled before a goods
        // panel lists a kiosk.
        FakeItemTable::Item& fries = fakes.itemTable.records["item\\fries"];
        fries.attractiveness = 1.0f;
        fries.maintenance = 2;
        fries.name = u"fries";
    }
    void TearDown() override
    {
        // The hooks and the context source are static and would outlast the fixture. They go
        // before the panels, so a late selection cannot reach a destroyed panel.
        ObjectAction::SetSelectionHooks({});
        ObjectAction::SetContextSource(nullptr);
        Singleton<GuiGoods>::Destroy();
        Singleton<GuiUpgrades>::Destroy();
        Singleton<GuiPieMenu>::Destroy();
        // The display is a member of the fixture, so build mode must let go of its address before
        // the fixture dies.
        BUILDMODESERVICES().focus = nullptr;
        GoodsUpgradesTest::TearDown();
    }
    // The three lists run in parallel, one entry per slot, and must stay equally long. Kiosk(2)
    // gives two names, two open flags and two fees, which the goods panel shows as two rows.
    GameObjectPtr Kiosk(size_t goods)
    {
        GameObjectPtr kiosk = Live(u"shops", u"kiosk");
        Set(*kiosk, "building", true);
        Set(*kiosk, "provideitemlist", STDvector<String>(goods, "item\\fries"));
        Set(*kiosk, "provideitemopenlist", STDvector<bool>(goods, true));
        Set(*kiosk, "provideitemfeelist", STDvector<int32_t>(goods, 1));
        return kiosk;
    }
    // The pie menu's layer with its group buttons and the one item "stamp".
    static std::string PieMenuRows()
    {
        // Positions and sizes here are fractions, not pixels. The buttons all lie on one spot,
        // which is enough for tests that never click them by mouse.
        std::string rows = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                           "Picture|piemenu|piemenuback||0|0|1|1\n"
                           "Picture|piemenu|lineanchor||0.4|0|0.2|0.1\n";
        for (const char* name :
             {"button1", "button2", "button3", "button4", "button5", "button6", "stamp"})
        {
            rows += std::string("Button|piemenu|") + name + "||0|0|0.1|0.1\n";
        }
        return rows;
    }
    GuiPieMenu& PieMenu() { return LoadedScreen(GUIPIEMENU(), "piemenu", PieMenuRows().c_str()); }

    ObjectSelection selection;
    // The panels read the focus the selection sets through build mode.
    InstalledService<CFocusSystemImpl, &ParkServices::focus> focus;
    InstalledService<BuildSystemImpl, &ParkServices::build> build;
    BuildModeGraphics focusDisplay;
};

TEST_F(PanelSelectionHooksTest, SelectionRefreshesGoodsAndClosesUpgrades)
{
    const GameObjectPtr one = Kiosk(1);
    const GameObjectPtr two = Kiosk(2);
    GuiGoods& goods = LoadedScreen(GUIGOODS(), "goods", goodstest::kGoodsLayer);
    GuiUpgrades& upgrades = LoadedScreen(GUIUPGRADES(), "upgrades", goodstest::kUpgradesLayer);
    GuiPieMenu& pieMenu = PieMenu();
    // The failed selection comes before any good one, so the checks below start with nothing
    // selected.
    EXPECT_FALSE(selection.SelectObject(9999, false)) << "no such object";

    ASSERT_TRUE(selection.SelectObject(one->id, false));
    EXPECT_TRUE(pieMenu.IsShown());
    // Goods and upgrades are shown by hand, because the test is about what a later change of
    // selection does to panels already open.
    goods.Show();
    upgrades.Show();
    EXPECT_EQ(goods.GetRows().size(), 1u);

    // No Deselect comes between, so this is a replacement: goods must move on to the second kiosk
    // and go from one row to two, while upgrades closes.
    ASSERT_TRUE(selection.SelectObject(two->id, false));
    EXPECT_EQ(focus.GetFirstSelectedId(), two->id);
    EXPECT_TRUE(goods.IsShown()) << "a replaced selection keeps the goods panel";
    EXPECT_EQ(goods.GetFacilityId(), two->id);
    EXPECT_EQ(goods.GetRows().size(), 2u);
    EXPECT_FALSE(upgrades.IsShown());

    selection.Deselect(false);
    EXPECT_FALSE(goods.IsShown());
    EXPECT_FALSE(pieMenu.IsShown());
    EXPECT_TRUE(focus.GetFocusList().empty());
    // A second Deselect finds nothing selected and has to be harmless; no check follows it.
    selection.Deselect(false);
}

TEST_F(PanelSelectionHooksTest, TheFirstSelectionOpensAPanelThatLoadsOnItsFirstShowing)
{
    // As the game starts its panels: the layer is read when the panel is first shown.
    WriteLayout("piemenu", PieMenuRows().c_str());
    GuiPieMenu& pieMenu = GUIPIEMENU();
    // With true the call succeeds but leaves the widgets unbuilt, which the next line confirms.
    // The selection below must then trigger the real load.
    ASSERT_TRUE(pieMenu.LoadLayer(true));
    ASSERT_FALSE(pieMenu.IsInitialised());

    ASSERT_TRUE(selection.SelectObject(Kiosk(1)->id, false));
    EXPECT_TRUE(pieMenu.IsInitialised());
    EXPECT_TRUE(pieMenu.IsShown());
    selection.Deselect(false);
    EXPECT_FALSE(pieMenu.IsShown());

    // A ground click as the first selection opens it on the cell just the same.
    Singleton<GuiPieMenu>::Destroy();
    // The accessor makes a new instance after Destroy, so the earlier reference is dead and only
    // this one may be used from here on.
    GuiPieMenu& fresh = GUIPIEMENU();
    ASSERT_TRUE(fresh.LoadLayer(true));
    const GameObjectPtr grass = Live(u"ground", u"grass");
    Set(*grass, "ground", true);
    fakes.appTerrain.cellObjects[16] = grass;
    PanelSelectionHooks::OnCellSelected(16);
    EXPECT_TRUE(fresh.IsShown());
    EXPECT_EQ(fresh.GetCell(), 16);
}

TEST_F(PanelSelectionHooksTest, AGroundClickOpensThePieMenuOnTheClickedCell)
{
    GuiPieMenu& pieMenu = PieMenu();
    const GameObjectPtr grass = Live(u"ground", u"grass");
    Set(*grass, "ground", true);
    // The hook receives just a cell index, so the terrain fake must already hold the grass for
    // cell 16 when the menu asks what lies there.
    fakes.appTerrain.cellObjects[16] = grass;

    PanelSelectionHooks::OnCellSelected(16);
    EXPECT_EQ(pieMenu.GetCell(), 16);
    ASSERT_TRUE(pieMenu.IsShown());
    // The six group buttons do not count as items; only "stamp" does.
    ASSERT_EQ(pieMenu.GetItems().size(), 1u);
    EXPECT_TRUE(pieMenu.GetItems().front()->IsVisible()) << "the ground cell can be stamped";

    // A click outside the terrain (here there is none) leaves the menu without a cell: its next
    // update hides it.
    selection.SelectCell(-300.0f, 10.0f);
    EXPECT_EQ(pieMenu.GetCell(), -1);
    pieMenu.Refresh();
    EXPECT_FALSE(pieMenu.IsShown());
}

} // namespace
