#pragma once
// A game pad: 16 buttons (pressed from value 32 up) whose bits the button
// word and the held mask carry, the buttons newly pressed in this update, and
// 8 axes scaled with a dead zone of 0.2 of the normalised range.

#include "engine/input/NiInputDevice.h"

#include <array>

class NiInputGamePad : public NiInputDevice
{
    NI_DECLARE_CLASS;

public:
    static constexpr uint32_t BUTTON_COUNT = 16;
    static constexpr uint32_t AXIS_COUNT = 8;
    static constexpr uint8_t PRESS_THRESHOLD = 32;
    static constexpr float DEAD_ZONE = 0.2f;
    // The d-pad's buttons.
    static constexpr uint32_t DPAD_UP = 0;
    static constexpr uint32_t DPAD_DOWN = 1;
    static constexpr uint32_t DPAD_LEFT = 2;
    static constexpr uint32_t DPAD_RIGHT = 3;

    NiInputGamePad(NiInputDeviceDesc* desc, int32_t axisLow, int32_t axisHigh);

    uint32_t UpdateDevice() override;
    void KeepPreviousState() override;
    bool IsControlMapped(uint32_t control, uint32_t semantic, bool useModifiers, uint32_t modifiers,
                         bool useRange, int32_t low, int32_t high) const override;

    void SetButtonValue(uint32_t button, uint8_t value);
    void ReleaseButton(uint32_t button);
    void UpdateAxis(uint32_t axis, int32_t raw);

    uint32_t GetPort() const { return m_uiPort; }
    void SetPort(uint32_t port) { m_uiPort = port; }
    const Button& GetButton(uint32_t button) const { return m_akButtons[button]; }
    const Axis& GetAxis(uint32_t axis) const { return m_akAxes[axis]; }
    uint32_t GetHeldMask() const { return m_uiHeld; }
    uint32_t GetNewlyPressedMask() const { return m_uiNewlyPressed; }
    void SetInverted(uint32_t axis, bool inverted);

protected:
    bool ReportMappedActions(NiInputSystem* system) override;
    bool ReportButtonActions(NiInputSystem* system);
    bool ReportStickActions(NiInputSystem* system);

    uint32_t m_uiPort = 0;
    uint32_t m_uiHeld = 0;
    uint32_t m_uiNewlyPressed = 0;
    std::array<Button, BUTTON_COUNT> m_akButtons;
    std::array<Axis, AXIS_COUNT> m_akAxes;
    uint32_t m_uiInverted = 0;
};
