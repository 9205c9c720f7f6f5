/*
 * Keeps the handles that device creation and cooperative levels need, and turns DirectInput flags
 * and results into the engine's own. NiDI8SetHandles must run before the getters are of use.
 */
#include "engine/input/NiDI8Access.h"

#include "engine/input/NiInputErrors.h"

namespace {
HINSTANCE g_instance = nullptr;
HWND g_window = nullptr;
} // namespace

void NiDI8SetHandles(HINSTANCE instance, HWND window)
{
    g_instance = instance;
    g_window = window;
}

HINSTANCE NiDI8GetInstance()
{
    return g_instance;
}

HWND NiDI8GetWindow()
{
    return g_window;
}

// Each bit is translated on its own: 0x90000000 gives DISCL_FOREGROUND with DISCL_NONEXCLUSIVE.
DWORD NiDI8CooperativeLevel(uint32_t accessFlags)
{
    DWORD level = 0;
    level |= (accessFlags & NIIACCESS_FOREGROUND) ? DISCL_FOREGROUND : 0;
    level |= (accessFlags & NIIACCESS_BACKGROUND) ? DISCL_BACKGROUND : 0;
    level |= (accessFlags & NIIACCESS_EXCLUSIVE) ? DISCL_EXCLUSIVE : 0;
    level |= (accessFlags & NIIACCESS_NONEXCLUSIVE) ? DISCL_NONEXCLUSIVE : 0;
    return level;
}

bool NiDI8IsLost(HRESULT result)
{
    return result == DIERR_INPUTLOST || result == DIERR_NOTACQUIRED ||
           result == DIERR_OTHERAPPHASPRIO;
}

// S_FALSE, meaning already acquired, also counts as success.
uint32_t NiDI8Acquire(IDirectInputDevice8A* device)
{
    const HRESULT result = device->Acquire();
    if (SUCCEEDED(result))
    {
        return 0;
    }
    return NiDI8IsLost(result) ? NIIERR_DEVICELOST : NIIERR_READFAILED;
}
