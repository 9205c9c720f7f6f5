/*
 * Reads a game pad through buffered DirectInput data and turns each item into an axis, directional
 * pad or button change. UpdateDevice acquires and polls the device, passes the items to ApplyItem
 * and then carries over every control that had none. The changed masks link these steps: a
 * control's bit must be set when an item touches it, or its new state would be treated as
 * unreported.
 */
#include "engine/input/NiInputDI8GamePad.h"

#include "engine/input/NiDI8Access.h"
#include "engine/input/NiInputErrors.h"

#include <iterator>

NI_IMPLEMENT_CLASS(NiInputDI8GamePad, NiInputGamePad);

namespace {
constexpr DWORD kPovAction = 8;
// The button of each button action of the default format, from action 9 on.
constexpr uint32_t kButtonOfAction[] = {8, 9, 10, 11, 4, 6, 14, 15, 5, 7, 12, 13};
constexpr DWORD kFirstButtonAction = 9;

struct PovPress
{
    DWORD value;
    bool up, down, left, right;
};
// Directions are in hundredths of a degree, clockwise from up, so 13500 is 135 degrees: down and
// right.
constexpr PovPress kPovPresses[] = {
    {0, true, false, false, false},
    {4500, true, false, false, true},
    {9000, false, false, false, true},
    {13500, false, true, false, true},
    {18000, false, true, false, false},
    {22500, false, true, true, false},
    {27000, false, false, true, false},
    {31500, true, false, true, false},
    {DIPOV_CENTERED, false, false, false, false},
};
} // namespace

NiInputDI8GamePad::NiInputDI8GamePad(NiInputDeviceDesc* desc, IDirectInputDevice8A* device,
                                     int32_t axisLow, int32_t axisHigh)
    : NiDI8InputDevice(device, desc, axisLow, axisHigh)
{
    if (!m_kDevice)
    {
        return;
    }
    DIPROPDWORD deadZone;
    deadZone.dwData = DI_DEAD_ZONE;
    if (SUCCEEDED(m_kDevice->SetProperty(DIPROP_DEADZONE, &deadZone.diph)))
    {
        if (FAILED(m_kDevice->Acquire()))
        {
            SetLastError(NIIERR_DEVICELOST);
        }
    }
    for (Axis& axis : m_akAxes)
    {
        // Raw axis values arrive in the range set in the action format, so these limits must equal
        // the ones used there.
        axis.m_iRawLow = axisLow;
        axis.m_iRawHigh = axisHigh;
    }
}

void NiInputDI8GamePad::ApplyPointOfView(DWORD value)
{
    for (const PovPress& press : kPovPresses)
    {
        // Only exact matches count; a value outside the table leaves the directional pad as it
        // was.
        if (press.value != value)
        {
            continue;
        }
        // Indexed by button number, so DPAD_UP must be 0, with down, left and right following in
        // that order. For 4500, up and right are pressed and the other two released.
        const bool states[4] = {press.up, press.down, press.left, press.right};
        for (uint32_t button = DPAD_UP; button <= DPAD_RIGHT; ++button)
        {
            if (states[button])
            {
                SetButtonValue(button, 255);
            }
            else
            {
                ReleaseButton(button);
            }
            // Released directions are marked as well, since the item settles all four.
            m_uiChangedButtons |= 1u << button;
        }
        return;
    }
}

void NiInputDI8GamePad::ApplyItem(const DIDEVICEOBJECTDATA& item)
{
    const DWORD action = item.uAppData;
    // AXIS_COUNT must not exceed 8, or the directional pad's action would be taken for an axis.
    if (action < AXIS_COUNT)
    {
        UpdateAxis(action, static_cast<int32_t>(item.dwData));
        m_uiChangedAxes |= 1u << action;
    }
    else if (action == kPovAction)
    {
        ApplyPointOfView(item.dwData);
    }
    else if (action >= kFirstButtonAction &&
             action < kFirstButtonAction + std::size(kButtonOfAction))
    {
        // Action 14 gives index 5 and so button 6.
        const uint32_t button = kButtonOfAction[action - kFirstButtonAction];
        if (item.dwData != 0)
        {
            SetButtonValue(button, 255);
        }
        else
        {
            ReleaseButton(button);
        }
        m_uiChangedButtons |= 1u << button;
    }
}

uint32_t NiInputDI8GamePad::UpdateDevice()
{
    SetLastError(0);
    // Cleared before the first early return, so a failed update reports no new presses.
    m_uiNewlyPressed = 0;
    if (!m_kDevice)
    {
        return SetLastError(NIIERR_INVALIDDEVICE);
    }
    // Repeating this on every update is harmless, as DirectInput answers S_FALSE, a success code,
    // when the device is already acquired. It also picks up a pad that has been plugged back in.
    const HRESULT acquired = m_kDevice->Acquire();
    if (FAILED(acquired))
    {
        const bool lost = acquired == DIERR_UNPLUGGED || acquired == DIERR_NOTACQUIRED ||
                          acquired == DIERR_INPUTLOST;
        if (lost)
        {
            m_uiStatus = STATUS_LOST;
        }
        return SetLastError(lost ? NIIERR_UNPLUGGED : NIIERR_INVALIDDEVICE);
    }
    m_uiStatus = STATUS_READY;
    if (FAILED(m_kDevice->Poll()))
    {
        return SetLastError(NIIERR_INVALIDDEVICE);
    }
    DIDEVICEOBJECTDATA items[ITEMS_PER_POLL];
    // Holds the capacity going in and the number of items read coming out.
    DWORD count = ITEMS_PER_POLL;
    if (FAILED(m_kDevice->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), items, &count, 0)))
    {
        return GetLastError();
    }
    // The buffer records only changes, so an empty one means that every control is as before.
    if (count == 0)
    {
        KeepPreviousState();
        return 0;
    }
    m_uiChangedButtons = 0;
    m_uiChangedAxes = 0;
    // Items are applied oldest first, so the last one for a control decides its state.
    for (DWORD index = 0; index < count && index < ITEMS_PER_POLL; ++index)
    {
        ApplyItem(items[index]);
    }
    // A button held down sends no further items, so its state has to be carried over here.
    for (uint32_t button = 0; button < BUTTON_COUNT; ++button)
    {
        if (!(m_uiChangedButtons & (1u << button)))
        {
            m_akButtons[button].KeepPrevious();
        }
    }
    for (uint32_t axis = 0; axis < AXIS_COUNT; ++axis)
    {
        if (!(m_uiChangedAxes & (1u << axis)))
        {
            m_akAxes[axis].KeepPrevious();
        }
    }
    return 0;
}
