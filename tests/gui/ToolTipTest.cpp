/*
 * Follows the one shared tooltip through its phases: waiting, fading in, shown, fading out. Moving
 * the mouse onto a widget with a tooltip claims it, and timer ticks and draws carry it on, so the
 * tests count frames of one tick and one draw. The two widgets of the fixture lie apart, with free
 * space between them and around them.
 */
#include "gui/widgets/ToolTip.h"
#include "GuiTestSupport.h"
#include "gui/Component.h"

using gui::ToolTip;
using guitest::GuiTest;

namespace {

class ToolTipTest : public GuiTest
{
protected:
    gui::Component* widget = nullptr;
    gui::Component* other = nullptr;

    void SetUp() override
    {
        GuiTest::SetUp();
        gui::GUITOOLTIP().Init();
        widget = new gui::Component(1, &Gui());
        widget->SetPixelRect(10, 10, 100, 100, false);
        widget->SetTooltip(u"help");
        other = new gui::Component(1, &Gui());
        other->SetPixelRect(200, 10, 100, 100, false);
        other->SetTooltip(u"other");
    }

    // One timer tick followed by a frame draw.
    void Frame()
    {
        Ticks(1);
        Gui().Draw();
    }
    // Returns the number of the first frame after which the phase has the wanted value, counted
    // from 1. At least one frame runs, even if the value is right already. After 200 frames it
    // gives up with -1, which matches no expected count.
    int FramesUntil(bool (ToolTip::*phase)() const, bool wanted)
    {
        for (int frame = 1; frame <= 200; ++frame)
        {
            Frame();
            if ((gui::GUITOOLTIP().*phase)() == wanted)
            {
                return frame;
            }
        }
        return -1;
    }
};

TEST_F(ToolTipTest, FadesInAfterTheDelayAndOutAfterLeaving)
{
    ToolTip& tooltip = gui::GUITOOLTIP();
    MoveMouse(20, 20);
    ASSERT_TRUE(tooltip.IsWaiting());
    EXPECT_EQ(FramesUntil(&ToolTip::IsFadingIn, true), 71);
    EXPECT_EQ(FramesUntil(&ToolTip::IsFadingIn, false), 11);
    // The frame that starts the fade draws the outline too, and 11 more frames follow: 1 + 11 =
    // 12.
    EXPECT_EQ(renderer.Count("outline"), 12u) << "drawn from the first fading frame on";
    MoveMouse(400, 400);
    EXPECT_TRUE(tooltip.IsFadingOut());
    EXPECT_EQ(FramesUntil(&ToolTip::IsActive, false), 11);
}

TEST_F(ToolTipTest, MovingWithinTheWidgetKeepsTheDelayAndAnotherWidgetRestartsIt)
{
    MoveMouse(20, 20);
    for (int i = 0; i < 50; ++i)
    {
        Frame();
    }
    MoveMouse(30, 30);
    // 50 frames before the move and 21 after it make 71, the same delay as without the move.
    EXPECT_EQ(FramesUntil(&ToolTip::IsFadingIn, true), 21);
    MoveMouse(210, 20);
    MoveMouse(220, 20);
    EXPECT_TRUE(gui::GUITOOLTIP().IsFadingIn()) << "a shown tooltip goes on with the new claim";
}

TEST_F(ToolTipTest, WrapsLongTextsAndFlipsNearTheCorner)
{
    ToolTip& tooltip = gui::GUITOOLTIP();
    // The text has no space to break at. Lines of 400 pixels hold 50 glyphs each, so 120 letters
    // need three lines: 50, 50 and 20.
    const std::u16string words(120, u'w');
    tooltip.Show(words, widget, 10, 10);
    const GuiRect text = tooltip.GetTextRect();
    EXPECT_EQ(text.right - text.left, 400);
    EXPECT_EQ(text.bottom - text.top, 3 * guitest::kGlyphHeight);
    EXPECT_EQ(tooltip.GetBox().right - tooltip.GetBox().left, 406);
    // The text starts 17 pixels to the right of the given point.
    EXPECT_EQ(text.left, 10 + 17);

    // The next call creates a fresh tooltip, so nothing of the first text carries over. The
    // reference taken above is invalid from here on; the rectangle is a copy.
    Singleton<ToolTip>::Destroy();
    ToolTip& corner = gui::GUITOOLTIP();
    corner.Show(u"near", widget, 790, 590);
    // Near the corner the box lies to the left of and above the given point.
    EXPECT_LT(corner.GetBox().right, 790);
    EXPECT_LT(corner.GetBox().bottom, 590);
}

TEST_F(ToolTipTest, SwitchedOffByItsOptionNothingClaimsOrDraws)
{
    ToolTip& tooltip = gui::GUITOOLTIP();
    EXPECT_TRUE(tooltip.ApplyOption(OptionTarget::Tooltip, 0.0));
    EXPECT_TRUE(tooltip.ApplyOption(OptionTarget::TooltipDelay, 5.0));
    // An option that is not the tooltip's own is refused with false.
    EXPECT_FALSE(tooltip.ApplyOption(OptionTarget::Grass, 1.0));
    MoveMouse(20, 20);
    for (int i = 0; i < 100; ++i)
    {
        Frame();
    }
    EXPECT_FALSE(tooltip.IsActive());
    EXPECT_EQ(renderer.Count("outline"), 0u);
}

TEST_F(ToolTipTest, AClaimingWidgetThatDiesIsForgotten)
{
    MoveMouse(20, 20);
    delete widget;
    // This point lay inside the deleted widget. A tooltip that kept its pointer to the claimant
    // would now use freed memory.
    MoveMouse(21, 21);
    Frame();
    EXPECT_FALSE(gui::GUITOOLTIP().IsWaiting());
}

} // namespace
