/*
 * Turns SDL mouse events into DirectInput's buffered mouse items. The constructor declares the
 * axes and buttons by their offsets in the mouse state, and OnHostEvent buffers changes under
 * those same offsets, so the two must stay in step.
 */
#include "platform/dinput/SdlMouseDevice8.h"

#include <SDL.h>

#include <string>

namespace {
// DirectInput counts the wheel in the window system's units of 120 a step.
constexpr int kWheelUnit = 120;
constexpr DWORD kMouseButtons = 8;

// DirectInput counts left, right, middle, then X1 and X2 as 3 and 4: SDL's
// order from 0, but for the middle and right buttons, which trade places.
DWORD MouseButtonIndex(Uint8 button)
{
    // SDL counts left, middle, right as 1, 2, 3, so right becomes 1 here and middle 2.
    if (button == SDL_BUTTON_RIGHT)
    {
        return 1;
    }
    if (button == SDL_BUTTON_MIDDLE)
    {
        return 2;
    }
    // Left (1) gives 0 and X1 (4) gives 3. A button of 0 wraps to a huge unsigned value, which
    // OnHostEvent's range check drops.
    return button - 1u;
}
} // namespace

SdlMouseDevice8::SdlMouseDevice8(const DIDEVICEINSTANCEA& instance) : SdlInputDevice8(instance)
{
    AddObject(GUID_XAxis, DIMOFS_X, DIDFT_RELAXIS, "X-axis");
    AddObject(GUID_YAxis, DIMOFS_Y, DIDFT_RELAXIS, "Y-axis");
    AddObject(GUID_ZAxis, DIMOFS_Z, DIDFT_RELAXIS, "Wheel");
    for (DWORD button = 0; button < kMouseButtons; ++button)
    {
        AddObject(GUID_Button, DIMOFS_BUTTON0 + button, DIDFT_PSHBUTTON,
                  ("Button " + std::to_string(button)).c_str());
    }
}

bool SdlMouseDevice8::AcceptsFormat(const DIDATAFORMAT* format) const
{
    // Compares addresses, not contents: a caller's own copy of the format is refused.
    return format == &c_dfDIMouse2;
}

void SdlMouseDevice8::OnHostEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_MOUSEMOTION:
        if (event.motion.xrel != 0)
        {
            Buffer(DIMOFS_X, static_cast<DWORD>(event.motion.xrel));
        }
        if (event.motion.yrel != 0)
        {
            Buffer(DIMOFS_Y, static_cast<DWORD>(event.motion.yrel));
        }
        break;
    case SDL_MOUSEWHEEL: {
        const int direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        if (event.wheel.y != 0)
        {
            // Two steps on a flipped wheel give -240, stored as the DWORD 0xFFFFFF10; readers must
            // take it as signed.
            Buffer(DIMOFS_Z, static_cast<DWORD>(direction * event.wheel.y * kWheelUnit));
        }
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const DWORD button = MouseButtonIndex(event.button.button);
        // SDL can report more buttons than the format has room for, and a higher index would run
        // past the declared objects.
        if (button < kMouseButtons)
        {
            Buffer(DIMOFS_BUTTON0 + button, event.button.state == SDL_PRESSED ? 0x80 : 0);
        }
        break;
    }
    default:
        break;
    }
}
