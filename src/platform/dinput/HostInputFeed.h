#pragma once
// Hands the host events the window's message pump takes to the live
// DirectInput devices, and remembers which windows lost the keyboard focus
// (a foreground device cannot be acquired for them).

#include <cstdint>
#include <set>
#include <vector>

union SDL_Event;
class SdlInputDevice8;

class HostInputFeed
{
public:
    static HostInputFeed& Get();

    void Add(SdlInputDevice8* device);
    void Remove(SdlInputDevice8* device);
    bool HasFocus(uint32_t windowId) const { return !m_unfocused.contains(windowId); }

    // Installed as the window pump's observer.
    static void Observe(const SDL_Event& event);

private:
    HostInputFeed();
    void Dispatch(const SDL_Event& event);

    std::vector<SdlInputDevice8*> m_devices;
    std::set<uint32_t> m_unfocused;
};
