/*
 * Covers the scroll bar and the slider inside it: how a value is clamped, stored, announced by
 * events and turned into a thumb position, and how arrows, wheel, page clicks and dragging change
 * it. The bar passes a new value to its slider, which fires its own event; the bar answers with
 * another event and then enables or disables the arrows at the ends of the range. Held buttons act
 * through ticks, so the tests count these exactly.
 */
#include "gui/widgets/ScrollBar.h"
#include "GuiTestSupport.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Slider.h"

#include <memory>

using gui::Button;
using gui::EventOf;
using gui::GuiEvent;
using gui::ScrollBar;
using gui::Slider;
using guitest::EventLog;
using guitest::GuiTest;

namespace {

// Builds a complete bar by hand, so every position the tests expect follows from the sizes used
// here.
class ScrollBarTest : public GuiTest
{
protected:
    // A vertical bar at (100, 100), 20 x 200: arrows of 20 x 20 at both ends and a thumb 20 high.
    ScrollBar* MakeBar()
    {
        auto* bar = new ScrollBar(&Gui());
        bar->SetPixelRect(100, 100, 20, 200, true);
        bar->orientation = 1;
        auto* slider = new Slider();
        slider->vertical = true;
        bar->SetSlider(slider);
        auto* top = new Button();
        top->SetPixelRect(100, 100, 20, 20, true);
        bar->SetTopButton(top);
        auto* bottom = new Button();
        bottom->SetPixelRect(100, 280, 20, 20, true);
        bar->SetBottomButton(bottom);
        // Both arrows must be in place first, because the slider gets the room between them: y
        // from 100 + 20 = 120, height 200 - 2 * 20 = 160. The thumb is then placed at the slider's
        // top.
        bar->LayoutParts();
        auto* thumb = new Button();
        thumb->SetPixelRect(100, 120, 20, 20, true);
        slider->SetThumb(thumb);
        return bar;
    }
    static int32_t ThumbY(const ScrollBar& bar) { return bar.GetSlider()->GetThumb()->GetPixelY(); }
};

TEST_F(ScrollBarTest, ScrollToClampsMovesTheThumbAndSetsTheArrows)
{
    ScrollBar* bar = MakeBar();
    ASSERT_EQ(bar->GetSlider()->GetPixelY(), 120);
    ASSERT_EQ(bar->GetSlider()->GetPixelHeight(), 160);
    // The thumb can travel 160 - 20 = 140 pixels. Value 0 puts it at 120, value 1 at 120 + 140 =
    // 260 and 0.5 at 120 + 70 = 190; -1 is clamped to 0.
    bar->ScrollTo(-1.0f);
    EXPECT_EQ(bar->GetSlider()->GetValue(), 0.0f);
    EXPECT_FALSE(bar->GetTopButton()->IsEnabled());
    EXPECT_TRUE(bar->GetBottomButton()->IsEnabled());
    EXPECT_EQ(ThumbY(*bar), 120);
    bar->ScrollTo(1.0f);
    EXPECT_TRUE(bar->GetTopButton()->IsEnabled());
    EXPECT_FALSE(bar->GetBottomButton()->IsEnabled());
    EXPECT_EQ(ThumbY(*bar), 260) << "flush with the far end";
    bar->ScrollTo(0.5f);
    EXPECT_EQ(ThumbY(*bar), 190);
}

TEST_F(ScrollBarTest, EveryStoredValueFiresTheSliderEventThenTheBarsOnce)
{
    ScrollBar* bar = MakeBar();
    std::vector<std::string> order;
    bar->GetSlider()->AddHandler(EventOf(GuiEvent::SliderChanged), [&] { order.push_back("27"); });
    bar->AddHandler(EventOf(GuiEvent::ShowBegins), [&] {
        order.push_back(bar->GetBottomButton()->IsEnabled() ? "0 before arrows" : "0 after");
    });
    bar->ScrollTo(1.0f);
    bar->ScrollTo(1.0f);
    // The bar's own handler of 27 was registered first, so its event 0 runs first.
    EXPECT_EQ(order, (std::vector<std::string>{"0 before arrows", "27", "0 after", "27"}))
        << "the same value stored twice fires twice; event 0 comes before the arrows change";

    order.clear();
    // A disabled bar ignores the call as a whole: no event, and the value stays where the last
    // call left it.
    bar->SetEnabled(false);
    bar->ScrollTo(0.0f);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(bar->GetSlider()->GetValue(), 1.0f);
}

TEST_F(ScrollBarTest, HeldArrowStepsOnlyWhileTheMouseStaysOnIt)
{
    ScrollBar* bar = MakeBar();
    bar->ScrollTo(0.0f);
    // The point lies on the bottom arrow, which spans y 280 to 300.
    MoveMouse(110, 290);
    PressLeft();
    EXPECT_FLOAT_EQ(bar->GetSlider()->GetValue(), 0.01f) << "the press steps once";
    Ticks(1);
    EXPECT_FLOAT_EQ(bar->GetSlider()->GetValue(), 0.02f);
    // The button stays held while the mouse is away, so the repeat is only suspended and goes on
    // when the mouse returns; releasing is what ends it.
    MoveMouse(300, 300);
    Ticks(2);
    EXPECT_FLOAT_EQ(bar->GetSlider()->GetValue(), 0.02f) << "off the arrow nothing moves";
    MoveMouse(110, 290);
    Ticks(1);
    EXPECT_FLOAT_EQ(bar->GetSlider()->GetValue(), 0.03f) << "back on the arrow it goes on";
    ReleaseLeft();
    Ticks(2);
    EXPECT_FLOAT_EQ(bar->GetSlider()->GetValue(), 0.03f);
}

TEST_F(ScrollBarTest, WheelStepsFiveAndIgnoresCoveredOrMissedEvents)
{
    ScrollBar* bar = MakeBar();
    bar->ScrollTo(0.5f);
    MoveMouse(110, 200);
    // One notch is worth five steps of 0.01, whatever the size of the delta; only its direction
    // matters here.
    EXPECT_TRUE(bar->OnMouseWheel(0, false));
    EXPECT_FLOAT_EQ(bar->GetSlider()->GetValue(), 0.55f) << "a delta below 1 steps forward";
    EXPECT_TRUE(bar->OnMouseWheel(120, false));
    EXPECT_FLOAT_EQ(bar->GetSlider()->GetValue(), 0.5f);
    // The second argument says that something else already has the event: the bar then returns
    // false and leaves the value alone, although the mouse is over it.
    EXPECT_FALSE(bar->OnMouseWheel(0, true));
    MoveMouse(500, 500);
    EXPECT_FALSE(bar->OnMouseWheel(0, false));
    EXPECT_FLOAT_EQ(bar->GetSlider()->GetValue(), 0.5f);
}

TEST_F(ScrollBarTest, PageClicksRepeatAfterADelayWithoutMovingTheThumb)
{
    ScrollBar* bar = MakeBar();
    Slider* slider = bar->GetSlider();
    slider->pageClick = true;
    bar->ScrollTo(0.0f);
    EventLog pages;
    pages.Watch(*slider, {EventOf(GuiEvent::PageBack), EventOf(GuiEvent::PageForward)});
    // At value 0 the thumb spans y 120 to 140, so a press at 250 lies beyond it and asks for the
    // next page. The slider only reports this; moving is left to whoever listens.
    MoveMouse(110, 250);
    PressLeft();
    EXPECT_EQ(pages.ids, std::vector<int32_t>{EventOf(GuiEvent::PageForward)});
    EXPECT_EQ(slider->GetValue(), 0.0f);
    // Inside a scroll bar the slider counts twice per tick: 0.8 s + 0.3 s is 55 ticks.
    Ticks(27);
    EXPECT_EQ(pages.ids.size(), 1u);
    // 27 ticks count 54, one short of 55, and the 28th reaches 56. After that 0.3 s is 15 counts,
    // which 8 ticks cover with 16.
    Ticks(1);
    EXPECT_EQ(pages.ids.size(), 2u);
    Ticks(8);
    EXPECT_EQ(pages.ids.size(), 3u) << "then every 0.3 s";
    ReleaseLeft();
    Ticks(40);
    EXPECT_EQ(pages.ids.size(), 3u);
}

TEST_F(ScrollBarTest, EmptyRangePutsTheThumbAtTheStart)
{
    ScrollBar* bar = MakeBar();
    bar->GetSlider()->minimum = 0.5f;
    bar->GetSlider()->maximum = 0.5f;
    // Both limits are equal, so the value can only be 0.5. The range has no length to divide by,
    // and the thumb goes to the start of the slider at y 120.
    bar->ScrollTo(0.7f);
    EXPECT_EQ(bar->GetSlider()->GetValue(), 0.5f);
    EXPECT_EQ(ThumbY(*bar), 120);
}

TEST_F(ScrollBarTest, DisabledSliderKeepsItsValueButArrowsFollowIt)
{
    ScrollBar* bar = MakeBar();
    bar->ScrollTo(1.0f);
    Slider* slider = bar->GetSlider();
    slider->SetEnabled(false);
    // Sets the arrow against the value on purpose. ScrollTo(0) cannot change the disabled slider,
    // but still sets the arrows by the value it kept, 1, and so disables the bottom one again.
    bar->GetBottomButton()->SetEnabled(true);
    slider->SetValue(0.2f);
    slider->Decrease(0.5f);
    bar->ScrollTo(0.0f);
    EXPECT_EQ(slider->GetValue(), 1.0f);
    EXPECT_FALSE(bar->GetBottomButton()->IsEnabled());
}

TEST_F(ScrollBarTest, PressingTheSliderMovesTheThumbUnderTheMouse)
{
    auto* slider = new Slider(&Gui());
    slider->SetPixelRect(0, 0, 200, 20, true);
    auto* thumb = new Button();
    thumb->SetPixelRect(0, 0, 20, 20, true);
    slider->SetThumb(thumb);
    slider->maximum = 10.0f;
    ClickAt(110, 10);
    // (110 - 0) / (200 - 20) * 10 - 0.1 * 10 * 0.5
    EXPECT_NEAR(slider->GetValue(), 110.0f / 180.0f * 10.0f - 0.5f, 1e-4f);
    // 5 / 180 * 10 - 0.5 is about -0.22 and is raised to 0. The click at 195 gives about 10.33,
    // which is cut to 10 and puts the thumb at 200 - 20 = 180.
    ClickAt(5, 10);
    EXPECT_EQ(slider->GetValue(), 0.0f);
    ClickAt(195, 10);
    EXPECT_EQ(slider->GetValue(), 10.0f);
    EXPECT_EQ(thumb->GetPixelX(), 180);
}

TEST_F(ScrollBarTest, ClonesStartWithDefaultSettings)
{
    ScrollBar* bar = MakeBar();
    bar->step = 0.2f;
    bar->GetSlider()->maximum = 4.0f;
    bar->ScrollTo(3.0f);
    // The clone has no parent to delete it, so the test owns it. Size and parts are carried over;
    // step, range and value are not, and callers have to set them again.
    std::unique_ptr<ScrollBar> clone(bar->Clone());
    EXPECT_EQ(clone->GetParent(), nullptr);
    EXPECT_EQ(clone->GetPixelHeight(), 200);
    EXPECT_FLOAT_EQ(clone->step, 0.01f);
    ASSERT_NE(clone->GetSlider(), nullptr);
    EXPECT_EQ(clone->GetSlider()->maximum, 1.0f);
    EXPECT_EQ(clone->GetSlider()->GetValue(), 0.0f);
    EXPECT_NE(clone->GetSlider()->GetThumb(), nullptr);
    EXPECT_NE(clone->GetTopButton(), nullptr);
}

} // namespace
