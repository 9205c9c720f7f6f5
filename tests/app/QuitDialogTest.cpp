/*
 * Checks that QuitDialog() stops a running main loop and resets the GUI, and that a quit before
 * BeginRunning() keeps the loop from starting at all.
 */
#include "AppTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(QuitDialogTest, QuittingResetsTheGuiSoNestedLoopsEnd)
{
    TestApplication application;
    int resets = 0;
    FRAMESERVICES().guiStateReset = [&resets] { ++resets; };
    application.SetRunning(true);
    application.QuitDialog(false, true, false);
    // The callback holds a reference to a local counter, so it must be gone before the test
    // returns.
    FRAMESERVICES().guiStateReset = nullptr;
    EXPECT_FALSE(application.IsRunning());
    EXPECT_TRUE(application.IsRestartRequested());
    EXPECT_EQ(resets, 1);
}

TEST(QuitDialogTest, AQuitDuringStartUpKeepsTheMainLoopFromRunning)
{
    TestApplication started;
    EXPECT_TRUE(started.BeginRunning());
    EXPECT_FALSE(started.HasQuit());

    // The window closed while the start-up still loads: nothing is asked, and the loop never runs.
    TestApplication closedEarly;
    closedEarly.QuitDialog(true, false, false);
    EXPECT_TRUE(closedEarly.HasQuit());
    EXPECT_FALSE(closedEarly.BeginRunning());
    EXPECT_FALSE(closedEarly.IsRunning());
}

} // namespace
