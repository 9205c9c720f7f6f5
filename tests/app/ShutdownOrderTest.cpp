/*
 * Starts an application on a scene with recorded services, shuts it down and compares the journal
 * of what went down with a fixed order. Initialize and Shutdown run against the same scene, whose
 * journal collects entries from both, so a test that wants the shutdown alone clears it in
 * between. A second group replaces the program launch with a recorder to see whether a restart
 * happens, with which path, and whether the instance lock is free by then.
 */
#include "StartupTestSupport.h"
#include "platform/win32/InstanceLock.h"

#include <gtest/gtest.h>

namespace {

TEST(ShutdownOrderTest, ServicesGoDownInOrderAfterTheGame)
{
    StartupScene scene;
    StartupApplication app(scene.journal);
    ASSERT_TRUE(app.Initialize());
    // Drops the start-up entries, because the comparison below covers the whole journal and would
    // fail on them.
    scene.journal.clear();
    std::vector<std::string> reports;
    FRAMESERVICES().writeReports = [&reports](const WString&, bool memory) {
        reports.push_back(memory ? "statistics+memory" : "statistics");
    };
    app.Shutdown();
    // The hook holds a reference to the local reports vector, so it must be taken out before the
    // test returns.
    FRAMESERVICES().writeReports = nullptr;
    // The options switch "Logging" on, so the memory report is written too.
    EXPECT_EQ(reports, std::vector<std::string>{"statistics+memory"});
    EXPECT_EQ(scene.journal,
              (std::vector<std::string>{"ShutdownGame",       "~THREADMANAGER",
                                        "~MIRRORWATER",       "~GUIMANAGER",
                                        "~GUIRENDERERDX",     "~RADARMAP",
                                        "~QUESTSYSTEM",       "~WEATHERSYSTEM",
                                        "~GAMEOBJECTMANAGER", "~GRAPHICSYSTEM",
                                        "~LIGHTSYSTEM",       "~CAMERASYSTEM",
                                        "~AISYSTEM",          "~GLOBALDATE",
                                        "~COLLISIONSYSTEM",   "~CELLPARTITIONSYSTEM",
                                        "~TERRAIN",           "~PERFORMANCESTATISTICS",
                                        "~CURSORSYSTEM",      "~GRAPHICDATA",
                                        "~GUIGRAPHICSYSTEM",  "~CODES",
                                        "~AUDIOSYSTEM"}));
    EXPECT_FALSE(INPUTSYSTEM().IsEnabled());
    EXPECT_FALSE(DIRECTINPUTSYSTEM().IsActive());
    EXPECT_EQ(DIRECTINPUTSYSTEM().GetInputSystem(), nullptr);
}

TEST(ShutdownOrderTest, ShutdownAfterAFailedStartTakesDownWhatExists)
{
    StartupScene scene;
    StartupApplication app(scene.journal);
    scene.Service("MIRRORWATER").result = false;
    ASSERT_FALSE(app.Initialize());
    app.Shutdown();
    // A failing MIRRORWATER ends start-up before the audio step, yet shutdown still has to run
    // through to its last entry.
    EXPECT_EQ(scene.journal.back(), "~AUDIOSYSTEM");
}

} // namespace

namespace {

class RestartingApplication : public StartupApplication
{
public:
    using StartupApplication::StartupApplication;

    // Stands in for launching a process. The lock is tried inside the call, at the moment a real
    // successor would start, so lockFree is true only if shutdown let go of the lock first.
    bool StartProgram(const std::string& path) override
    {
        started.push_back(path);
        // The new instance must pass its single-instance check.
        platform::InstanceLock next;
        lockFree = next.Acquire("app_tests");
        return true;
    }

    std::vector<std::string> started;
    bool lockFree = false;
};

TEST(ShutdownRestartTest, TheProgramRestartsByItsFullPathAfterReleasingItsLock)
{
    StartupScene scene;
    RestartingApplication app(scene.journal);
    ASSERT_TRUE(app.Initialize());
    // The next test leaves out this call and the quit request and expects no launch, so the
    // restart depends on what is set here before Shutdown.
    app.SetRunning(true);
    app.QuitDialog(false, true, false);
    app.Shutdown();
    ASSERT_EQ(app.started.size(), 1u);
    // On Linux this link names the running executable, which gives the full path to compare with.
    EXPECT_EQ(app.started[0], std::filesystem::read_symlink("/proc/self/exe").string());
    EXPECT_TRUE(app.lockFree);
}

TEST(ShutdownRestartTest, WithoutARestartRequestNothingStarts)
{
    StartupScene scene;
    RestartingApplication app(scene.journal);
    ASSERT_TRUE(app.Initialize());
    app.Shutdown();
    EXPECT_TRUE(app.started.empty());
}

} // namespace
