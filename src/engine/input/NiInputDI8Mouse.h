#pragma once
// The mouse over DirectInput: buffered items (64 kept by DirectInput) read
// one by one so button edges stay in order; the axes hold the summed movement
// of each update.

#include "engine/input/NiDI8InputDevice.h"
#include "engine/input/NiInputMouse.h"

class NiInputDI8Mouse : public NiDI8InputDevice<NiInputMouse>
{
    NI_DECLARE_CLASS;

public:
    static constexpr uint32_t BUFFER_SIZE = 64;

    // Sets the extended mouse format, the cooperative level of the access
    // flags and the buffer size, then acquires; takes a reference to the device.
    NiInputDI8Mouse(NiInputDeviceDesc* desc, IDirectInputDevice8A* device, uint32_t accessFlags);

    uint32_t UpdateDevice() override;

private:
    uint32_t m_uiChangedButtons = 0;
};
