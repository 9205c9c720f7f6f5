/*
 * Drives the inventory frame, which hosts the build menu and the object info panel, with recorders
 * in place of both. Opening the frame shows the two panels and puts them on the locator pictures
 * of the loaded layer; hiding it closes those still open. The frame is also in the front menu's
 * panel set, where opening it closes the others. Calls are compared as complete ordered lists, so
 * an extra or reordered call fails.
 */
#include "PanelFixture.h"

namespace {

// The two setposition pictures are the locators: their UVPosX and UVPosY, 0.125 0.5 and 0.75 0.5,
// come back as the anchor positions in the recorded calls.
constexpr char kFrameLayer[] =
    "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
    "Picture|inventoryframe|back||0.1|0.5|0.8|0.45\n"
    "Picture|inventoryframe|setposition_buildoptions||0.125|0.5|0.5|0.4\n"
    "Picture|inventoryframe|setposition_objectinfo||0.75|0.5|0.2|0.4\n";

// Another panel of the front menu's set.
class OtherPanel final : public GuiAppContainer
{
public:
    OtherPanel() : GuiAppContainer(u"") {}
};

class InventoryFrameTest : public paneltest::PanelTest
{
protected:
    GuiAchievementMenu& Frame(std::string_view layer = kFrameLayer)
    {
        return Loaded(GUIACHIEVEMENTMENU(), layer);
    }
};

TEST_F(InventoryFrameTest, OpeningTwiceBringsTheHostedPanelsOnceOntoTheirLocators)
{
    GuiAchievementMenu& frame = Frame();
    frame.Show();
    frame.Show();
    EXPECT_TRUE(frame.IsOpen());
    EXPECT_EQ(links.journal, (paneltest::Journal{"BuildMenu::SetMode 8 1", "BuildMenu::Show",
                                                 "BuildMenu::PlaceAnchorOn 0.125 0.5",
                                                 "BuildMenu::SelectCategory inventory 0 0",
                                                 "CategoryBar::RefreshButtonStates"}));
    EXPECT_EQ(info.calls, (std::vector<std::string>{"SetMode 8", "Refresh 0", "Show",
                                                    "PlaceAnchorAt 0.75 0.5"}));
}

TEST_F(InventoryFrameTest, ClosingClosesOnlyThePanelsStillOpen)
{
    GuiAchievementMenu& frame = Frame();
    frame.Show();
    // The build menu is marked closed without the frame's doing, so Hide has to ask for the
    // panel's present state and not rely on what it opened.
    links.buildMenu.shown = false;
    links.journal.clear();
    info.calls.clear();
    frame.Hide();
    EXPECT_FALSE(frame.IsOpen());
    EXPECT_TRUE(links.journal.empty());
    EXPECT_EQ(info.calls, std::vector<std::string>{"Hide"});
}

TEST_F(InventoryFrameTest, OpeningClosesTheOtherPanelsOfTheFrontMenu)
{
    OtherPanel other;
    other.SetInitialised(true);
    other.ShowImmediately();
    GuiAchievementMenu& frame = Frame();
    GUIFRONTMENU().AddPanel(&other);
    frame.Show();
    EXPECT_TRUE(GUIFRONTMENU().GetPanels().contains(&frame));
    EXPECT_FALSE(other.IsShown());
}

TEST_F(InventoryFrameTest, WithoutALocatorTheFrameNeverOpens)
{
    // This layer has no setposition_buildoptions, so the frame does not count as loaded, and both
    // Show and Hide must do nothing.
    GuiAchievementMenu& frame = Frame("Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                                      "Picture|inventoryframe|setposition_objectinfo||0|0|1|1\n");
    EXPECT_FALSE(frame.IsLoaded());
    frame.Show();
    frame.Hide();
    EXPECT_FALSE(frame.IsOpen());
    EXPECT_TRUE(links.journal.empty());
    EXPECT_TRUE(info.calls.empty());
}

} // namespace

namespace {

TEST_F(InventoryFrameTest, ADestroyedFrameLeavesTheFrontMenusSet)
{
    GuiAchievementMenu& frame = Frame();
    ASSERT_TRUE(GUIFRONTMENU().GetPanels().contains(&frame));
    Singleton<GuiAchievementMenu>::Destroy();
    // The reference frame is dangling from here on, so the check looks at the whole set and does
    // not use it.
    EXPECT_TRUE(GUIFRONTMENU().GetPanels().empty());
}

} // namespace
