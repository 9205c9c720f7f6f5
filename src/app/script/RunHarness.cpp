/*
 * Ends a scripted run after a fixed number of frames, with a screenshot first if one was asked
 * for. FromEnvironment yields either an idle harness or one holding the frame count and the split
 * screenshot path. AfterFrame then counts frames and does all its work in the single call that
 * reaches the count; in an idle harness it returns at once.
 */
#include "app/script/RunHarness.h"

#include "app/Application.h"
#include "app/FrameServices.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "platform/win32/FileSystem.h"

#include <charconv>
#include <cstdlib>

namespace {
constexpr char16_t kRunHarnessSource[] = u"Source\\RunHarness.cpp";
constexpr uint32_t kMaxFrames = 10000000;
constexpr std::u16string_view kPngExtension = u".png";

// The line is a parameter because __LINE__ has to expand where the message is logged; used here,
// it would name this function's line for every message.
ErrorImpl& RunHarnessLog(int line)
{
    return ERRORLOG().At(kRunHarnessSource, line);
}
} // namespace

RunHarness::RunHarness(uint32_t frames, std::string_view screenshot) : m_frames(frames)
{
    if (!screenshot.empty())
    {
        SplitScreenshotPath(screenshot, m_folder, m_name);
    }
}

void RunHarness::SplitScreenshotPath(std::string_view screenshot, WString& folder, WString& name)
{
    // The screenshot writer adds the extension itself.
    std::u16string path = platform::FromHostPath(screenshot);
    if (path.size() > kPngExtension.size() &&
        path.compare(path.size() - kPngExtension.size(), kPngExtension.size(), kPngExtension) == 0)
    {
        path.resize(path.size() - kPngExtension.size());
    }
    const size_t separator = path.find_last_of(u"\\/");
    if (separator == std::u16string::npos)
    {
        folder = u".";
        name = WString(path);
    }
    else
    {
        // A separator in first place is itself the folder: "\a.png" gives "\" and "a", while
        // "shots\a.png" gives "shots" and "a".
        folder = WString(path.substr(0, separator == 0 ? 1 : separator));
        name = WString(path.substr(separator + 1));
    }
}

RunHarness RunHarness::FromEnvironment()
{
    const char* frames = std::getenv(kFramesVariable);
    if (!frames || !*frames)
    {
        return RunHarness();
    }
    const std::string_view text(frames);
    uint32_t count = 0;
    // Parsing stops at the first character that is no digit, so "12x" leaves end short of the
    // text's end and is refused below; a number too large for uint32_t sets error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count == 0 ||
        count > kMaxFrames)
    {
        RunHarnessLog(__LINE__).Error("RunHarness: frame count \"#\" refused", String(text));
        return RunHarness();
    }
    const char* screenshot = std::getenv(kScreenshotVariable);
    return RunHarness(count, screenshot ? screenshot : "");
}

void RunHarness::AfterFrame(Application& application)
{
    // The order of the tests makes the rest run once: with m_frames 3, calls one and two stop at
    // the increment, the third passes, and later calls stop at the second test without counting
    // on.
    if (!IsActive() || m_framesDone >= m_frames || ++m_framesDone < m_frames)
    {
        return;
    }
    if (!m_name.empty())
    {
        GraphicSystemLink* graphics = FRAMESERVICES().graphics;
        if (!graphics)
        {
            RunHarnessLog(__LINE__).Error("RunHarness: graphic system not available");
        }
        else if (!graphics->SaveScreenshot(m_folder, m_name))
        {
            RunHarnessLog(__LINE__).Error("RunHarness: screenshot # could not be written",
                                          m_folder + u"\\" + m_name);
        }
        else
        {
            RunHarnessLog(__LINE__).Console("RunHarness: screenshot # written after # frames",
                                            m_folder + u"\\" + m_name, m_frames);
        }
    }
    // Reached after a failed screenshot too, so that a scripted run still comes to its end.
    application.QuitDialog(false, false, false);
}
