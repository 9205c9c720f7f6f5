/*
 * Drains the DirectInput mouse buffer into button states and three axis sums. An update reads
 * items until the buffer is empty or a read reports trouble, then writes the axes, ages the
 * buttons that had no item, and empties the buffer. The mask of changed buttons links the reading
 * loop to that ageing step.
 */
#include "engine/input/NiInputDI8Mouse.h"

#include "engine/input/NiDI8Access.h"
#include "engine/input/NiInputErrors.h"

NI_IMPLEMENT_CLASS(NiInputDI8Mouse, NiInputMouse);

NiInputDI8Mouse::NiInputDI8Mouse(NiInputDeviceDesc* desc, IDirectInputDevice8A* device,
                                 uint32_t accessFlags)
    : NiDI8InputDevice(device, desc)
{
    if (!m_kDevice)
    {
        return;
    }
    DIPROPDWORD bufferSize;
    bufferSize.dwData = BUFFER_SIZE;
    if (!m_kDevice.SetFormat(c_dfDIMouse2, accessFlags) ||
        FAILED(m_kDevice->SetProperty(DIPROP_BUFFERSIZE, &bufferSize.diph)))
    {
        SetLastError(NIIERR_DEVICESETUPFAILED);
        return;
    }
    SetLastError(m_kDevice.Acquire() == 0 ? 0 : NIIERR_DEVICELOST);
}

uint32_t NiInputDI8Mouse::UpdateDevice()
{
    if (!m_kDevice)
    {
        return SetLastError(NIIERR_INVALIDDEVICE);
    }
    m_uiChangedButtons = 0;
    int32_t sums[3] = {0, 0, 0};
    uint32_t status = 0;
    for (;;)
    {
        AcquireDevice();
        DIDEVICEOBJECTDATA item;
        DWORD count = 1;
        const HRESULT result = m_kDevice->GetDeviceData(sizeof(item), &item, &count, 0);
        // DI_BUFFEROVERFLOW is a success code, so FAILED would not catch it; the nonzero status
        // ends the loop after this item is applied.
        if (result == DI_BUFFEROVERFLOW)
        {
            status = NIIERR_READFAILED;
        }
        else if (FAILED(result))
        {
            status = NiDI8IsLost(result) ? NIIERR_DEVICELOST : NIIERR_READFAILED;
        }
        // Items read before the end still count, the one read with an overflow too.
        if (SUCCEEDED(result) && count == 1)
        {
            if (item.dwOfs <= DIMOFS_Z)
            {
                // The X, Y and Z offsets are 0, 4 and 8, hence the division by 4. X items of 3, -1
                // and 5 leave 7 in sums[0].
                sums[item.dwOfs / 4] += static_cast<int32_t>(item.dwData);
            }
            else if (item.dwOfs <= DIMOFS_BUTTON7)
            {
                const uint32_t button = item.dwOfs - DIMOFS_BUTTON0;
                m_uiChangedButtons |= 1u << button;
                if (item.dwData & 0x80)
                {
                    PressButton(button);
                }
                else
                {
                    ReleaseButton(button);
                }
            }
        }
        if (status != 0 || count == 0)
        {
            break;
        }
    }
    for (uint32_t axis = 0; axis < 3; ++axis)
    {
        m_akAxes[axis].KeepPrevious();
        m_akAxes[axis].m_iValue = sums[axis];
        m_akAxes[axis].m_iRawValue = sums[axis];
    }
    for (uint32_t button = 0; button < BUTTON_COUNT; ++button)
    {
        // Ageing a changed button here would copy its new state over the previous one and hide the
        // press or release from WasPressed and WasReleased.
        if (!(m_uiChangedButtons & (1u << button)))
        {
            m_akButtons[button].KeepPrevious();
        }
    }
    // A null buffer with an all-ones count empties the queue, so items left by an early stop do
    // not reach the next update.
    DWORD flush = ~DWORD{0};
    m_kDevice->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), nullptr, &flush, 0);
    return SetLastError(status);
}
