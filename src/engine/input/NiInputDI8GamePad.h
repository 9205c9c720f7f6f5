#pragma once
// A game pad over DirectInput: its format comes from the default action map,
// DirectInput's dead zone is 2500, and up to 17 buffered items a poll are
// applied by their action index.

#include "engine/input/NiDI8InputDevice.h"
#include "engine/input/NiInputGamePad.h"

class NiInputDI8GamePad : public NiDI8InputDevice<NiInputGamePad>
{
    NI_DECLARE_CLASS;

public:
    static constexpr DWORD DI_DEAD_ZONE = 2500;
    static constexpr DWORD ITEMS_PER_POLL = 17;

    NiInputDI8GamePad(NiInputDeviceDesc* desc, IDirectInputDevice8A* device, int32_t axisLow,
                      int32_t axisHigh);

    uint32_t UpdateDevice() override;

    IDirectInputDevice8A* GetDIDevice() const { return m_kDevice.Get(); }

private:
    void ApplyPointOfView(DWORD value);
    void ApplyItem(const DIDEVICEOBJECTDATA& item);

    uint32_t m_uiChangedButtons = 0;
    uint32_t m_uiChangedAxes = 0;
};
