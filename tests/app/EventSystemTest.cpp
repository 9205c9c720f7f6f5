/*
 * Drives the event system frame by frame and compares what its listeners were called with against
 * fixed expectations. A test registers listeners made by a Recorder, posts input or lets timer
 * ticks come due, runs frames through Update and then reads the recorded calls. The fixture keeps
 * one frame counter, so game time goes on across several runs of frames within a test. The event
 * system is a singleton, which is why each test starts with a new one and destroys it afterwards.
 */
#include "app/events/EventSystem.h"
#include "EventTestSupport.h"
#include "core/profile/Profiler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class EventSystemTest : public ::testing::Test
{
protected:
    // Each test starts from a freshly made event system: clock, ticks and timers at zero.
    EventSystemTest() : events(FreshEventSystem()) {}
    // Runs before the members are destroyed, so the event system that holds the listeners is gone
    // before the recorder they point to.
    ~EventSystemTest() override { Singleton<EventSystem>::Destroy(); }

    // Runs frames of 0.02 s from the given frame on.
    void RunFrames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // The counter is read before it goes up: the first frame passes 0.0 s, the second 0.02
            // s. A later call goes on from there, so time does not step back.
            events.Update(static_cast<float>(m_frame++) * 0.02f);
        }
    }

    EventSystem& events;
    Recorder recorder;
    int m_frame = 0;
};
} // namespace

TEST_F(EventSystemTest, HigherLevelRunsFirstAndAHandledPressStopsDispatch)
{
    events.AddCallback("Low::A", recorder.Make("low", false), evtKeyPress, 0, 0, 1, 0);
    events.AddCallback("High::B", recorder.Make("high", true), evtKeyPress, 0, 0, 1, 2);
    events.AddCallback("Mid::C", recorder.Make("mid", false), evtKeyPress, 0, 0, 1, 1);
    events.AddCallback("High::D", recorder.Make("high2", false), evtKeyPress, 0, 0, 1, 2);

    std::vector<std::string> order;
    for (const auto& entry : events.GetCallbacks(evtKeyPress))
    {
        order.push_back(entry.name.c_str());
    }
    // High::B stays ahead of High::D, as entries of one level keep the order in which they were
    // added.
    EXPECT_EQ(order, (std::vector<std::string>{"High::B", "High::D", "Mid::C", "Low::A"}));

    events.PostEvent(Input(evtKeyPress, 65));
    RunFrames(1);
    EXPECT_EQ(recorder.Names(), std::vector<std::string>{"high"});
    EXPECT_TRUE(events.IsPressHandled(65));
}

TEST_F(EventSystemTest, ModifierRule)
{
    events.AddCallback("Plain::S", recorder.Make("plain", false), evtKeyPress, 83, 0, 1, 0);
    events.AddCallback("Shift::S", recorder.Make("shift", false), evtKeyPress, 83, kKeyShift, 1, 0);

    events.PostEvent(Input(evtKeyPress, 83));
    RunFrames(1);
    EXPECT_EQ(recorder.Names(), std::vector<std::string>{"plain"});
    // Without this release the next press of 83 would be dropped as a second press of a key
    // already down.
    events.PostEvent(Input(evtKeyRelease, 83));

    // Shift held: only the entry that names Shift sees S, and it sees the modifier set.
    recorder.calls.clear();
    events.PostEvent(Input(evtKeyPress, kKeyShift));
    RunFrames(1);
    events.PostEvent(Input(evtKeyPress, 83));
    RunFrames(1);
    ASSERT_EQ(recorder.Names(), std::vector<std::string>{"shift"});
    EXPECT_EQ(recorder.calls[0].event.modifier, kKeyShift);
    events.PostEvent(Input(evtKeyRelease, 83));
    events.PostEvent(Input(evtKeyRelease, kKeyShift));
    RunFrames(1);

    // A Shift press handled in the same frame hides Shift from the modifier entry.
    recorder.calls.clear();
    // The press of Shift is itself seen with Shift set, so the entry names it both as key and as
    // modifier. Level 5 puts the entry ahead of the others.
    events.AddCallback("Grab::Shift", recorder.Make("grab", true), evtKeyPress, kKeyShift,
                       kKeyShift, 1, 5);
    events.PostEvent(Input(evtKeyPress, kKeyShift));
    events.PostEvent(Input(evtKeyPress, 83));
    RunFrames(1);
    // The press of 83 reaches neither entry: the Shift one no longer sees Shift, and the plain one
    // does not take the press either.
    EXPECT_EQ(recorder.Names(), std::vector<std::string>{"grab"});
}

TEST_F(EventSystemTest, SecondPressWithoutReleaseIsDropped)
{
    events.AddCallback("Any::Press", recorder.Make("press", false), evtKeyPress, 0, 0, 1, 0);
    events.PostEvent(Input(evtKeyPress, 65));
    events.PostEvent(Input(evtKeyPress, 65));
    events.PostEvent(Input(evtKeyRelease, 66));
    RunFrames(1);
    EXPECT_EQ(recorder.calls.size(), 1u);
}

TEST_F(EventSystemTest, IntervalOfFiveKeepsItsSpacingAcrossTheTickWrap)
{
    struct Case
    {
        uint32_t start;
        std::vector<uint32_t> expected;
    };
    // The second case starts 12 ticks before the wrap. From kTickWrap - 2, five ticks on is
    // kTickWrap + 3, which counts as 3, and then 8. A plain comparison of tick values would go
    // wrong there, since 3 is less than the tick of the call before.
    const Case cases[] = {
        {100, {105, 110, 115, 120}},
        {EventSystem::kTickWrap - 12,
         {EventSystem::kTickWrap - 7, EventSystem::kTickWrap - 2, 3, 8}},
    };
    for (const Case& c : cases)
    {
        events.Reset();
        recorder.calls.clear();
        // The start tick is in place before the entry is added, and the first call is due five
        // ticks after it, at 105 for a start of 100.
        events.SetTicks(c.start);
        // A fresh step: the timer fires at this frame's time first.
        events.AddCallback("Every::Five", recorder.Make("five", false), evtTimer, 0, 0, 5, 0);
        while (recorder.calls.size() < c.expected.size())
        {
            RunFrames(1);
        }
        std::vector<uint32_t> ticks;
        for (const auto& call : recorder.calls)
        {
            ticks.push_back(call.tick);
        }
        EXPECT_EQ(ticks, c.expected) << "start " << c.start;
    }
}

TEST_F(EventSystemTest, ListenerThatRemovesItselfFinishesAndIsFreedAtTheEndOfTheStep)
{
    // Invoke still reads its own m_handles after the removal, so the listener must not be freed
    // before its call returns.
    events.AddCallback(
        "Once::Tick",
        recorder.Make("once", false,
                      [this] { EXPECT_TRUE(events.RemoveCallback(evtTimer, "Once::Tick")); }),
        evtTimer, 0, 0, 1, 0);
    events.AddCallback("After::Tick", recorder.Make("after", false), evtTimer, 0, 0, 1, 0);

    events.SetCallbackLevel(3);
    events.AddCallback("Gui::Tick", recorder.Make("gui", false), evtTimer, 0, 0, 1, 3);
    RunFrames(1);
    // Level 3 holds back the level-0 timer entries, and nothing is purged meanwhile.
    EXPECT_EQ(recorder.Names(), std::vector<std::string>{"gui"});
    events.SetCallbackLevel(0);

    recorder.calls.clear();
    RunFrames(1);
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"gui", "once", "after"}));
    EXPECT_EQ(events.GetCallbacks(evtTimer).size(), 2u);

    recorder.calls.clear();
    RunFrames(1);
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"gui", "after"}));
}

TEST_F(EventSystemTest, RemovalWhileTheLevelIsRaisedWaitsForLevelZero)
{
    events.AddCallback("Key::Press", recorder.Make("key", false), evtKeyPress, 0, 0, 1, 0);
    events.SetCallbackLevel(3);
    events.PostEvent(Input(evtKeyPress, 65));
    RunFrames(1);
    // Key presses ignore the level.
    EXPECT_EQ(recorder.Names(), std::vector<std::string>{"key"});
    // The removal is accepted at once, but the entry stays in the list until a frame runs at level
    // 0, hence the size of 1 below.
    EXPECT_TRUE(events.RemoveCallback(evtKeyPress, "Key::Press"));
    EXPECT_FALSE(events.RemoveCallback(evtKeyPress, "Key::Pres"));
    RunFrames(1);
    EXPECT_EQ(events.GetCallbacks(evtKeyPress).size(), 1u);
    events.SetCallbackLevel(0);
    RunFrames(1);
    EXPECT_TRUE(events.GetCallbacks(evtKeyPress).empty());
}

TEST_F(EventSystemTest, TimeScaleTwoGivesTwoTimerEventsPerFrame)
{
    // An interval exact in binary, so that the count does not hang on rounding.
    const float interval = 1.0f / 64.0f;
    events.SetTimerInterval(interval);
    events.AddCallback("Count::Tick", recorder.Make("tick", false), evtTimer, 0, 0, 1, 0);
    float gameTime = 0.0f;
    // The update at time 0 already makes one tick. Its call is cleared away here, but the tick
    // stays counted: 1 + 10 * 2 = 21 at the end.
    events.Update(gameTime);
    recorder.calls.clear();
    for (int frame = 0; frame < 10; ++frame)
    {
        gameTime += interval * 2.0f;
        events.Update(gameTime);
        EXPECT_EQ(recorder.calls.size(), 2u * (frame + 1)) << "frame " << frame;
    }
    EXPECT_EQ(events.GetTicks(), 21u);
}

TEST_F(EventSystemTest, HeldKeyRepeatsOncePerIntervalAndNotAfterItsRelease)
{
    events.AddCallback("Repeat::A", recorder.Make("repeat", false), evtKeyRepeat, 65, 0, 1, 0);
    events.PostEvent(Input(evtKeyPress, 65));
    RunFrames(5);
    // The frame that delivers the press already brings the first repeat, so five frames give five.
    EXPECT_EQ(recorder.calls.size(), 5u);
    events.PostEvent(Input(evtKeyRelease, 65));
    RunFrames(3);
    EXPECT_EQ(recorder.calls.size(), 5u);
}

TEST_F(EventSystemTest, ZeroIntervalPostsNoTimerOrRepeatEventsAndReturns)
{
    events.AddCallback("Repeat::Any", recorder.Make("repeat", false), evtKeyRepeat, 0, 0, 1, 0);
    events.AddCallback("Tick::Any", recorder.Make("tick", false), evtTimer, 0, 0, 1, 0);
    events.PostEvent(Input(evtKeyPress, 65));
    // With an interval of zero, stepping a clock by the interval would not get it any closer to
    // the frame's time, so Update has to treat zero apart to return at all.
    events.SetTimerInterval(0.0f);
    RunFrames(3);
    EXPECT_TRUE(recorder.calls.empty());
    events.SetTimerInterval(0.02f);
}

TEST_F(EventSystemTest, CharacterFilterAndMouseMoveTracking)
{
    struct Case
    {
        int32_t code;
        bool accepted;
    };
    const Case cases[] = {{33, false},  {34, false}, {35, true},   {36, false},  {42, false},
                          {43, true},   {46, true},  {47, false},  {58, false},  {63, false},
                          {64, true},   {65, true},  {91, false},  {95, true},   {96, false},
                          {123, false}, {124, true}, {125, false}, {126, false}, {167, false},
                          {176, false}, {177, true}, {180, false}, {228, true}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(EventSystem::IsAcceptedCharacter(c.code), c.accepted) << c.code;
    }

    events.AddCallback("Mouse::Move", recorder.Make("move", false), evtMouseMove, 0, 0, 1, 0);
    // Packs x into the low and y into the high 16 bits. The cast to uint16_t turns -5 into 0xFFFB
    // and keeps its sign bits out of the half that holds y; the reader has to extend the sign
    // again to get -5 back.
    const int32_t position = (static_cast<int32_t>(static_cast<uint16_t>(-5)) << 0) | (7 << 16);
    events.PostEvent(Input(evtMouseMove, 0, position));
    events.PostEvent(Input(evtMouseMove, 0, position));
    RunFrames(1);
    EXPECT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(events.GetMouseX(), -5);
    EXPECT_EQ(events.GetMouseY(), 7);
    EXPECT_EQ(events.GetPreviousMouseX(), -5);
}

TEST_F(EventSystemTest, NullCallbackAndRemainingCalls)
{
    EXPECT_FALSE(events.AddCallback("Null::Cb", nullptr, evtTimer, 0, 0, 1, 0));
    EXPECT_FALSE(events.AddCallback("Bad::Type", recorder.Make("bad", false), 12, 0, 0, 1, 0));
    events.AddCallback("Twice::Tick", recorder.Make("twice", false), evtTimer, 0, 0, 1, 0);
    EXPECT_TRUE(events.SetRemainingCalls(evtTimer, "Twice::Tick", 2));
    RunFrames(5);
    EXPECT_EQ(recorder.calls.size(), 2u);
    EXPECT_TRUE(events.GetCallbacks(evtTimer).empty());
}

TEST_F(EventSystemTest, ClockFarBehindSkipsAheadInsteadOfRunningEveryMissedTick)
{
    events.AddCallback("Count::Tick", recorder.Make("tick", false), evtTimer, 0, 0, 1, 0);
    events.PostEvent(Input(evtKeyPress, 65));
    events.Update(3600.0f);
    // At 0.02 s a tick, 3600 s owe 180000 ticks; this update runs 1000 of them.
    EXPECT_EQ(recorder.calls.size(), 1000u);
    recorder.calls.clear();
    events.Update(3600.02f);
    // One tick, not another 1000: the rest of the gap was dropped, not put off to later frames.
    EXPECT_EQ(recorder.calls.size(), 1u);
}

namespace {
int64_t g_eventTestCounter = 0;

int64_t ReadEventTestCounter()
{
    return g_eventTestCounter;
}
} // namespace

// On a counter of 1000 counts per second, each GUI call takes 4 ms and the AI's none.
TEST_F(EventSystemTest, CallbacksAreTimedAndTheReportListsEntriesByLevel)
{
    g_eventTestCounter = 0;
    Profiler::SetCounter(&ReadEventTestCounter, 1000);
    Profiler::ClearTimers();
    Profiler::ResetProfiler();
    // Due every five ticks, so in the two frames below it is not called at all; its 0 / 0 comes
    // from an entry without calls.
    events.AddCallback("Ai::Update", recorder.Make("ai", false), evtTimer, 0, 0, 5, 0);
    events.AddCallback("Gui::Update", recorder.Make("gui", false, [] { g_eventTestCounter += 4; }),
                       evtTimer, 0, 0, 1, 3);
    RunFrames(2);
    EXPECT_EQ(events.GetCallbackTimeSummary(evtTimer), u"4 / 4 ms");
    EXPECT_EQ(
        events.GetCallbackTimeReport(evtTimer),
        "\nLevel 3:\n-------\nGui::Update:\n\t\t\t\t(interval = 1 ticks)\t\t max/avg 4 / 4 ms\n"
        "\nLevel 2:\n-------\n\nLevel 1:\n-------\n"
        "\nLevel 0:\n-------\nAi::Update:\n\t\t\t\t(interval = 5 ticks)\t\t max/avg 0 / 0 ms\n");
    EXPECT_EQ(Profiler::GetEventUpdates(), 2u);
    EXPECT_EQ(Profiler::Timer(Profiler::kEventSysUpdate).count, 2u);
    EXPECT_FLOAT_EQ(Profiler::Timer(Profiler::kEventSysUpdate).max, 0.004f);
    EXPECT_FLOAT_EQ(Profiler::Timer(Profiler::kEventSysCallback).max, 0.004f);
    events.ResetCallbackTimes();
    EXPECT_EQ(events.GetCallbacks(evtTimer).front().callCount, 0u);
    // The fixture renews the event system but not the profiler, so the counter and the timings are
    // cleared here for the tests that follow.
    Profiler::SetCounter(nullptr, 0);
    Profiler::ClearTimers();
    Profiler::ResetProfiler();
}
