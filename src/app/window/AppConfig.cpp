/*
 * Builds the list of display modes on offer by looking up pairs of width and height among the
 * modes of the adapter. ReadResolutionIni takes the pairs from the data record, or leaves them to
 * AddFallbackModes when the record is unusable, and EnsureOneMode steps in when no pair passed.
 * m_hardwareModes must be filled first, as the pairs are looked up there.
 */
#include "app/window/AppConfig.h"

#include "app/FrameServices.h"
#include "core/ErrorImpl.h"

namespace {
ErrorImpl& AppConfigLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\AppConfig", line);
}
} // namespace

const DisplayMode* AppConfig::FindHardwareMode(int32_t width, int32_t height) const
{
    for (const DisplayMode& mode : m_hardwareModes)
    {
        if (mode.width == width && mode.height == height)
        {
            return &mode;
        }
    }
    return nullptr;
}

bool AppConfig::ReadResolutionIni()
{
    std::vector<uint32_t> values;
    const auto& read = FRAMESERVICES().readDataList;
    if (!read || !read(u"config", u"resolution", "resolutions", values))
    {
        AppConfigLog(__LINE__).Error("Resolution.ini not found!");
        AddFallbackModes();
        return true;
    }
    if (values.size() < 2 || values.size() % 2 != 0)
    {
        AppConfigLog(__LINE__).Error(
            "Resolution.ini: The number of resolution arguments must NOT be odd or < 2!");
        AddFallbackModes();
        return true;
    }
    const size_t before = m_configuredModes.size();
    // The values 800, 600, 1024, 768 make two pairs; a pair the adapter does not report is dropped
    // without a log line.
    for (size_t i = 0; i + 1 < values.size(); i += 2)
    {
        const auto width = static_cast<int32_t>(values[i]);
        const auto height = static_cast<int32_t>(values[i + 1]);
        if (FindHardwareMode(width, height))
        {
            m_configuredModes.push_back(DisplayMode{{}, width, height});
            AppConfigLog(__LINE__).Console("Added resolution #*#", width, height);
        }
    }
    // Compared with the size at the start, so modes from an earlier call do not hide that this
    // record added none.
    if (m_configuredModes.size() == before)
    {
        EnsureOneMode();
    }
    return true;
}

void AppConfig::AddFallbackModes()
{
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1024, 768}})
    {
        if (FindHardwareMode(width, height))
        {
            m_configuredModes.push_back(DisplayMode{{}, width, height});
        }
    }
    if (m_configuredModes.empty())
    {
        EnsureOneMode();
    }
}

void AppConfig::EnsureOneMode()
{
    if (!m_hardwareModes.empty())
    {
        m_configuredModes.push_back(m_hardwareModes.front());
        return;
    }
    // An adapter that reports no mode: the window's default size, so that
    // there is always one mode to choose.
    AppConfigLog(__LINE__).Error("No display mode reported; using 1024*768");
    m_configuredModes.push_back(DisplayMode{{}, 1024, 768});
}

const DisplayMode* PickRecommendedMode(const std::deque<DisplayMode>& hardwareModes)
{
    // Searched from the back: of A and B with multisampling and C without, B is returned. The
    // pointer refers into the caller's deque and lasts no longer than that element.
    for (auto it = hardwareModes.rbegin(); it != hardwareModes.rend(); ++it)
    {
        if (!it->multisampleKinds.empty())
        {
            return &*it;
        }
    }
    return hardwareModes.empty() ? nullptr : &hardwareModes.front();
}
