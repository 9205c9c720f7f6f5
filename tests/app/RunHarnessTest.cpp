/*
 * Checks a harness that counts frames through AfterFrame() and, at the last one, takes a
 * screenshot and stops the application. The recorder takes the place of the graphic system in the
 * shared services, so a shot arrives as folder and name and no picture is written. The second test
 * covers how the environment switches the harness on and how a path is split.
 */
#include "app/script/RunHarness.h"

#include "AppTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Writes down the screenshots it is asked for.
class ScreenshotRecorder : public GraphicSystemLink
{
public:
    void SetDeveloperSwitch(bool) override {}
    void ToggleReplayView(int) override {}
    bool SaveScreenshot(std::u16string_view folder, std::u16string_view name) override
    {
        shots.push_back(std::u16string(folder) + u"|" + std::u16string(name));
        return true;
    }
    std::vector<std::u16string> shots;
};

} // namespace

TEST(RunHarnessTest, QuitsAfterTheLastFrameWithOneScreenshot)
{
    ScreenshotRecorder graphics;
    FRAMESERVICES().graphics = &graphics;
    TestApplication application;
    application.SetRunning(true);
    RunHarness harness(3, "/tmp/shots/park.png");
    // It acts once: the frames after the last one leave the program alone.
    for (int frame = 1; frame <= 5; ++frame)
    {
        harness.AfterFrame(application);
        EXPECT_EQ(application.IsRunning(), frame != 3) << frame;
        // Running is set again after every frame, so a second stop at frame 4 or 5 would be
        // noticed.
        application.SetRunning(true);
    }
    FRAMESERVICES().graphics = nullptr;
    EXPECT_EQ(graphics.shots, std::vector<std::u16string>{u"\\tmp\\shots|park"});
    EXPECT_FALSE(application.IsRestartRequested());
}

TEST(RunHarnessTest, TheEnvironmentGivesTheFrameCountOrNothing)
{
    const struct
    {
        const char* frames;
        // Only a whole positive number in range switches the harness on: "12x" is refused despite
        // its digits, and 99999999999 does not fit into 32 bits.
        bool active;
    } cases[] = {{"300", true},          {"1", true}, {"0", false}, {"-5", false}, {"12x", false},
                 {"99999999999", false}, {"", false}};
    for (const auto& test : cases)
    {
        ::setenv(RunHarness::kFramesVariable, test.frames, 1);
        ::setenv(RunHarness::kScreenshotVariable, "shot.png", 1);
        EXPECT_EQ(RunHarness::FromEnvironment().IsActive(), test.active) << test.frames;
    }
    ::unsetenv(RunHarness::kFramesVariable);
    ::unsetenv(RunHarness::kScreenshotVariable);
    EXPECT_FALSE(RunHarness::FromEnvironment().IsActive());
    const RunHarness bare(1, "shot.png");
    // A path without a folder stands for the working folder.
    EXPECT_EQ(bare.GetScreenshotFolder(), u".");
    EXPECT_EQ(bare.GetScreenshotName(), u"shot");
}
