/*
 * Checks the sub-menu that shows the items of one grouped folder, on a layout table built by
 * SubMenuLayer. SubMenu writes the table, fetches the singleton screen and loads it; OpenFor then
 * takes an opening item, whose folderName picks the records, and an anchor, which gives the place.
 * Clicks and hovers are fired at the buttons directly, while leaving the grid also depends on the
 * pointer that MovePointer sets. TearDown destroys the screen so that the next test starts with
 * its own layout.
 */
#include "TradeScreenFixture.h"

#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "buildmode/BuildModeServices.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/LifeBar.h"
#include "support/FakeBuildModeServices.h"
#include "support/FakeParkServices.h"
#include "tradescreens/buildmenu/FindLayoutWidget.h"
#include "tradescreens/buildmenu/GuiBuildoptionsSub.h"

#include <gtest/gtest.h>

namespace {

// The sub-menu layer with every per-cell template as a grid of the given size; the names in
// dropped are left out.
std::string SubMenuLayer(int columns, int rows, const std::vector<std::string>& dropped = {})
{
    std::string table = "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY|"
                        "VecNumX|VecNumY|VecPixelOffsetX|VecPixelOffsetY\n";
    for (const char* name :
         {"item", "selecteditem", "buildoptionssubback", "anchor_buildoptionssub",
          "attractivenesslevelback", "attractivenesslevel_full", "attractivenesslevel_empty"})
    {
        if (std::find(dropped.begin(), dropped.end(), name) == dropped.end())
        {
            // The empty field is the texture. The given columns and rows land in VecNumX and
            // VecNumY, with cells of 40 pixels at steps of 50.
            table += std::string("Picture_Vector|buildoptionssub|") + name + "||100|100|40|40|" +
                     std::to_string(columns) + "|" + std::to_string(rows) + "|50|50\n";
        }
    }
    return table;
}

class GuiBuildoptionsSubTest : public tradetest::TradeScreenTest
{
protected:
    FakeParkServices park;
    FakeTradeShopInfo info;
    // The screen keeps the address of this item while it is open, so it lives in the fixture and
    // not in a helper.
    GuiBuildItem opening;

    void SetUp() override
    {
        TradeScreenTest::SetUp();
        park.statistics.parkLevel = 5;
        BUILDMODESERVICES().tradeShopInfo = &info;
        opening.folderName = u"plant\\trees";
        MovePointer(0, 0);
    }
    void TearDown() override
    {
        // The screen goes while opening and info still exist, and before the info service is taken
        // away.
        Singleton<GuiBuildoptionsSub>::Destroy();
        BUILDMODESERVICES().tradeShopInfo = nullptr;
        TradeScreenTest::TearDown();
    }
    GuiBuildoptionsSub& SubMenu(const std::string& layer)
    {
        WriteLayout("buildoptionssub", layer);
        GuiBuildoptionsSub& sub = GUIBUILDOPTIONSSUB();
        sub.LoadLayer(false);
        return sub;
    }
    static void MovePointer(int32_t x, int32_t y)
    {
        EventData move;
        move.type = evtMouseMove;
        // Both coordinates share one value, y in the upper 16 bits and x in the lower: 1000, 700
        // gives 700 * 65536 + 1000 = 45876200. The mask keeps the sign bits of a negative x out of
        // y.
        move.value = static_cast<int32_t>((static_cast<uint32_t>(y) << 16) |
                                          (static_cast<uint32_t>(x) & 0xFFFF));
        EVENTSYSTEM().PostEvent(move);
        // Steps the event system 0.02 past its current time so that the posted move is handled
        // before the caller goes on.
        EVENTSYSTEM().Update(EVENTSYSTEM().GetCurrentTime() + 0.02f);
    }
    static std::vector<WString> Names(const GuiBuildoptionsSub& sub)
    {
        std::vector<WString> names;
        for (const GuiBuildItem* button : sub.GetButtons())
        {
            names.push_back(button->GetName());
        }
        return names;
    }
    static size_t CountBars(const GuiBuildoptionsSub& sub)
    {
        size_t bars = 0;
        for (const GuiBuildItem* button : sub.GetButtons())
        {
            bars += button->attractivenessBar != nullptr;
        }
        return bars;
    }
};

TEST_F(GuiBuildoptionsSubTest, AGroupFillsTheGridInBuildIndexOrderWithBarsAndRowBackgrounds)
{
    GuiBuildoptionsSub& sub = SubMenu(SubMenuLayer(2, 2));
    ASSERT_TRUE(sub.IsInitialised());
    // The suffix of a grid widget is its column and then its row, so this is the last cell of the
    // 2 x 2 grid.
    const gui::Component* anchor = FindLayoutWidget(sub, u"anchor_buildoptionssub_1_1");
    ASSERT_NE(anchor, nullptr);
    // The anchor lies in the sub-menu here and moves with it: its place before opening counts.
    const int32_t anchorX = anchor->GetPixelX();
    sub.OpenFor(&opening, *anchor);

    // pine has index 10, oak 30, birch none: it comes last.
    EXPECT_EQ(Names(sub), (std::vector<WString>{u"pine", u"oak", u"birch"}));
    EXPECT_EQ(sub.GetOpeningItem(), &opening);
    EXPECT_EQ(sub.GetPixelX(), anchorX);
    // Only birch carries an attractiveness: 4 x 0.2 fills the bar to 0.8.
    ASSERT_NE(sub.GetButtons()[2]->attractivenessBar, nullptr);
    EXPECT_FLOAT_EQ(sub.GetButtons()[2]->attractivenessBar->GetFillRatio(), 0.8f);
    EXPECT_EQ(CountBars(sub), 1u);
    // Two rows hold buttons: 2 x 2 backgrounds beside the 3 buttons. The third button sits in
    // the cell (0, 1).
    EXPECT_EQ(sub.GetGrid()->GetChildren().size(), 7u);
    // Index 2 in two columns gives column 2 % 2 = 0 and row 2 / 2 = 1, hence the suffix _0_1. The
    // template cell lends its place and stays hidden itself.
    const gui::Component* cell = FindLayoutWidget(sub, u"selecteditem_0_1");
    EXPECT_FLOAT_EQ(sub.GetButtons()[2]->GetRelativeY(), cell->GetRelativeY());
    EXPECT_FALSE(cell->IsVisible());
}

TEST_F(GuiBuildoptionsSubTest, RefillsReuseThePoolsAndDestroyTheCopiesOfTheFillBefore)
{
    GuiBuildoptionsSub& sub = SubMenu(SubMenuLayer(2, 2));
    const gui::Component& anchor = *FindLayoutWidget(sub, u"anchor_buildoptionssub_0_0");
    sub.OpenFor(&opening, anchor);
    // The counts after the first fill are the measure: three more fills of the same folder must
    // leave them as they are, or something is added with each fill.
    const size_t children = sub.GetGrid()->GetChildren().size();
    const size_t birchParts = sub.GetButtons()[2]->GetChildren().size();
    for (int fill = 0; fill < 3; ++fill)
    {
        sub.Refill();
    }
    // No block beyond the first, no pile of copies; ASan reports the copies if they leaked.
    EXPECT_EQ(sub.GetButtonBlockCount(), 1u);
    EXPECT_EQ(sub.GetGrid()->GetChildren().size(), children);
    EXPECT_EQ(sub.GetButtons()[2]->GetChildren().size(), birchParts);
    EXPECT_EQ(CountBars(sub), 1u);
}

TEST_F(GuiBuildoptionsSubTest, OnlyTheGridsCellsAreFilledAndAnEmptyGroupShowsNothing)
{
    GuiBuildoptionsSub& sub = SubMenu(SubMenuLayer(2, 1));
    const gui::Component& anchor = *FindLayoutWidget(sub, u"anchor_buildoptionssub_0_0");
    sub.OpenFor(&opening, anchor);
    // Three records meet two cells, so the order decides who stays: birch, which sorts last
    // without an index, is left out.
    EXPECT_EQ(Names(sub), (std::vector<WString>{u"pine", u"oak"}));

    // The same item now names a folder without records. Opening again has to read the name afresh
    // and clear the buttons and backgrounds of the fill before.
    opening.folderName = u"nothing\\here";
    sub.OpenFor(&opening, anchor);
    EXPECT_TRUE(sub.GetButtons().empty());
    EXPECT_TRUE(sub.GetGrid()->GetChildren().empty());
}

TEST_F(GuiBuildoptionsSubTest, ItemsReportClicksAndHoversAndLeavingTheGridClosesIt)
{
    GuiBuildoptionsSub& sub = SubMenu(SubMenuLayer(2, 2));
    std::vector<WString> chosen;
    sub.SetItemChosenHandler([&chosen](GuiBuildItem* item) { chosen.push_back(item->recordName); });
    const gui::Component& anchor = *FindLayoutWidget(sub, u"anchor_buildoptionssub_0_0");
    sub.OpenFor(&opening, anchor);
    sub.ShowImmediately();
    GuiBuildItem& oak = *sub.GetButtons()[1];

    oak.FireEvent(gui::EventOf(gui::GuiEvent::ButtonClicked));
    EXPECT_EQ(chosen, std::vector<WString>{u"oak"});
    oak.FireEvent(gui::EventOf(gui::GuiEvent::MouseEnter));
    ASSERT_TRUE(info.hoveredObject);
    EXPECT_EQ(info.hoveredObject->recordName, u"oak");
    // A preview only: the manager registers nothing for it.
    EXPECT_EQ(info.hoveredObject->id, 0u);

    // Still over the grid (between two buttons): the grid stays open.
    MovePointer(oak.GetPixelX() + 1, oak.GetPixelY() + 1);
    oak.FireEvent(gui::EventOf(gui::GuiEvent::MouseLeave));
    EXPECT_TRUE(sub.IsVisible());
    EXPECT_EQ(sub.GetOpeningItem(), &opening);

    // The event is the same as before, only the pointer is now far off the grid. Closing also
    // forgets the opening item and clears the hovered preview.
    MovePointer(1000, 700);
    oak.FireEvent(gui::EventOf(gui::GuiEvent::MouseLeave));
    EXPECT_FALSE(sub.IsShown());
    EXPECT_EQ(sub.GetOpeningItem(), nullptr);
    EXPECT_FALSE(info.hoveredObject);
}

TEST_F(GuiBuildoptionsSubTest, AMissingTemplateLeavesTheScreenInert)
{
    for (const char* dropped : {"item", "selecteditem"})
    {
        SCOPED_TRACE(dropped);
        GuiBuildoptionsSub& sub = SubMenu(SubMenuLayer(2, 2, {dropped}));
        EXPECT_FALSE(sub.IsInitialised());
        // Opening and hiding an uninitialised screen must do nothing. No anchor is needed for
        // that, so the screen stands in as its own.
        sub.OpenFor(&opening, sub);
        sub.OnHide();
        EXPECT_TRUE(sub.GetButtons().empty());
        // Without this the next round would get the screen loaded from this round's table.
        Singleton<GuiBuildoptionsSub>::Destroy();
    }
    // Cells without bar templates: the items go without bars.
    GuiBuildoptionsSub& sub = SubMenu(SubMenuLayer(2, 2, {"attractivenesslevel_full"}));
    ASSERT_TRUE(sub.IsInitialised());
    sub.OpenFor(&opening, sub);
    EXPECT_EQ(sub.GetButtons().size(), 3u);
    // One missing bar template is enough: birch, which has a bar with the full layout, goes
    // without one here.
    EXPECT_EQ(CountBars(sub), 0u);
}

} // namespace
