#pragma once
// Drives a scripted run of the program: after a set number of frames it asks
// the graphic system for a screenshot and quits without asking. The program
// reads no command line, so the run command hands over the frame count and
// the screenshot's file through the environment.

#include "core/Strings.h"

#include <cstdint>
#include <string_view>

class Application;

class RunHarness
{
public:
    static constexpr char kFramesVariable[] = "TOLVENAR_RUN_FRAMES";
    static constexpr char kScreenshotVariable[] = "TOLVENAR_RUN_SCREENSHOT";

    RunHarness() = default;
    // frames 0 leaves the run alone. The screenshot is a host path ending in
    // ".png"; empty takes none.
    RunHarness(uint32_t frames, std::string_view screenshot);

    // The folder and the name without ".png" the graphic system saves a
    // screenshot of the host path as; a path without a folder lies in ".".
    static void SplitScreenshotPath(std::string_view screenshot, WString& folder, WString& name);

    // From the environment; a frame count that is not a whole number from 1
    // to 10,000,000 is logged and leaves the run alone.
    static RunHarness FromEnvironment();

    bool IsActive() const { return m_frames != 0; }
    // Called after every frame of the main loop; the last one takes the
    // screenshot and quits.
    void AfterFrame(Application& application);

    const WString& GetScreenshotFolder() const { return m_folder; }
    const WString& GetScreenshotName() const { return m_name; }

private:
    uint32_t m_frames = 0;
    uint32_t m_framesDone = 0;
    WString m_folder;
    WString m_name;
};
