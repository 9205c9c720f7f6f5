/*
 * Checks the base widget: how relative rectangles turn into pixels, how hits and colours are
 * worked out, and how handlers, focus and queued events behave. Widgets stand under the GUI root
 * where simulated input has to reach them; for plain calculations a parentless one on the stack is
 * enough. Input and selection events pass through a queue on the GUI root, while FireEvent runs
 * the handlers directly.
 */
#include "GuiTestSupport.h"
#include "gui/Container.h"
#include "gui/GuiKinds.h"

#include <cmath>

using gui::Component;
using gui::Container;
using gui::EventOf;
using gui::GuiEvent;
using guitest::EventLog;
using guitest::GuiTest;

namespace {

class ComponentTest : public GuiTest
{
protected:
    // A parent at (100, 50, 201, 101) inside the manager.
    Container* MakeParent()
    {
        auto* parent = new Container(&Gui());
        parent->SetPixelRect(100, 50, 201, 101, true);
        return parent;
    }
};

TEST_F(ComponentTest, RelativeRectangleBecomesPixelsInTheParent)
{
    Container* parent = MakeParent();
    auto* child = new Component(gui::KindOf(gui::WidgetKind::Container), parent);
    // The odd parent size makes the rounding visible: x is 100 + 0.5 * 201 = 200.5, rounded to
    // 201, y is 50 + 50.5 = 100.5, rounded to 101, and the width 50.25 becomes 50.
    child->SetRelativeRect(0.5f, 0.5f, 0.25f, 0.25f, true);
    EXPECT_EQ(child->GetPixelX(), 201);
    EXPECT_EQ(child->GetPixelY(), 101);
    EXPECT_EQ(child->GetPixelWidth(), 50);
    EXPECT_EQ(child->GetPixelHeight(), 25);

    // Moving the parent moves the relative child with it.
    parent->SetPixelPos(0, 0, true);
    EXPECT_EQ(child->GetPixelX(), 101);
}

TEST_F(ComponentTest, UndefinedAndHugeRelativeValuesGiveBoundedPixels)
{
    Container* parent = MakeParent();
    auto* child = new Component(1, parent);
    // Converting NaN or a float beyond the int range is undefined in C++, so NaN becomes 0 and the
    // rest is held to plus or minus 1000000000. The 0 is absolute: the parent's own x of 100 does
    // not show in it.
    child->SetRelativeRect(NAN, -1e30f, NAN, INFINITY, true);
    EXPECT_EQ(child->GetPixelX(), 0);
    EXPECT_EQ(child->GetPixelY(), -1000000000);
    EXPECT_EQ(child->GetPixelWidth(), 0);
    EXPECT_EQ(child->GetPixelHeight(), 1000000000);
}

TEST_F(ComponentTest, PixelMovesInsideAZeroWidthParentKeepTheRelativePosition)
{
    Container* parent = MakeParent();
    auto* child = new Component(1, parent);
    child->SetRelativePos(0.5f, 0.5f, true);
    parent->SetPixelSize(0, 101, true);
    // A pixel offset cannot be divided by a width of 0, so the relative x stays 0.5; the next
    // layout gives 100 + 0.5 * 0 = 100.
    child->SetPixelPos(10, 10, false);
    EXPECT_FLOAT_EQ(child->GetRelativeX(), 0.5f);
    child->RefreshLayout();
    EXPECT_EQ(child->GetPixelX(), 100);
}

TEST_F(ComponentTest, HitTestIncludesTheFarEdgesAndTouchingRectanglesDoNotIntersect)
{
    Component widget(1, nullptr);
    widget.SetPixelRect(10, 20, 30, 40, false);
    struct Case
    {
        int32_t x, y;
        bool hits;
    };
    // The far edges belong to the widget: 10 + 30 = 40 and 20 + 40 = 60 still hit, one pixel
    // further misses.
    for (const Case& c : {Case{10, 20, true}, Case{40, 60, true}, Case{41, 60, false},
                          Case{40, 61, false}, Case{9, 20, false}})
    {
        EXPECT_EQ(widget.HitTest(c.x, c.y) != nullptr, c.hits) << c.x << ", " << c.y;
    }
    // Overlap is stricter than a hit: sharing the edge x = 40 or the corner (10, 20) does not
    // count.
    EXPECT_FALSE(widget.IntersectsRect(40, 20, 50, 60));
    EXPECT_FALSE(widget.IntersectsRect(0, 0, 10, 20));
    EXPECT_TRUE(widget.IntersectsRect(39, 59, 50, 70));
    widget.SetVisible(false);
    EXPECT_EQ(widget.HitTest(20, 30), nullptr);
}

TEST_F(ComponentTest, NegativeSizesBecomeZeroAndColoursAreClamped)
{
    Component widget(1, nullptr);
    widget.SetPixelSize(-5, 10, false);
    EXPECT_EQ(widget.GetPixelWidth(), 0);
    EXPECT_EQ(widget.GetPixelHeight(), 10);
    widget.SetColor(2.0f, -1.0f, 0.5f, 1.0f, true);
    EXPECT_EQ(widget.GetColor(), NiColorA(1.0f, 0.0f, 0.5f, 1.0f));
}

TEST_F(ComponentTest, EffectiveColoursCombineWithTheParent)
{
    Container* parent = MakeParent();
    auto* child = new Component(1, parent);
    parent->SetAllColors(NiColorA(0.5f, 1.0f, 1.0f, 0.5f), NiColorA(0.1f, 0.0f, 0.0f, 0.0f),
                         NiColorA(0.5f, 0.5f, 0.5f, 1.0f));
    child->SetAllColors(NiColorA(0.5f, 0.5f, 1.0f, 1.0f), NiColorA(0.2f, 0.0f, 0.0f, 0.0f),
                        NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
    // Colours multiply per channel, red 0.5 * 0.5 = 0.25 and alpha 0.5 * 1 = 0.5, while the add
    // colours sum up, 0.1 + 0.2 = 0.3.
    EXPECT_EQ(child->GetEffectiveColor(), NiColorA(0.25f, 0.5f, 1.0f, 0.5f));
    EXPECT_FLOAT_EQ(child->GetEffectiveAddColor().r, 0.3f);
    EXPECT_EQ(child->GetEffectiveBackgroundColor(), NiColorA(0.5f, 0.5f, 0.5f, 1.0f));
    child->SetBackgroundFollowsParent(false);
    // Works the effective colours out again after the switch, so that the child's own white
    // background stands alone.
    child->UpdateColor();
    EXPECT_EQ(child->GetEffectiveBackgroundColor(), NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
}

TEST_F(ComponentTest, APressReleasedOutsideStillReleasesTheWidget)
{
    auto* widget = new Component(1, &Gui());
    widget->SetPixelRect(10, 10, 20, 20, false);
    EventLog log;
    log.Watch(*widget, {EventOf(GuiEvent::Press), EventOf(GuiEvent::Release),
                        EventOf(GuiEvent::MouseLeave)});
    MoveMouse(15, 15);
    PressLeft();
    MoveMouse(200, 200);
    // The press ties the widget to the release, which reaches it even with the mouse at (200,
    // 200).
    ReleaseLeft();
    EXPECT_FALSE(widget->IsPressed());
    EXPECT_EQ(log.ids,
              (std::vector<int32_t>{EventOf(GuiEvent::Press), EventOf(GuiEvent::MouseLeave),
                                    EventOf(GuiEvent::Release)}));
}

TEST_F(ComponentTest, DisablingClearsHoverWithoutALeaveEvent)
{
    auto* widget = new Component(1, &Gui());
    widget->SetPixelRect(10, 10, 20, 20, false);
    EventLog log;
    log.Watch(*widget, {EventOf(GuiEvent::MouseLeave)});
    MoveMouse(15, 15);
    ASSERT_TRUE(widget->IsMouseOver());
    widget->SetEnabled(false);
    // Flushing first makes the empty log mean that no leave event was queued, not just that one
    // was still waiting.
    Gui().FlushEvents();
    EXPECT_FALSE(widget->IsMouseOver());
    EXPECT_TRUE(log.ids.empty());
}

TEST_F(ComponentTest, AHandlerAddedWhileItsEventFiresWaitsForTheNextFiring)
{
    Component widget(1, nullptr);
    int later = 0;
    int first = 0;
    widget.AddHandler(7, [&] {
        ++first;
        // The handler list grows while it is being run. The second firing runs the handler added
        // by the first and adds another, so later is 1 and not 2.
        widget.AddHandler(7, [&] { ++later; });
    });
    widget.FireEvent(7);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(later, 0);
    widget.FireEvent(7);
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(widget.AddHandler(7, nullptr));
}

TEST_F(ComponentTest, RemoveHandlersByFirstKeyKeepsWidgetHandlersOfOtherIds)
{
    Component widget(1, nullptr);
    widget.AddHandler(1, [] {});
    widget.AddHandler(2, [] {});
    widget.AddHandler1Param(2, [](Component*) {});
    widget.AddHandler1Param(5, [](Component*) {});
    // Ids 1 and 2 have plain handlers, so these go, along with the Component* handler on 2; the
    // one on 5 has no plain partner and is left.
    widget.RemoveHandlersByFirstKey();
    EXPECT_EQ(widget.CountHandlers(), 1u);
}

TEST_F(ComponentTest, KeysHeldAlreadyQueueNothingAndNeighboursMoveTheFocus)
{
    auto* left = new Component(1, &Gui());
    auto* first = new Component(1, &Gui());
    auto* second = new Component(1, &Gui());
    first->SetLeftNeighbour(left);
    first->SetLeftNeighbour(second);
    Gui().SetFocusWidget(first);
    EventLog log;
    log.Watch(*first, {EventOf(GuiEvent::KeyPress)});

    // The press only marks second as the pending focus; the focus itself moves with the release.
    Post(evtKeyPress, 37);
    EXPECT_EQ(Gui().GetPendingFocus(), second) << "the second neighbour set wins";
    first->OnKeyPress(37, false);
    Gui().FlushEvents();
    EXPECT_EQ(log.ids.size(), 1u) << "a held key pressed again queues nothing";
    Post(evtKeyRelease, 37);
    EXPECT_EQ(Gui().GetFocusWidget(), second);
    EXPECT_EQ(Gui().GetPendingFocus(), nullptr);
}

TEST_F(ComponentTest, TakesFirstFocusWhenNoWidgetHasIt)
{
    auto* widget = new Component(1, &Gui());
    widget->SetTakesFirstFocus(true);
    widget->SetDownNeighbour(new Component(1, &Gui()));
    // With no focus widget the key gives the focus to the widget itself and does not go on to its
    // down neighbour.
    Post(evtKeyPress, 40);
    Post(evtKeyRelease, 40);
    EXPECT_EQ(Gui().GetFocusWidget(), widget);
}

TEST_F(ComponentTest, SelectAndDeselectQueueOnlyOnChange)
{
    Component widget(1, nullptr);
    widget.Select();
    widget.Select();
    widget.Deselect();
    widget.Deselect();
    // Left unflushed, the queue holds one event for the first Select and one for the first
    // Deselect; the repeats add none.
    EXPECT_EQ(Gui().GetQueuedEventCount(), 2u);
    EXPECT_FALSE(widget.IsSelected());
    EXPECT_TRUE(widget.IsDeselecting());
}

} // namespace
