#pragma once
// The keyboard over DirectInput: one 256-byte snapshot a poll, scan codes
// turned into the layer's dense key codes.

#include "engine/input/NiDI8InputDevice.h"
#include "engine/input/NiInputKeyboard.h"

#include <array>

class NiInputDI8Keyboard : public NiDI8InputDevice<NiInputKeyboard>
{
    NI_DECLARE_CLASS;

public:
    NiInputDI8Keyboard(NiInputDeviceDesc* desc, IDirectInputDevice8A* device, uint32_t accessFlags);

    uint32_t UpdateDevice() override;

    // Scan codes 1 to 83 keep their value, the further defined ones become
    // 84 to 144; every other scan code is 0.
    static uint32_t KeyCodeOf(uint32_t scanCode);

private:
    std::array<BYTE, KEY_COUNT> m_aucState{};
};
