/*
 * Checks that the application passes a device loss and reset on to four services in a fixed order,
 * with one console line per side. The scene's journal collects the calls.
 */
#include "StartupTestSupport.h"

#include <gtest/gtest.h>

namespace {

class DeviceResetTest : public ::testing::Test
{
protected:
    // Declared before app, which takes a reference to its journal.
    StartupScene scene;
    StartupApplication app{scene.journal};
};

TEST_F(DeviceResetTest, TheServicesAreToldInOrderAndTheConsoleSaysWhichSide)
{
    EXPECT_TRUE(Application::OnDeviceLost(&app));
    EXPECT_TRUE(Application::OnDeviceReset(false, &app));
    EXPECT_EQ(scene.journal,
              (std::vector<std::string>{"before GUIRENDERERDX", "before PERFORMANCESTATISTICS",
                                        "before GRAPHICSYSTEM", "before WEATHERSYSTEM",
                                        "after GUIRENDERERDX", "after PERFORMANCESTATISTICS",
                                        "after GRAPHICSYSTEM", "after WEATHERSYSTEM"}));
    EXPECT_EQ(scene.log.console,
              (std::vector<std::string>{"Device reset before...\n", "Device reset after...\n"}));
}

TEST_F(DeviceResetTest, AFailingServiceFailsTheResetButTheOthersAreStillTold)
{
    scene.Service("GRAPHICSYSTEM").resetResult = false;
    EXPECT_FALSE(app.DeviceReset(true));
    // WEATHERSYSTEM comes after the failing GRAPHICSYSTEM, so finding it last proves that the
    // round went on.
    EXPECT_EQ(scene.journal.back(), "before WEATHERSYSTEM");
    EXPECT_FALSE(Application::OnDeviceReset(true, nullptr));
}

} // namespace
