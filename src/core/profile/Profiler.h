#pragma once
// The program's timing figures: a fixed table of named timers, a table of
// named profiles and the frame counters fed once per drawn frame. They are
// process-wide and used from the main thread only; the statistics report
// prints them.

#include "core/Strings.h"
#include "core/profile/ProfileTimer.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <string_view>

class Profiler
{
public:
    static constexpr uint32_t kTimerCount = 194;
    // Timers measured by the application frame and the event system.
    static constexpr uint32_t kEventSysUpdate = 106;
    static constexpr uint32_t kEventSysCallback = 107;
    static constexpr uint32_t kAppDraw = 108;
    static constexpr uint32_t kAppUpdate = 109;
    static constexpr uint32_t kTimerUpdate = 126;
    static constexpr uint32_t kOnIdle = 127;

    struct NamedProfile
    {
        double last = 0.0;
        double max = 0.0;
        uint32_t count = 0;
        double total = 0.0;
    };

    // The performance counter the profiler reads; tests install a fake. A null
    // reader restores the platform's counter.
    using CounterReader = int64_t (*)();
    static void SetCounter(CounterReader reader, int64_t frequency);
    static int64_t ReadCounter();
    static int64_t CounterFrequency();

    // The last step of every drawn frame: the first tick after start-up or a
    // reset only starts the clock, every later one counts a frame.
    static void FrameTick();
    // Zeroes the frame counters and every named profile; the timers stay.
    static void ResetProfiler();
    static void ClearTimers();
    // Forgets every named profile.
    static void RemoveProfiles();

    static std::array<ProfileTimer, kTimerCount>& Timers();
    static ProfileTimer& Timer(uint32_t index) { return Timers()[index]; }
    static void AddProfileTime(std::u16string_view name, double seconds);
    static const NamedProfile* FindProfile(std::u16string_view name);

    // Milliseconds the frame limiter waited on purpose.
    static void AddBurnedMilliseconds(double milliseconds);
    static double GetBurnedMilliseconds();
    static void CountEventUpdate();
    static uint32_t GetEventUpdates();
    static uint32_t GetFrameCount();
    static double GetFrameSeconds();

    static float TimerAverage(const ProfileTimer& timer) { return timer.Average(); }
    // "name:\n\t\t\t\tmax / avg ms\n" in milliseconds.
    static void WriteTimerLine(std::ostream& stream, const ProfileTimer& timer);
    static void ProfileTableHeader(WString& text);
    static void ProfilingResults(WString& text);
};
