#pragma once
// The system keyboard: a 256-byte state indexed by DirectInput scan code,
// kept from the host's key events.

#include "platform/dinput/SdlInputDevice8.h"

#include <array>

class SdlKeyboardDevice8 : public SdlInputDevice8
{
public:
    explicit SdlKeyboardDevice8(const DIDEVICEINSTANCEA& instance);

    HRESULT GetDeviceState(DWORD size, void* data) override;
    void OnHostEvent(const SDL_Event& event) override;

    // The DirectInput scan code of a host scan code; 0 for keys it does not know.
    static BYTE ScanCodeOf(int hostScanCode);

protected:
    bool AcceptsFormat(const DIDATAFORMAT* format) const override;
    void OnUnacquired() override { m_state.fill(0); }

private:
    std::array<BYTE, 256> m_state{};
};
