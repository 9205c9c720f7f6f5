/*
 * Steps controllers by hand and checks what they do to their widget. An attached controller runs
 * with the widget's Update: it checks its conditions, applies the value for the current step and
 * tells its handlers when it ends. Progress is counted in Update calls and not in real time, so a
 * fixed number of calls leads to an exact step. In an animated tween the first call applies the
 * start value, which is why reaching the end takes one call more than the duration.
 */
#include "GuiTestSupport.h"
#include "gui/Component.h"
#include "gui/GuiKinds.h"
#include "gui/animation/ControllerSetColor.h"
#include "gui/animation/ControllerSetUVPosSize.h"
#include "gui/animation/ControllerSirenColor.h"
#include "gui/animation/ControllerSirenPosSize.h"
#include "gui/animation/ControllerWait.h"

#include <set>

using gui::Component;
using gui::Condition;
using guitest::GuiTest;

namespace {

// Records every value the tween applies.
class RecordingTween final : public gui::ControllerSet
{
public:
    std::vector<float> applied;
    int finishedCount = 0;

    explicit RecordingTween(Component* target) : ControllerSet(target, 0)
    {
        // A handler added without an id is told when the tween finishes.
        AddHandler([this] { ++finishedCount; });
    }

protected:
    void Apply(float x) override { applied.push_back(x); }
};

using ControllerTest = GuiTest;

TEST_F(ControllerTest, ConditionsCombineRequireAndAnyLists)
{
    const auto yes = [] { return true; };
    const auto no = [] { return false; };
    struct Case
    {
        const char* name;
        std::vector<Condition::Test> requireTrue, requireFalse, anyTrue, anyFalse;
        bool holds;
    };
    // The two any lists count as one group: a single anyTrue test that holds or anyFalse test that
    // fails is enough. An empty group demands nothing, but one without such a test breaks the
    // condition even when the require lists are met.
    const Case cases[] = {
        {"empty", {}, {}, {}, {}, true},
        {"only failing anyTrue", {}, {}, {no, no}, {}, false},
        {"anyFalse answered false", {}, {}, {no}, {no}, true},
        {"require met, any unmet", {yes}, {no}, {no}, {}, false},
        {"requireFalse broken", {yes}, {yes}, {}, {}, false},
        {"all met", {yes}, {no}, {no, yes}, {}, true},
    };
    for (const Case& c : cases)
    {
        Condition condition;
        condition.requireTrue = c.requireTrue;
        condition.requireFalse = c.requireFalse;
        condition.anyTrue = c.anyTrue;
        condition.anyFalse = c.anyFalse;
        EXPECT_EQ(condition.Check(), c.holds) << c.name;
    }
    Condition with;
    // Tests in this list are handed the condition they belong to.
    with.anyTrueWith.push_back([&with](const Condition* self) { return self == &with; });
    EXPECT_TRUE(with.Check());
}

TEST_F(ControllerTest, ATweenAppliesEachStepAndFinishesOnce)
{
    Component widget(1, nullptr);
    auto* tween = new RecordingTween(&widget);
    // The default duration is 100: update 1 applies 0 / 100, update 101 applies 1, and the two
    // after it repeat 1 without finishing again.
    for (int i = 0; i < 103; ++i)
    {
        widget.Update();
    }
    ASSERT_EQ(tween->applied.size(), 103u);
    for (size_t i = 0; i < 100; ++i)
    {
        EXPECT_FLOAT_EQ(tween->applied[i], static_cast<float>(i) / 100.0f) << i;
    }
    EXPECT_FLOAT_EQ(tween->applied[100], 1.0f);
    EXPECT_FLOAT_EQ(tween->applied[102], 1.0f);
    EXPECT_EQ(tween->finishedCount, 1);
}

TEST_F(ControllerTest, ShortAndUnanimatedTweens)
{
    Component widget(1, nullptr);
    auto* instant = new RecordingTween(&widget);
    // A duration of 0 still takes two updates, one for 0 and one for 1. The unanimated tween
    // applies 1 at once and then rests.
    instant->duration = 0;
    auto* still = new RecordingTween(&widget);
    still->animated = false;
    bool hold = true;
    still->requireTrue.push_back([&hold] { return hold; });
    widget.Update();
    widget.Update();
    widget.Update();
    EXPECT_EQ(instant->applied, (std::vector<float>{0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(instant->finishedCount, 1);
    EXPECT_EQ(still->applied, (std::vector<float>{1.0f}));
    // One update with the condition false rearms the tween; without it, the change back to true
    // would go unnoticed.
    hold = false;
    widget.Update();
    hold = true;
    widget.Update();
    EXPECT_EQ(still->finishedCount, 2) << "it runs again once its condition held anew";
}

TEST_F(ControllerTest, TheFirstColourTweenAttachedOwnsTheColour)
{
    Component widget(1, nullptr);
    auto* red = new gui::ControllerSetColor(&widget);
    red->target.color = NiColorA(1.0f, 0.0f, 0.0f, 1.0f);
    red->duration = 2;
    // Both tweens want the same colour. red was attached first and keeps it even after reaching
    // its end, so blue does not start in these four updates.
    auto* blue = new gui::ControllerSetColor(&widget);
    blue->target.color = NiColorA(0.0f, 0.0f, 1.0f, 1.0f);
    blue->duration = 2;
    for (int i = 0; i < 4; ++i)
    {
        widget.Update();
    }
    EXPECT_EQ(widget.GetColor(), NiColorA(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(blue->started);
}

TEST_F(ControllerTest, AnOffsetTweenMovesFromWhereTheWidgetIsEachRun)
{
    Component widget(1, nullptr);
    widget.SetRelativeRect(0.2f, 0.3f, 0.5f, 0.5f, true);
    auto* move = new gui::ControllerSetUVPosSize(&widget);
    // Offset adds the target to the position at the start of a run, 0.2 + 0.1 = 0.3, and a second
    // run starts from there, 0.3 + 0.1 = 0.4. Parts set to Current stay as they are.
    move->targetMode = {gui::ControllerSetUVPosSize::Offset, gui::ControllerSetUVPosSize::Current,
                        gui::ControllerSetUVPosSize::Current, gui::ControllerSetUVPosSize::Current};
    move->target[0] = 0.1f;
    move->duration = 1;
    bool run = true;
    move->requireTrue.push_back([&run] { return run; });
    widget.Update();
    widget.Update();
    EXPECT_FLOAT_EQ(widget.GetRelativeX(), 0.3f);
    EXPECT_FLOAT_EQ(widget.GetRelativeY(), 0.3f);
    run = false;
    widget.Update();
    run = true;
    widget.Update();
    widget.Update();
    EXPECT_FLOAT_EQ(widget.GetRelativeX(), 0.4f);
}

TEST_F(ControllerTest, APulseSirenSwingsBetweenTheRectangleAndItsGrownCopy)
{
    Component widget(1, nullptr);
    widget.SetRelativeRect(0.2f, 0.2f, 0.4f, 0.4f, true);
    gui::ControllerSirenPosSize pulse;
    pulse.SetTarget(&widget);
    pulse.duration = 2;
    // The grown copy is worked out from the widget's rectangle, so the target must be set first.
    // Each side moves out by 0.1, which keeps the centre at 0.4: x is 0.2 - 0.1 = 0.1 and the
    // width 0.4 + 0.2 = 0.6.
    pulse.SetPulseTargets();
    const gui::RelativeRect grown{0.1f, 0.1f, 0.6f, 0.6f};
    for (size_t i = 0; i < grown.size(); ++i)
    {
        EXPECT_FLOAT_EQ(pulse.rectB[i], grown[i]) << i;
    }
    // With a duration of 2, three updates reach the first rectangle and two more the grown one.
    for (int i = 0; i < 5; ++i)
    {
        widget.Update();
        pulse.Update();
    }
    EXPECT_FLOAT_EQ(widget.GetRelativeWidth(), 0.6f);
}

TEST_F(ControllerTest, ACaretSirenReachesAThenBWithItsEvents)
{
    Component caret(1, nullptr);
    auto* blink = new gui::ControllerSirenColor(&caret);
    blink->colorsB.color = NiColorA(1.0f, 1.0f, 1.0f, 0.0f);
    blink->duration = 60;
    std::vector<int32_t> events;
    for (const gui::ControllerEvent e :
         {gui::ControllerEvent::HalfCycle, gui::ControllerEvent::ReachedA,
          gui::ControllerEvent::ReachedB})
    {
        const int32_t id = gui::EventOf(e);
        // id is copied because it ends with each round of the loop, long before the handler runs.
        blink->AddHandler(id, [&events, id] { events.push_back(id); });
    }
    caret.SetColor(1.0f, 1.0f, 1.0f, 0.5f, true);
    // The alpha of 0.5 set above belongs to neither end. The first update and 60 steps lead to A,
    // and the next 60 to B.
    for (int i = 0; i < 61; ++i)
    {
        caret.Update();
    }
    EXPECT_FLOAT_EQ(caret.GetColor().a, 1.0f);
    EXPECT_EQ(events, (std::vector<int32_t>{gui::EventOf(gui::ControllerEvent::HalfCycle),
                                            gui::EventOf(gui::ControllerEvent::ReachedA)}));
    for (int i = 0; i < 60; ++i)
    {
        caret.Update();
    }
    EXPECT_FLOAT_EQ(caret.GetColor().a, 0.0f);
}

TEST_F(ControllerTest, AWaitFiresFinishedTwiceWhenItEnds)
{
    Component widget(1, nullptr);
    auto* wait = new gui::ControllerWait(&widget);
    wait->duration = 3;
    int finished = 0;
    wait->AddHandler([&finished] { ++finished; });
    for (int i = 0; i < 3; ++i)
    {
        widget.Update();
    }
    EXPECT_EQ(finished, 0);
    // The fourth update ends a wait of 3, and both firings fall into it.
    widget.Update();
    EXPECT_EQ(finished, 2);
}

TEST_F(ControllerTest, ControllerKindsAndEventsAreDistinct)
{
    std::set<int32_t> kinds;
    for (int i = 0; i < static_cast<int>(gui::ControllerKind::Count); ++i)
    {
        kinds.insert(gui::KindOf(static_cast<gui::ControllerKind>(i)));
    }
    // A set drops duplicates, so its size equals Count only if no two kinds share a number.
    EXPECT_EQ(kinds.size(), static_cast<size_t>(gui::ControllerKind::Count));
    EXPECT_EQ(gui::EventOf(gui::ControllerEvent::Finished), 0);
    EXPECT_EQ(gui::EventOf(gui::ControllerEvent::ReachedB), 3);
}

} // namespace
