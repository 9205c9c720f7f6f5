/*
 * Routes window-pump events to every registered device through one process-wide feed. Constructing
 * the feed installs its observer, and devices add and remove themselves over their lifetime. The
 * pointers are not owned, so a device must be removed before it is destroyed.
 */
#include "platform/dinput/HostInputFeed.h"

#include "platform/dinput/SdlInputDevice8.h"
#include "platform/window/HostWindow.h"

#include <SDL.h>

#include <algorithm>

HostInputFeed::HostInputFeed()
{
    platform::AddHostEventObserver(&HostInputFeed::Observe);
}

HostInputFeed& HostInputFeed::Get()
{
    static HostInputFeed feed;
    return feed;
}

void HostInputFeed::Add(SdlInputDevice8* device)
{
    m_devices.push_back(device);
}

void HostInputFeed::Remove(SdlInputDevice8* device)
{
    std::erase(m_devices, device);
}

void HostInputFeed::Observe(const SDL_Event& event)
{
    Get().Dispatch(event);
}

void HostInputFeed::Dispatch(const SDL_Event& event)
{
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                          event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED))
    {
        const bool gained = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        // Only windows that lost the focus are stored, so a window with no focus event yet counts
        // as focused.
        if (gained)
        {
            m_unfocused.erase(event.window.windowID);
        }
        else
        {
            m_unfocused.insert(event.window.windowID);
        }
        for (SdlInputDevice8* device : m_devices)
        {
            device->OnFocus(event.window.windowID, gained);
        }
        return;
    }
    for (SdlInputDevice8* device : m_devices)
    {
        device->OnHostEvent(event);
    }
}
