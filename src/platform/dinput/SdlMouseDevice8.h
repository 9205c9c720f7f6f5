#pragma once
// The system mouse: relative movement, the wheel and up to eight buttons as
// buffered items of the extended mouse format.

#include "platform/dinput/SdlInputDevice8.h"

class SdlMouseDevice8 : public SdlInputDevice8
{
public:
    explicit SdlMouseDevice8(const DIDEVICEINSTANCEA& instance);

    void OnHostEvent(const SDL_Event& event) override;

protected:
    bool AcceptsFormat(const DIDATAFORMAT* format) const override;
};
