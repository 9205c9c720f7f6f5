#pragma once
// The display modes: those the adapter reports and those offered to the
// player, the intersection of the adapter's modes with the whitelist of the
// data record "resolution" in the data folder "config".

#include <cstdint>
#include <deque>
#include <vector>

struct DisplayMode
{
    // Multisample kinds the adapter offers for the mode, in its order.
    std::vector<int32_t> multisampleKinds;
    int32_t width = 0;
    int32_t height = 0;
};

class AppConfig
{
public:
    // Fills the configured modes from the whitelist; always true. A missing or
    // malformed whitelist is logged and replaced by fallbacks.
    bool ReadResolutionIni();

    // References to modes stay valid as the lists grow.
    std::deque<DisplayMode> m_configuredModes;
    std::deque<DisplayMode> m_hardwareModes;

private:
    const DisplayMode* FindHardwareMode(int32_t width, int32_t height) const;
    void AddFallbackModes();
    void EnsureOneMode();
};

// The hardware mode the system check recommends: the last one that offers
// multisampling, else the first; null without modes.
const DisplayMode* PickRecommendedMode(const std::deque<DisplayMode>& hardwareModes);
