/*
 * Drives the profiler with a fake counter and checks its frame count, timers and text report
 * against exact numbers. The profiler's state is static, so the fixture clears it before and after
 * each test. Tick advances the time and ends a frame, while scopes and the Add calls supply
 * timings without ending one. Results then fetches the report as narrow text for searching.
 */
#include "core/profile/Profiler.h"
#include "core/StringConvert.h"
#include "core/profile/ProfileScope.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
int64_t g_fakeProfilerCounter = 0;

int64_t ReadFakeProfilerCounter()
{
    return g_fakeProfilerCounter;
}

// A counter of 1000 counts per second that moves only when the test says so.
class ProfilerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_fakeProfilerCounter = 0;
        Profiler::SetCounter(&ReadFakeProfilerCounter, 1000);
        Profiler::RemoveProfiles();
        Profiler::ClearTimers();
        Profiler::ResetProfiler();
    }
    // Also takes the fake counter out again, so that tests outside this fixture do not run on a
    // clock that stands still.
    void TearDown() override
    {
        Profiler::RemoveProfiles();
        Profiler::ClearTimers();
        Profiler::ResetProfiler();
        Profiler::SetCounter(nullptr, 0);
    }

    static void Tick(int64_t milliseconds)
    {
        // The counter moves before the frame tick, so the argument is the length of the frame that
        // this tick ends.
        g_fakeProfilerCounter += milliseconds;
        Profiler::FrameTick();
    }

    static std::string Results()
    {
        // The initial text must be replaced, not appended to; a test below searches the report for
        // it.
        WString text = u"old";
        Profiler::ProfilingResults(text);
        const String narrow = WideToNarrow(text);
        return std::string(narrow.begin(), narrow.end());
    }

    static size_t CountOf(const std::string& text, std::string_view part)
    {
        size_t count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        {
            ++count;
        }
        return count;
    }
};
} // namespace

TEST_F(ProfilerTest, FirstTickOnlyStartsTheClockAlsoAfterAReset)
{
    // The first tick has no earlier one to measure from, so its 5 ms are lost. The next two count
    // as two frames of 20 + 30 = 50 ms.
    Tick(5);
    EXPECT_EQ(Profiler::GetFrameCount(), 0u);
    Tick(20);
    Tick(30);
    EXPECT_EQ(Profiler::GetFrameCount(), 2u);
    EXPECT_DOUBLE_EQ(Profiler::GetFrameSeconds(), 0.05);

    Profiler::ResetProfiler();
    Tick(40);
    EXPECT_EQ(Profiler::GetFrameCount(), 0u);
    EXPECT_DOUBLE_EQ(Profiler::GetFrameSeconds(), 0.0);
    Tick(10);
    EXPECT_EQ(Profiler::GetFrameCount(), 1u);
    EXPECT_DOUBLE_EQ(Profiler::GetFrameSeconds(), 0.01);
}

TEST_F(ProfilerTest, TimerTableIsNamedByIndex)
{
    EXPECT_EQ(Profiler::Timer(0).name, "GSys_UpdateTimeStd");
    // An index without a name is a valid entry with an empty string.
    EXPECT_EQ(Profiler::Timer(101).name, "");
    EXPECT_EQ(Profiler::Timer(106).name, "EventSys_Update");
    EXPECT_EQ(Profiler::Timer(127).name, "OnIdle");
    EXPECT_EQ(Profiler::Timer(183).name,
              "LoginService_ClientLoginManager_OnLoginServiceLoginRequest");
    for (uint32_t i = 184; i <= 193; ++i)
    {
        EXPECT_EQ(Profiler::Timer(i).name, "Temp" + ToString(i - 183)) << i;
    }
}

TEST_F(ProfilerTest, ScopeMeasuresIntoTimerAndTimerLineShowsMilliseconds)
{
    {
        // The time is taken when the scope ends, so the counter has to advance inside the braces.
        const ProfileScope scope(Profiler::kAppDraw);
        g_fakeProfilerCounter += 4;
    }
    {
        const ProfileScope scope(Profiler::kAppDraw);
        g_fakeProfilerCounter += 2;
    }
    {
        // Past the table: measured nowhere, and nothing breaks.
        const ProfileScope outside(Profiler::kTimerCount);
    }
    const ProfileTimer& draw = Profiler::Timer(Profiler::kAppDraw);
    // Runs of 4 and 2 ms leave 0.002 s as the last time. The line shows 4, the longer run, and 3,
    // the average (4 + 2) / 2.
    EXPECT_EQ(draw.count, 2u);
    EXPECT_FLOAT_EQ(draw.last, 0.002f);
    std::ostringstream line;
    Profiler::WriteTimerLine(line, draw);
    EXPECT_EQ(line.str(), "App_Draw:\n\t\t\t\t4 / 3 ms\n");

    // A timer that never ran has a count of 0, and its average must still print as 0.
    std::ostringstream never;
    Profiler::WriteTimerLine(never, Profiler::Timer(3));
    EXPECT_EQ(never.str(), "GSys_Draw:\n\t\t\t\t0 / 0 ms\n");
}

TEST_F(ProfilerTest, ResultsWithoutFramesShowZeroEverywhere)
{
    // Time is recorded but no frame has ended, so every per-frame value must be 0 rather than a
    // division by zero. The average per call needs no frames: 0.5 s prints as 500 ms.
    Profiler::AddBurnedMilliseconds(3.0);
    Profiler::AddProfileTime(u"Load", 0.5);
    const std::string text = Results();
    EXPECT_NE(text.find(" - #Frames     :         0\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" - avg Fps     :         0\n"), std::string::npos);
    EXPECT_NE(text.find(" - avg ms/Frame:         0\n"), std::string::npos);
    EXPECT_NE(text.find(" - burned ms/F :         0\n"), std::string::npos);
    EXPECT_NE(text.find("|    0.00 |          500 |            0 |"), std::string::npos) << text;
    EXPECT_EQ(text.find("old"), std::string::npos);
}

TEST_F(ProfilerTest, ResultsLayoutWithFramesAndBurnedTime)
{
    // This tick only starts the clock. The 20 that follow make 1000 ms, hence 20 frames per second
    // and 50 ms per frame.
    Tick(0);
    for (int i = 0; i < 20; ++i)
    {
        Tick(50);
    }
    // The amounts add up: 6 ms over 20 frames gives 0.3.
    Profiler::AddBurnedMilliseconds(3.0);
    Profiler::AddBurnedMilliseconds(3.0);
    // One call in 20 frames gives 0.05 calls per frame, and 2 ms over 20 frames gives 0.1 ms.
    Profiler::AddProfileTime(u"Once", 0.002);
    const std::string text = Results();
    const std::string expectedStart =
        "----------------------------------------------------------------------\n"
        "Profiling results (30 FPS wanted) - up to  1 Threads are running\n"
        " - #Frames     :        20\n"
        " - avg Fps     :        20\n"
        " - avg ms/Frame:        50\n"
        " - burned ms/F :       0.3\n"
        "----------------------------------------------------------------------\n"
        "Profile Name                                  - # Calls | #/Frame | Average (ms) "
        "|Avg/Frame(ms) | Max (ms)     | Last (ms)    \n";
    EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
    // Comparing the whole remainder also proves that nothing follows the single row.
    EXPECT_EQ(text.substr(expectedStart.size()),
              "P: Once                                       -        1|    0.05 |            2 | "
              "         0.1 |            2 |            2\n");
}

TEST_F(ProfilerTest, BurnedTimePerFrame)
{
    Tick(0);
    for (int i = 0; i < 4; ++i)
    {
        Tick(10);
    }
    // 6 ms over 4 frames gives 1.5.
    Profiler::AddBurnedMilliseconds(3.0);
    Profiler::AddBurnedMilliseconds(3.0);
    EXPECT_NE(Results().find(" - burned ms/F :       1.5\n"), std::string::npos);
}

TEST_F(ProfilerTest, LongNamesAreCutAndHeaderRepeatsEveryTwentyRows)
{
    // Of 43 characters, 40 are kept and two dots mark the cut.
    const WString longName(43, u'x');
    Profiler::AddProfileTime(longName, 0.001);
    std::string text = Results();
    EXPECT_NE(text.find("P: " + std::string(40, 'x') + ".. - "), std::string::npos) << text;
    EXPECT_EQ(text.find(std::string(41, 'x')), std::string::npos);

    // The long name has to go, or it would add a 46th row.
    Profiler::RemoveProfiles();
    for (int i = 0; i < 45; ++i)
    {
        char name[8];
        // Two digits make the text order equal the number order; without them p10 would sort
        // before p2.
        std::snprintf(name, sizeof(name), "p%02d", i);
        Profiler::AddProfileTime(NarrowToWide(name), 0.001);
    }
    text = Results();
    // 45 rows need a header before rows 0, 20 and 40.
    EXPECT_EQ(CountOf(text, "Profile Name"), 3u);
    // Sorted rows: the second header stands right before p20, the third before p40.
    EXPECT_LT(text.find("P: p19"), text.find("\nProfile Name", text.find("P: p00")));
    EXPECT_NE(text.find("\n\nProfile Name"), std::string::npos);
    // The last header found is the third one, as the count above has shown.
    const size_t third = text.rfind("Profile Name");
    EXPECT_LT(text.find("P: p39"), third);
    EXPECT_GT(text.find("P: p40"), third);
}
