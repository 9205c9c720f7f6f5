/*
 * Drives a timer that registers as a callback in the shared event system, then reads that system's
 * timer list to see the result. The fixture sets the event system up before each test and destroys
 * it afterwards, so timers do not carry over. Starting, stopping and leaving scope are judged by
 * the live entries under the timer's name, while the seconds-to-ticks conversion depends on the
 * interval last set in the event system.
 */
#include "app/events/ShownTimer.h"
#include "EventTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

size_t LiveTimers(const char* name, uint32_t* interval = nullptr)
{
    // Entries marked removed can still be in the list, so they are skipped. With several matches,
    // interval ends up with the last one's value.
    size_t count = 0;
    for (const EventCallbackEntry& entry : EVENTSYSTEM().GetCallbacks(evtTimer))
    {
        if (entry.name == name && !entry.removed)
        {
            ++count;
            if (interval)
            {
                *interval = entry.interval;
            }
        }
    }
    return count;
}

class ShownTimerTest : public ::testing::Test
{
protected:
    ShownTimerTest() { FreshEventSystem(); }
    ~ShownTimerTest() override { Singleton<EventSystem>::Destroy(); }

    Recorder recorder;
};

} // namespace

TEST_F(ShownTimerTest, StartsOnceStopsAndStartsAgain)
{
    ShownTimer timer("Panel::Update");
    timer.Start(recorder.Make("first", false), 25, 1);
    timer.Start(recorder.Make("second", false), 25, 1);
    uint32_t interval = 0;
    EXPECT_EQ(LiveTimers("Panel::Update", &interval), 1u);
    EXPECT_EQ(interval, 25u);
    EXPECT_TRUE(timer.IsRunning());

    timer.Stop();
    EXPECT_EQ(LiveTimers("Panel::Update"), 0u);
    EXPECT_FALSE(timer.IsRunning());

    timer.Start(recorder.Make("again", false), 5, 1);
    EXPECT_EQ(LiveTimers("Panel::Update"), 1u);
}

TEST_F(ShownTimerTest, GoesWithItsOwner)
{
    {
        ShownTimer timer("Panel::Update");
        timer.Start(recorder.Make("timer", false), 1, 1);
    }
    EXPECT_EQ(LiveTimers("Panel::Update"), 0u);
}

TEST_F(ShownTimerTest, AStopAfterTheEventSystemWentMakesNoNewOne)
{
    ShownTimer timer("Panel::Update");
    timer.Start(recorder.Make("timer", false), 1, 1);
    Singleton<EventSystem>::Destroy();

    // The timer outlives its event system here. Stop must neither bring a new one into being nor
    // leave the timer reporting that it runs.
    timer.Stop();
    EXPECT_FALSE(Singleton<EventSystem>::Exists());
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(ShownTimerTest, TicksInAPeriod)
{
    struct Case
    {
        float tick;
        float seconds;
        uint16_t ticks;
    };
    // 0.5 / 0.02 gives 25 and 0.03 / 0.02 = 1.5 gives 1. 1.0e6 / 0.001 is far above 65535, so the
    // result stops at the uint16_t limit.
    const Case cases[] = {
        {0.02f, 0.5f, 25},
        {0.02f, 0.03f, 1},        // truncated
        {0.02f, 0.001f, 1},       // at least one tick
        {0.0f, 0.5f, 1},          // no tick length
        {std::nanf(""), 0.5f, 1}, // no usable tick length
        {0.001f, 1.0e6f, std::numeric_limits<uint16_t>::max()},
    };
    for (const Case& c : cases)
    {
        EVENTSYSTEM().SetTimerInterval(c.tick);
        EXPECT_EQ(ShownTimer::TicksIn(c.seconds), c.ticks)
            << "tick " << c.tick << ", seconds " << c.seconds;
    }
}
