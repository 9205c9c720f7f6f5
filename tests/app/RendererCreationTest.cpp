/*
 * Checks that CreateRenderer() gives up quietly when the device selection, which is asked in debug
 * mode, returns no renderer.
 */
#include "AppTestSupport.h"

#include "engine/renderer/NiDX9Renderer.h"

#include <gtest/gtest.h>

namespace {

class DebugApplication : public TestApplication
{
public:
    DebugApplication() { GetSettings().debug = true; }
    using Application::CreateRenderer;
};

TEST(RendererCreation, WithDebugOnACancelledDeviceDialogLeavesNoRendererAndLogsNothing)
{
    CapturedLog log;
    DebugApplication app;
    int asked = 0;
    FRAMESERVICES().selectDevice = [&asked](HWND) -> NiRefPtr<NiDX9Renderer> {
        ++asked;
        return nullptr;
    };
    EXPECT_FALSE(app.CreateRenderer());
    FRAMESERVICES().selectDevice = nullptr;
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(app.GetRenderer(), nullptr);
    EXPECT_TRUE(log.errors.empty());
    // The step is announced before the selection is asked; a cancel adds neither an error nor a
    // further line.
    EXPECT_EQ(log.console, std::vector<std::string>{"Creating Renderer"});
}

} // namespace
