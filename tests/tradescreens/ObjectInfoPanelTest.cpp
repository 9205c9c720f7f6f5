/*
 * Runs the two object information panels as real screens on a layout: a test writes or indexes a
 * layer, loads a panel from it, names the object to show, and reads widgets, timers and service
 * slots after Show, Refresh or a number of ticks. The selection panel takes its object from the
 * faked focus, the trade shop panel from SetTradeShopObjectId. Both panels are singletons, and the
 * services keep pointers to them, so TearDown has to undo everything before the next test. Layers
 * must be written before LoadLayer, since widgets are made from them at that point.
 */
#include "ReportingActorController.h"

#include "ai/AISystemImpl.h"
#include "ai/codes/NeedCodes.h"
#include "app/events/EventSystem.h"
#include "buildmode/BuildModeServices.h"
#include "controllers/AppAI.h"
#include "game/links/GameServices.h"
#include "gui/GuiKinds.h"
#include "gui/LayoutTestSupport.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "objects/variables/HashKeyCache.h"
#include "screens/ScreenFixture.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/SpinControlUpdateFee.h"
#include "support/FakeParkServices.h"
#include "support/ShippedRecords.h"
#include "tradescreens/TradeScreenInstaller.h"
#include "tradescreens/objectinfo/GuiObjectInfo.h"
#include "tradescreens/objectinfo/GuiTradeShopInfo.h"
#include "tradescreens/objectinfo/ObjectInfoCostLength.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The object information layer with a value table of the given grid and four rows elsewhere.
std::string ObjectInfoLayer(int valueColumns, int valueRows)
{
    // The column order is fixed by this heading: a row needs twelve fields, so unused ones are
    // written as empty fields and not left out.
    std::string table = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY|VecNumX|VecNumY|"
                        "VecUVOffsetX|VecUVOffsetY\n";
    // All single widgets share one rectangle, which is enough to find them by type and name. The
    // test about placement loads the shipped layer instead.
    const auto row = [&table](const std::string& type, const std::string& name) {
        table += type + "|objectinfo|" + name + "||0.7|0.1|0.25|0.03||||\n";
    };
    // Adds one grid entry under a "_Vector" type. Here the last four fields are filled: the number
    // of columns and rows, then the step from one cell to the next.
    const auto grid = [&table](const std::string& type, const std::string& name, int columns,
                               int rows) {
        table += type + "_Vector|objectinfo|" + name + "||0.7|0.4|0.1|0.03|" +
                 std::to_string(columns) + "|" + std::to_string(rows) + "|0.1|0.04\n";
    };
    for (const char* button :
         {"exitobjectinfo", "editname", "equalizeprices", "increase", "decrease"})
    {
        row("Button", button);
    }
    // Each tab consists of two buttons, one for either state, so every name is written twice with
    // its suffix.
    for (const char* tab : {"mosturgendneed", "statistic", "service", "park", "global", "buildinfo",
                            "guestbook", "performance", "fun", "visitors", "rides"})
    {
        row("Button", std::string(tab) + "_off");
        row("Button", std::string(tab) + "_on");
    }
    for (const char* picture :
         {"anchor_objectinfo", "setposition_objectinfo", "objectinfoback", "tab_3colums",
          "satisfactionbarred", "satisfactionbargreen", "attractivenessempty", "attractivenessfull",
          "scrollitem_top", "scrollitem_bottom", "scrollitem_thumb", "scrollitem_back"})
    {
        row("Picture", picture);
    }
    row("Container", "mosturgentneedentry");
    table += "ScrollableContainer|objectinfo|text||0.5|0.5|0.45|0.4||||\n";
    for (const char* text :
         {"salesvalue", "sales", "maintainancevalue", "maintainance", "objectname", "satisfaction",
          "attractiveness", "admissionchargevalue", "admissionchargetext"})
    {
        row("Text", text);
    }
    // The only grid whose size the caller chooses. A size of (1, 4) agrees with the four rows of
    // the other grids and gives a usable panel; (2, 1) gives the layer that is refused.
    grid("Text", "value", valueColumns, valueRows);
    grid("Text", "text", 1, 4);
    for (const char* bar : {"bargreen", "barred", "barback"})
    {
        grid("Picture", bar, 1, 4);
    }
    for (const char* column : {"text_col1", "text_col2", "text_col3"})
    {
        grid("Text", column, 1, 4);
    }
    return table;
}

class ObjectInfoPanelTest : public guitest::LayoutTest
{
protected:
    // The base class goes first because the texts and the layer are written with its help. The
    // layer written here is the default that a test may overwrite before it loads a panel.
    void SetUp() override
    {
        LayoutTest::SetUp();
        NeedCodes::_Initialize();
        NeedCodes::Build();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        WriteTexts("objectinfo\tadmissionchargetext\tAdmission\t\t\n"
                   "global\tcosts\tCosts\t\t\n"
                   "localmessage\tbuildonground\tOn the ground only\t\t\n");
        WriteLayout("objectinfo", ObjectInfoLayer(1, 4));
    }
    void TearDown() override
    {
        // What the installer filled, for the tests that install the panels.
        SCREENSERVICES().screens.erase("GUIOBJECTINFO");
        SCREENSERVICES().screens.erase("GUITRADESHOPINFO");
        // The slots hold the addresses of the singleton panels, so they are emptied before the
        // panels are destroyed. Otherwise the next test would find pointers to deleted screens.
        GAMESERVICES().objectInfo = nullptr;
        BUILDMODESERVICES().tradeShopInfo = nullptr;
        Singleton<GuiObjectInfo>::Destroy();
        Singleton<GuiTradeShopInfo>::Destroy();
        BUILDMODESERVICES().quantity = nullptr;
        GAMEOBJECTMANAGER().RemoveAllObjects();
        NeedCodes::Release();
        LayoutTest::TearDown();
    }

    // Each object comes from the same record unless a folder is given, which the test for equal
    // prices relies on. The empty list of linked objects is there from the start for LinkObjects
    // and the panels to work on.
    static GameObjectPtr Make(std::u16string_view folder = u"buildings")
    {
        GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(WString(folder), u"thing", 0);
        object->AddVariable<STDvector<uint32_t>>("linkedobjects", {});
        return object;
    }
    // The panel with its layer loaded.
    template <typename Panel> static Panel& Loaded(Panel& panel)
    {
        // Reports a failed load but does not end the test, and hands back the same panel so that
        // the call can be chained.
        EXPECT_TRUE(panel.LoadLayer(false));
        return panel;
    }
    static const WString& TextOf(const gui::Text* text) { return text->GetText(); }
    // True only if the live timer of that name has exactly this interval and level. Entries marked
    // as removed are skipped because they can still be in the list after a panel has let go of its
    // timer.
    static bool Registered(std::string_view name, uint32_t interval, uint16_t level)
    {
        for (const EventCallbackEntry& entry : EVENTSYSTEM().GetCallbacks(evtTimer))
        {
            if (entry.name == name && !entry.removed)
            {
                return entry.interval == interval && entry.level == level;
            }
        }
        return false;
    }
    // For checking that a timer is gone. A negated Registered would not do, as it is also true for
    // a running timer with another interval or level.
    static bool AnyRegistered(std::string_view name)
    {
        for (const EventCallbackEntry& entry : EVENTSYSTEM().GetCallbacks(evtTimer))
        {
            if (entry.name == name && !entry.removed)
            {
                return true;
            }
        }
        return false;
    }

    // Its focus list stands in for the player's selection: the selection panel shows the object
    // whose id is put there, and an empty list means that nothing is selected.
    FakeParkServices fakes;
};

// The grid of two columns replaces the default layer before the first load. The panel must then
// stay uninitialised, say why on the console, and register no timer on Show even though an object
// is focused.
TEST_F(ObjectInfoPanelTest, ARowTableOfMoreThanOneColumnLeavesThePanelUnusable)
{
    WriteLayout("objectinfo", ObjectInfoLayer(2, 1));
    GuiObjectInfo& panel = ScreenSingleton<GuiObjectInfo>();
    panel.LoadLayer(false);
    EXPECT_FALSE(panel.IsInitialised());
    EXPECT_TRUE(log.HasConsole("only vectors with 1 colum are allowed here!"));
    fakes.focus.focused = {Make()->id};
    panel.Show();
    EXPECT_FALSE(AnyRegistered(GuiObjectInfo::kUpdateCallback));
}

// Replacing the roots takes the written test layer out of the index, and Rebuild makes the change
// count. The ten rows confirm that the shipped layer was read, because the written one has four.
TEST_F(ObjectInfoPanelTest, TheShippedLayerHoldsEveryWidgetOfBothPanels)
{
    application.index.m_roots = {ShippedWidePath("init/menu")};
    application.index.Rebuild();
    EXPECT_TRUE(Loaded(ScreenSingleton<GuiObjectInfo>()).IsInitialised());
    EXPECT_TRUE(Loaded(ScreenSingleton<GuiTradeShopInfo>()).IsInitialised());
    EXPECT_EQ(ScreenSingleton<GuiObjectInfo>().GetTextRows().size(), 10u);
    EXPECT_EQ(ScreenSingleton<GuiObjectInfo>().GetColumnRows().size(), 10u);
}

// The slots must hold the very singletons that the tests load, not other instances, so addresses
// are compared. The selection panel has to be shown first, or its hiding by the inventory mode
// would prove nothing.
TEST_F(ObjectInfoPanelTest, TheInstalledPanelsFillTheirSlotsAndTheInventorysHidesTheSelections)
{
    TradeScreenInstaller::InstallObjectInfoPanels();
    GuiObjectInfo& selection = Loaded(ScreenSingleton<GuiObjectInfo>());
    ASSERT_EQ(GAMESERVICES().objectInfo, &selection);
    ASSERT_EQ(SCREENSERVICES().Screen("GUIOBJECTINFO"), &selection);
    fakes.focus.focused = {Make()->id};
    selection.Show();
    ASSERT_TRUE(selection.IsShown());
    GuiTradeShopInfo& panel = Loaded(ScreenSingleton<GuiTradeShopInfo>());
    ASSERT_EQ(BUILDMODESERVICES().tradeShopInfo, &panel);
    ASSERT_EQ(SCREENSERVICES().Screen("GUITRADESHOPINFO"), &panel);

    // Beside the build menu the selection panel stays; the inventory takes its place.
    panel.SetMode(1);
    panel.Show();
    EXPECT_TRUE(selection.IsShown());
    panel.Hide();
    panel.SetMode(GuiTradeShopInfo::kInventoryMode);
    panel.Show();
    EXPECT_FALSE(selection.IsShown());
}

// One panel is placed four times in a row, so each placement must replace the one before and not
// add to it.
TEST_F(ObjectInfoPanelTest, ThePanelPlacedAtACallersLocatorStaysInsideTheView)
{
    application.index.m_roots = {ShippedWidePath("init/menu")};
    application.index.Rebuild();
    GuiTradeShopInfo& panel = Loaded(ScreenSingleton<GuiTradeShopInfo>());
    ASSERT_TRUE(panel.IsInitialised());
    const gui::Component& frame = *panel.GetFrame();
    const gui::Component& anchor = *panel.GetAnchor();
    // The build menu's locator leaves room: the anchor lands on it exactly. The shop's and
    // the inventory frame's lie so low that the frame would hang below the view.
    struct Case
    {
        float x, y;
        bool fits;
    };
    for (const Case& locator : {Case{0.3f, 0.12f, true}, Case{0.62f, 0.5f, false},
                                Case{0.64f, 0.57f, false}, Case{0.95f, 0.98f, false}})
    {
        panel.PlaceAnchorAt(locator.x, locator.y);
        // The frame's position is relative to the panel, so both parts are added to get its place
        // in the view, where 0 to 1 spans the whole side. The margin of 1e-5 absorbs float
        // rounding.
        const float left = panel.GetRelativeX() + frame.GetRelativeX();
        const float top = panel.GetRelativeY() + frame.GetRelativeY();
        SCOPED_TRACE(testing::Message() << "locator " << locator.x << ", " << locator.y);
        EXPECT_GE(left, -1e-5f);
        EXPECT_GE(top, -1e-5f);
        EXPECT_LE(left + frame.GetRelativeWidth(), 1.0f + 1e-5f);
        EXPECT_LE(top + frame.GetRelativeHeight(), 1.0f + 1e-5f);
        if (locator.fits)
        {
            EXPECT_FLOAT_EQ(panel.GetRelativeX() + anchor.GetRelativeX(), locator.x);
            EXPECT_FLOAT_EQ(panel.GetRelativeY() + anchor.GetRelativeY(), locator.y);
        }
        else
        {
            // Staying inside the view is not enough: the frame's lower edge must end right at 1,
            // so the panel is moved up by just the part that would hang out.
            EXPECT_NEAR(top + frame.GetRelativeHeight(), 1.0f, 1e-5f) << "pushed up, no further";
        }
    }
}

// Values are clamped to 0 to 1 before they fill the bar: 1.7 gives 1.0, while -0.2 and NaN give
// 0.0 and warn as an empty bar does. The warning starts below a half, so 0.49 warns and 0.5 does
// not.
TEST_F(ObjectInfoPanelTest, RowSettersClampBarsWarnBelowHalfAndRefuseARepeatedLabel)
{
    GuiObjectInfo& panel = ScreenSingleton<GuiObjectInfo>();
    ASSERT_TRUE(panel.LoadLayer(false));
    ASSERT_TRUE(panel.IsInitialised());
    // With no object focused the panel falls back to page 1.
    EXPECT_EQ(panel.ChoosePage(), 1);
    const struct
    {
        float value;
        float fill;
        bool warning;
    } cases[] = {{1.7f, 1.0f, false},
                 {-0.2f, 0.0f, true},
                 {std::nanf(""), 0.0f, true},
                 {0.49f, 0.49f, true},
                 {0.5f, 0.5f, false}};
    const auto& rows = panel.GetTextRows();
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        panel.SetBarRow(1, u"need", c.value, true);
        EXPECT_FLOAT_EQ(rows[1].bar->GetFillRatio(), c.fill);
        // The bar's frame is the warning sign. It follows the value only while the last argument
        // of SetBarRow is true; with false it stays hidden even for an empty bar.
        EXPECT_EQ(rows[1].bar->GetFrame()->IsVisible(), c.warning);
        EXPECT_TRUE(rows[1].bar->IsVisible());
        EXPECT_FALSE(rows[1].value->IsVisible());
        panel.SetBarRow(1, u"need", c.value, false);
        EXPECT_FALSE(rows[1].bar->GetFrame()->IsVisible());
    }
    // Row 9 does not exist in a table of four; the call has to be ignored without touching memory
    // past the rows.
    panel.SetBarRow(9, u"beyond", 0.3f, true);

    panel.SetLayout(GuiBaseObjectInfo::kLayoutTwoColumns);
    EXPECT_TRUE(panel.SetTextRow(0, u"money", u"12"));
    // The label is already shown in row 0, so row 2 is refused and stays hidden. The refusal does
    // not use the row up: a new label is accepted there afterwards. Row 4 is the first index past
    // the table.
    EXPECT_FALSE(panel.SetTextRow(2, u"money", u"13"));
    EXPECT_FALSE(rows[2].label->IsVisible());
    EXPECT_FALSE(panel.SetTextRow(4, u"past the table", u"1"));
    EXPECT_TRUE(panel.SetTextRow(2, u"spent", u"13"));
    EXPECT_EQ(TextOf(rows[2].value), u"13");
}

TEST_F(ObjectInfoPanelTest, AStaffHomeShowsAndRenamesItsFirstStaffMember)
{
    const GameObjectPtr home = Make(u"staffhome");
    const GameObjectPtr visitor = Make();
    visitor->AddVariable<bool>("visitor", true);
    const GameObjectPtr keeper = Make(u"staff");
    keeper->AddVariable<bool>("staff", true);
    keeper->AddVariable<WString>("objectname", u"Kim");
    // The visitor is linked before the keeper on purpose, so taking simply the first linked object
    // would pick the wrong one.
    LinkObjects(home, visitor);
    LinkObjects(home, keeper);
    fakes.focus.focused = {home->id};

    GuiObjectInfo& panel = Loaded(ScreenSingleton<GuiObjectInfo>());
    panel.Show();
    ASSERT_TRUE(panel.IsShown());
    EXPECT_EQ(panel.GetFocusedObjectId(), keeper->id);
    EXPECT_EQ(TextOf(panel.GetObjectNameText()), u"Kim");

    // Outside the game's developer mode the developer keyword is just a name.
    panel.ApplyRename(u"hrt5839");
    EXPECT_EQ(*keeper->FindVariableQuiet<WString>(OBJECTNAME), u"hrt5839");
    EXPECT_TRUE(*keeper->FindVariableQuiet<bool>(OBJECTNAMEUSERDEFINED));
    EXPECT_EQ(TextOf(panel.GetObjectNameText()), u"hrt5839");
    // The new name went to the staff member that is shown; the home that was selected must not
    // gain a name of its own.
    EXPECT_EQ(home->FindVariableQuiet<WString>(OBJECTNAME), nullptr);
}

TEST_F(ObjectInfoPanelTest, TimersRunWhileShownStepTheHeldFeeAndEndWithTheObject)
{
    const GameObjectPtr kiosk = Make();
    kiosk->AddVariable<int32_t>("fee", 3);
    kiosk->AddVariable<int32_t>("maxfee", 10);
    fakes.focus.focused = {kiosk->id};
    GuiObjectInfo& panel = Loaded(ScreenSingleton<GuiObjectInfo>());
    panel.Show();
    ASSERT_TRUE(panel.IsShown());
    // The two timers differ in interval and level: 50 ticks for refreshing the contents, 12 for
    // stepping the fee while a button is held.
    EXPECT_TRUE(Registered(GuiObjectInfo::kUpdateCallback, 50, 0));
    EXPECT_TRUE(Registered(GuiObjectInfo::kFeeCallback, 12, 1));
    EXPECT_TRUE(panel.GetFeeControl()->IsVisible());
    EXPECT_EQ(TextOf(panel.GetFeeValueText()), u"3");

    // One interval of the fee timer with the button held makes one step, from 3 to 4. After the
    // release the timer still runs, but another 12 ticks must leave the fee at 4.
    panel.GetFeeControl()->StartIncrease();
    Ticks(12);
    EXPECT_EQ(*kiosk->FindVariableQuiet<int32_t>(FEE), 4);
    panel.GetFeeControl()->ReleaseIncrease();
    Ticks(12);
    EXPECT_EQ(*kiosk->FindVariableQuiet<int32_t>(FEE), 4);

    const uint32_t id = kiosk->id;
    GAMEOBJECTMANAGER().RemoveObject(id);
    // 50 ticks are one interval of the update timer, by which time the panel must have noticed
    // that its object is gone, hidden itself and ended both timers.
    Ticks(50);
    EXPECT_FALSE(panel.IsShown());
    EXPECT_FALSE(AnyRegistered(GuiObjectInfo::kUpdateCallback));
    EXPECT_FALSE(AnyRegistered(GuiObjectInfo::kFeeCallback));
}

// All three objects share one record, and only two of them have a fee. The object without a fee is
// shown first to see the button hidden; after the focus changes, Refresh brings it back.
TEST_F(ObjectInfoPanelTest, EqualizePricesGivesTheRecordsOtherObjectsTheFee)
{
    const GameObjectPtr kiosk = Make();
    const GameObjectPtr other = Make();
    const GameObjectPtr feeless = Make();
    kiosk->AddVariable<int32_t>("fee", 3);
    other->AddVariable<int32_t>("fee", 7);
    fakes.focus.focused = {feeless->id};
    GuiObjectInfo& panel = Loaded(ScreenSingleton<GuiObjectInfo>());
    panel.Show();
    EXPECT_FALSE(panel.GetEqualizePricesButton()->IsVisible()) << "no fee, no button";

    fakes.focus.focused = {kiosk->id};
    panel.Refresh();
    ASSERT_TRUE(panel.GetEqualizePricesButton()->IsVisible());
    // The click is fired straight at the button, so the test does not depend on where it lies. The
    // fee of the shown object, 3, then replaces the other's 7.
    panel.GetEqualizePricesButton()->FireEvent(gui::EventOf(gui::GuiEvent::ButtonClicked));
    EXPECT_EQ(*other->FindVariableQuiet<int32_t>(FEE), 3);
}

TEST_F(ObjectInfoPanelTest, DeletingOnePanelLeavesTheOthersCostLengthWorking)
{
    // The planned length lives in an object of its own, which both panels share and the build mode
    // reaches through this pointer. Loading and destroying one panel before the other is used
    // shows that the length does not go away with it.
    BUILDMODESERVICES().quantity = &ObjectInfoCostLength::Instance();
    ScreenSingleton<GuiObjectInfo>().LoadLayer(false);
    Singleton<GuiObjectInfo>::Destroy();

    const GameObjectPtr fence = Make();
    fence->AddVariable<String>("buildtool", "fencetool");
    fence->AddVariable<int32_t>("price", 12);
    GuiTradeShopInfo& panel = Loaded(ScreenSingleton<GuiTradeShopInfo>());
    panel.SetMode(1);
    panel.SetTradeShopObjectId(fence->id);
    panel.Show();
    ASSERT_TRUE(panel.IsShown());
    EXPECT_TRUE(Registered(GuiTradeShopInfo::kUpdateCallback, 50, 0));
    EXPECT_FALSE(panel.GetRenameButton()->IsVisible());

    BUILDMODESERVICES().quantity->SetBuildQuantity(7.5f);
    panel.SetRefusal(1, 0);
    // The length and the refusal are set while the panel is open, so it takes one update interval
    // until they show: 12 * 7.5 = 90 as the price, and the text for refusal code 1.
    Ticks(50);
    EXPECT_EQ(TextOf(panel.GetFeeValueText()), u"90");
    ASSERT_NE(panel.GetFreeText(), nullptr);
    EXPECT_EQ(TextOf(panel.GetFreeText()), u"On the ground only");

    panel.Hide();
    EXPECT_FALSE(AnyRegistered(GuiTradeShopInfo::kUpdateCallback));
}

TEST_F(ObjectInfoPanelTest, AShownAnimalIsHandedToTheAnimalControllerForItsMessages)
{
    StatusReports reports;
    // Registered under the name of the animal controller, so the reports show which objects the
    // panel hands to it.
    AISYSTEM().AddController(AppAI::kAnimalKind, new ReportingActorController(reports), 0);
    const GameObjectPtr lion = Make(u"animal");
    lion->AddVariable<bool>("animal", true);
    const GameObjectPtr bench = Make();
    GuiTradeShopInfo& panel = Loaded(ScreenSingleton<GuiTradeShopInfo>());
    panel.SetMode(8);

    // The bench comes first: an empty list after it proves that the single report below belongs to
    // the lion.
    panel.SetTradeShopObjectId(bench->id);
    panel.Show();
    EXPECT_TRUE(reports.empty()) << "only animals are handed over";
    panel.SetTradeShopObjectId(lion->id);
    panel.Refresh(false);
    EXPECT_EQ(reports, (StatusReports{{lion->id, 4}}));

    panel.Hide();
    // The controller still refers to the local reports, so it must not outlive this test.
    Singleton<AISystemImpl>::Destroy();
}

TEST_F(ObjectInfoPanelTest, TheShownHelpScreenFollowsTheDisplayedObject)
{
    WriteLayout("helpmenu", "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY|VecNumX|"
                            "VecNumY|VecUVOffsetX|VecUVOffsetY\n"
                            "Picture|helpmenu|helpback||0.1|0.1|0.2|0.2||||\n");
    screentest::SlotScreen help(u"helpmenu");
    std::vector<const GameObject*> told;
    // The screen slot and the callback are replaced by ones that lead to local objects, so every
    // object the panel passes to the help can be recorded.
    SCREENSERVICES().screens["GUIHELPMENU"] = [&help] { return &help; };
    SCREENSERVICES().showHelpObject = [&told](const GameObject* object) { told.push_back(object); };
    const GameObjectPtr kiosk = Make();
    fakes.focus.focused = {kiosk->id};
    GuiObjectInfo& panel = Loaded(ScreenSingleton<GuiObjectInfo>());
    panel.Show();
    EXPECT_TRUE(told.empty()) << "a hidden help screen is not told";

    // Only now is the help loaded and shown; the next Refresh has to tell it the current object
    // although the selection has not changed.
    ASSERT_TRUE(help.LoadLayer(false));
    help.Show();
    panel.Refresh();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], kiosk.Get());
    fakes.focus.focused = {};
    panel.Refresh();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1], nullptr) << "nothing displayed clears the help";
    // Both functions capture local variables by reference, so they are removed before those go out
    // of scope.
    SCREENSERVICES().Clear();
}

} // namespace
