#pragma once
// A host game controller as a DirectInput game pad: it takes its format from
// an action map (axes, the d-pad as a point of view, buttons by semantic),
// scales axes into the map's range with a dead zone, and buffers the changes
// as items carrying the actions' application data.

#include "platform/dinput/SdlInputDevice8.h"

#include <array>

struct _SDL_GameController;

class SdlGamePadDevice8 : public SdlInputDevice8
{
public:
    // Takes the opened controller and closes it when released.
    SdlGamePadDevice8(const DIDEVICEINSTANCEA& instance, _SDL_GameController* controller,
                      int32_t joystickId);

    HRESULT BuildActionMap(DIACTIONFORMATA* format, const char* user, DWORD flags) override;
    HRESULT SetActionMap(DIACTIONFORMATA* format, const char* user, DWORD flags) override;
    void OnHostEvent(const SDL_Event& event) override;

    static constexpr DWORD kAxes = 6;
    static constexpr DWORD kButtons = 12;

protected:
    ~SdlGamePadDevice8() override;

    bool AcceptsFormat(const DIDATAFORMAT* format) const override;
    HRESULT SetOtherProperty(DIPROPID property, const DIPROPHEADER* header) override;
    HRESULT AcquireState() const override;

private:
    static constexpr DWORD kUnmapped = 0xFFFFFFFF;

    DWORD AxisValue(int axis, int16_t raw) const;
    DWORD PointOfView() const;

    _SDL_GameController* m_controller;
    int32_t m_joystickId;
    bool m_unplugged = false;
    // Dead zone in ten-thousandths of an axis' half range.
    DWORD m_deadZone = 0;
    LONG m_axisMin = 0;
    LONG m_axisMax = 0xFFFF;
    std::array<DWORD, kAxes> m_axisData;
    std::array<DWORD, kButtons> m_buttonData;
    DWORD m_povData = kUnmapped;
    std::array<bool, 4> m_dpad{};
};
