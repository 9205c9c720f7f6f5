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
    FRAMESERVICES().guiStateReset = nullptr;
    EXPECT_FALSE(application.IsRunning());
    EXPECT_TRUE(application.IsRestartRequested());
    EXPECT_EQ(resets, 1);
}

} // namespace
