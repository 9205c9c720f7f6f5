/*
 * Checks that ChangeDisplayMode accepts a first argument of 0 without logging, and that an
 * unsupported mode returns false with two console lines, failure and reason.
 */
#include "AppTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayMode, AModeTheDisplayDoesNotOfferFailsWithItsReasonAndHeightZeroChangesNothing)
{
    CapturedLog log;
    TestApplication app;
    EXPECT_TRUE(app.ChangeDisplayMode(0, 640, true));
    EXPECT_TRUE(log.console.empty());
    EXPECT_FALSE(app.ChangeDisplayMode(7, 12345, true));
    EXPECT_EQ(log.console, (std::vector<std::string>{"ChangeDisplaySetting failed:",
                                                     "The graphics mode is not supported."}));
}

} // namespace
