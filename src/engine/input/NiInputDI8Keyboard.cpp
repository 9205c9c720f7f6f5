/*
 * Polls a DirectInput keyboard and feeds its snapshots to the key state of the keyboard base
 * class. The constructor sets the data format and acquires the device. An update keeps the
 * previous state, reads all keys at once, and sends each scan code through KeyCodeOf to PressKey
 * or ReleaseKey.
 */
#include "engine/input/NiInputDI8Keyboard.h"

#include "engine/input/NiDI8Access.h"
#include "engine/input/NiInputErrors.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(NiInputDI8Keyboard, NiInputKeyboard);

namespace {
constexpr uint8_t kLastPlainScanCode = 83;
// The scan codes above 83 that name keys, numbered densely from 84.
constexpr uint8_t kFurtherScanCodes[] = {
    0x56, 0x57, 0x58, 0x64, 0x65, 0x66, 0x70, 0x73, 0x79, 0x7B, 0x7D, 0x7E, 0x8D, 0x90, 0x91, 0x92,
    0x93, 0x94, 0x95, 0x96, 0x97, 0x99, 0x9C, 0x9D, 0xA0, 0xA1, 0xA2, 0xA4, 0xAE, 0xB0, 0xB2, 0xB3,
    0xB5, 0xB7, 0xB8, 0xC5, 0xC7, 0xC8, 0xC9, 0xCB, 0xCD, 0xCF, 0xD0, 0xD1, 0xD2, 0xD3, 0xDB, 0xDC,
    0xDD, 0xDE, 0xDF, 0xE3, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED,
};
static_assert(std::size(kFurtherScanCodes) == 61);
} // namespace

uint32_t NiInputDI8Keyboard::KeyCodeOf(uint32_t scanCode)
{
    if (scanCode >= 1 && scanCode <= kLastPlainScanCode)
    {
        return scanCode;
    }
    // The position in the table fixes the key code, so an entry inserted midway would renumber
    // those after it, and ModifierBit relies on these numbers. Scan code 0x9D stands at index 23
    // and becomes 84 + 23 = 107, the right control key.
    const auto* end = std::end(kFurtherScanCodes);
    const auto* found = std::find(std::begin(kFurtherScanCodes), end, scanCode);
    return found == end ? 0
                        : kLastPlainScanCode + 1 +
                              static_cast<uint32_t>(found - std::begin(kFurtherScanCodes));
}

NiInputDI8Keyboard::NiInputDI8Keyboard(NiInputDeviceDesc* desc, IDirectInputDevice8A* device,
                                       uint32_t accessFlags)
    : NiDI8InputDevice(device, desc)
{
    if (!m_kDevice)
    {
        return;
    }
    if (!m_kDevice.SetFormat(c_dfDIKeyboard, accessFlags))
    {
        SetLastError(NIIERR_DEVICESETUPFAILED);
        return;
    }
    SetLastError(m_kDevice.Acquire() == 0 ? 0 : NIIERR_DEVICELOST);
}

uint32_t NiInputDI8Keyboard::UpdateDevice()
{
    SetLastError(0);
    KeepPreviousState();
    if (!m_kDevice)
    {
        return SetLastError(NIIERR_INVALIDDEVICE);
    }
    const HRESULT result = m_kDevice->GetDeviceState(KEY_COUNT, m_aucState.data());
    if (NiDI8IsLost(result))
    {
        // Reacquiring serves the next poll; this one leaves the keys as they were.
        AcquireDevice();
        return SetLastError(NIIERR_DEVICELOST);
    }
    if (FAILED(result))
    {
        return 0;
    }
    for (uint32_t scanCode = 0; scanCode < KEY_COUNT; ++scanCode)
    {
        // Scan codes that name no key give 0, which PressKey and ReleaseKey ignore.
        const uint32_t key = KeyCodeOf(scanCode);
        if (m_aucState[scanCode] != 0)
        {
            PressKey(key);
        }
        else
        {
            ReleaseKey(key);
        }
    }
    return 0;
}
