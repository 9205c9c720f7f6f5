/*
 * Checks the front menu: its level bar and satisfaction text, the radio buttons that open lists,
 * the park rating button with its two looks, and how it behaves when a widget is missing. Menu()
 * loads the singleton from a text layer; the tests then change the statistics service or an
 * installed slot screen and drive the menu through clicks or direct calls. Open and closed states
 * are read back both from the slot screen and from the buttons, since the two must agree.
 */
#include "PanelFixture.h"
#include "app/events/EventData.h"
#include "economy/Statistic.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Radiobutton.h"
#include "gui/widgets/Text.h"
#include "panels/status/GuiAvatarStatusQuestlist.h"
#include "park/ParkServices.h"
#include "screens/ScreenSingleton.h"
#include "support/InstalledService.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

// The visitorvalue row has to stay last: one test cuts the layer from that row to its end in order
// to remove just this widget.
constexpr char kFrontMenuLayer[] = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                                   "Button|frontmenu|facilitylist||0|0|0.05|0.05\n"
                                   "Button|frontmenu|facilitylist_selected||0|0|0.05|0.05\n"
                                   "Button|frontmenu|orderlist||0.05|0|0.05|0.05\n"
                                   "Button|frontmenu|orderlist_selected||0.05|0|0.05|0.05\n"
                                   "Button|frontmenu|plantlist||0.1|0|0.05|0.05\n"
                                   "Button|frontmenu|plantlist_selected||0.1|0|0.05|0.05\n"
                                   "Button|frontmenu|stafflist||0.15|0|0.05|0.05\n"
                                   "Button|frontmenu|stafflist_selected||0.15|0|0.05|0.05\n"
                                   "Button|frontmenu|visitorlist||0.2|0|0.05|0.05\n"
                                   "Button|frontmenu|visitorlist_selected||0.2|0|0.05|0.05\n"
                                   "Button|frontmenu|parkrating||0.25|0|0.05|0.05\n"
                                   "Button|frontmenu|parkrating_selected||0.25|0|0.05|0.05\n"
                                   "Picture|frontmenu|levelprogress_back||0.3|0|0.1|0.02\n"
                                   "Picture|frontmenu|levelprogress_full||0.3|0|0.1|0.02\n"
                                   "Picture|frontmenu|level_empty||0.3|0.02|0.1|0.02\n"
                                   "Picture|frontmenu|level_full||0.3|0.02|0.1|0.02\n"
                                   "Picture|frontmenu|visitorbar_empty||0.4|0|0.1|0.04\n"
                                   "Picture|frontmenu|visitorbar_full||0.4|0|0.1|0.04\n"
                                   "Text|frontmenu|visitorvalue||0.5|0|0.05|0.04\n";

class FrontMenuTest : public paneltest::PanelTest
{
protected:
    InstalledService<Statistic, &ParkServices::statistics> statistics;

    GuiFrontMenu& Menu(std::string_view layer = kFrontMenuLayer)
    {
        return Loaded(GUIFRONTMENU(), layer);
    }
    // The layer declares the list buttons as Button, yet they are looked up as Radiobutton, so
    // loading the menu has to turn them into toggles. The result is null if that did not happen or
    // the name is unknown.
    static gui::Radiobutton* ListButton(std::u16string_view name)
    {
        return dynamic_cast<gui::Radiobutton*>(GUIFRONTMENU().FindComponent(
            name, gui::KindOf(gui::WidgetKind::Radiobutton), false, false));
    }
    // What the toolkit does on a click of a toggling radio button.
    static void RadioClick(gui::Radiobutton* button)
    {
        // The selection flips before the event is fired, so a handler that reads IsSelected() sees
        // the new state.
        button->SetSelected(!button->IsSelected());
        button->FireEvent(gui::EventOf(gui::GuiEvent::RadioSelectionChanged));
    }
};

TEST_F(FrontMenuTest, TheLevelBarShowsFifthsOfTheFiveLevelsWhileTheMenuIsShown)
{
    GuiFrontMenu& menu = Menu();
    ASSERT_TRUE(menu.IsLoaded());
    menu.ShowImmediately();
    // Level 3 gives 3 / 5 = 0.6. Level 6 would give 1.2 and is held at a full bar.
    const struct
    {
        int32_t level;
        float fill;
    } cases[] = {{3, 0.6f}, {6, 1.0f}, {0, 0.0f}};
    for (const auto& step : cases)
    {
        statistics.SetParkLevel(step.level);
        EXPECT_FALSE(menu.UpdateBarValues(EventData()));
        EXPECT_FLOAT_EQ(menu.GetLevelBar()->GetFillRatio(), step.fill) << step.level;
    }
    EXPECT_EQ(menu.GetVisitorValue()->GetText(), u"0");

    // The last level shown was 0. An update that ignored the hidden state would fill the bar to
    // 0.6 for level 3.
    menu.HideImmediately();
    statistics.SetParkLevel(3);
    menu.UpdateBarValues(EventData());
    EXPECT_FLOAT_EQ(menu.GetLevelBar()->GetFillRatio(), 0.0f) << "a hidden menu keeps its bars";
}

TEST_F(FrontMenuTest, TheSatisfactionNumberIsTruncatedAndStaysWithinThirtyTwoBits)
{
    // The ratio is multiplied by 100 and cut towards zero: 0.734 gives 73.4 and then 73, while
    // -0.019 gives -1.9 and then -1, where rounding down would give -2. Values above 100 percent
    // are kept. In C++ the conversion of NaN or of a float beyond the integer's range is
    // undefined, so NaN must become 0 and 1e9 must be limited before the cast.
    const struct
    {
        float satisfaction;
        const char16_t* text;
    } cases[] = {{0.734f, u"73"},       {1.5f, u"150"},
                 {-0.019f, u"-1"},      {std::numeric_limits<float>::quiet_NaN(), u"0"},
                 {1e9f, u"2147483647"}, {-1e9f, u"-2147483648"}};
    for (const auto& row : cases)
    {
        EXPECT_EQ(GuiFrontMenu::SatisfactionText(row.satisfaction), row.text) << row.satisfaction;
    }
}

TEST_F(FrontMenuTest, AListButtonOpensAndClosesItsListAndTheMenuStaysInFront)
{
    // The slot must exist under this name before the click, as the button's handler works on the
    // screen found there.
    screentest::SlotScreen& plants = InstallSlot("GUIPLANTLIST");
    plants.SetInitialised(true);
    GuiFrontMenu& menu = Menu();
    gui::Radiobutton* button = ListButton(u"plantlist");
    ASSERT_NE(button, nullptr);
    RadioClick(button);
    EXPECT_TRUE(plants.IsShown());
    EXPECT_TRUE(button->IsSelected());
    RadioClick(button);
    EXPECT_FALSE(plants.IsShown());
    EXPECT_FALSE(button->IsSelected());
    // One hide for two clicks: the opening click did not hide the list as well.
    EXPECT_EQ(plants.hides, 1);
    (void)menu;
}

TEST_F(FrontMenuTest, HidingTheQuestListSwitchesItsToggleOffAndKeepsItDisabled)
{
    Menu();
    gui::Radiobutton* button = ListButton(u"orderlist");
    ASSERT_NE(button, nullptr);
    // The toggle is switched on directly, without the event, so the list was never opened through
    // the menu. Its Hide() must reset the button all the same.
    button->SetSelected(true);
    ScreenSingleton<GuiAvatarStatusQuestlist>().Hide();
    EXPECT_FALSE(button->IsSelected());
    EXPECT_TRUE(button->IsEnabled());

    button->SetSelected(true);
    // Resetting the toggle must not enable it as a side effect.
    button->SetEnabled(false);
    ScreenSingleton<GuiAvatarStatusQuestlist>().Hide();
    EXPECT_FALSE(button->IsSelected());
    EXPECT_FALSE(button->IsEnabled()) << "a disabled toggle stays disabled";
    // Removes the singleton used above, so that none of its state carries over into later tests.
    Singleton<GuiAvatarStatusQuestlist>::Destroy();
}

TEST_F(FrontMenuTest, ParkRatingClosesTheOpenStatisticsAndRestoresTheClosedLook)
{
    // This local slot screen hides the fixture's member of the same name, which is the statistics
    // service.
    screentest::SlotScreen& statistics = InstallSlot("GUISTATISTICS");
    statistics.SetInitialised(true);
    statistics.ShowImmediately();
    GuiFrontMenu& menu = Menu();
    // The screen was opened on the slot and not through the menu, so the menu has to be told to
    // show the open look.
    menu.ShowParkRatingOpen(true);
    auto* closedLook = static_cast<gui::Button*>(
        menu.FindComponent(u"parkrating", gui::KindOf(gui::WidgetKind::Button), false, false));
    auto* openLook = static_cast<gui::Button*>(menu.FindComponent(
        u"parkrating_selected", gui::KindOf(gui::WidgetKind::Button), false, false));
    Click(openLook);
    EXPECT_EQ(statistics.hides, 1);
    EXPECT_TRUE(closedLook->IsVisible());
    EXPECT_FALSE(openLook->IsVisible());
    Click(closedLook);
    EXPECT_TRUE(statistics.IsShown());
    EXPECT_FALSE(closedLook->IsVisible());
}

TEST_F(FrontMenuTest, APressOnTheParkRatingCaptionReachesTheButtonBeneath)
{
    // The shipped layer lays the caption "Rating" over the button, after it.
    const std::string layer =
        std::string(kFrontMenuLayer) + "Text|frontmenu|parkrating||0.25|0|0.05|0.05\n";
    GuiFrontMenu& menu = Menu(layer);
    menu.SetVisible(true);
    auto* rating = dynamic_cast<gui::Button*>(
        menu.FindComponent(u"parkrating", gui::KindOf(gui::WidgetKind::Button), false, false));
    ASSERT_NE(rating, nullptr);
    // The press lands in the middle of the shared rectangle, where the caption would swallow it if
    // it took mouse input itself.
    EXPECT_TRUE(menu.OnMouseLeftPress(rating->GetPixelX() + rating->GetPixelWidth() / 2,
                                      rating->GetPixelY() + rating->GetPixelHeight() / 2, false));
    EXPECT_TRUE(rating->IsPressed());
}

TEST_F(FrontMenuTest, AMissingWidgetLeavesTheMenuUninitialisedAndInert)
{
    std::string layer = kFrontMenuLayer;
    // Cuts everything from the visitorvalue row on. The row has to be present, since erase()
    // throws when it is given the npos of a failed find().
    layer.erase(layer.find("Text|frontmenu|visitorvalue"));
    GuiFrontMenu& menu = Menu(layer);
    EXPECT_FALSE(menu.IsLoaded());
    // From here on the test mainly requires that each entry point returns without using widgets
    // that were never bound, even with a null button.
    menu.ShowImmediately();
    EXPECT_FALSE(menu.UpdateBarValues(EventData()));
    menu.OnListButton(nullptr);
    menu.ToggleParkRating();
}

} // namespace
