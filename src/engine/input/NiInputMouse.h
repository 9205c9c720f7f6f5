#pragma once
// A mouse: three axes (X, Y and the wheel) holding the movement of the last
// update, and eight buttons whose bits the button word carries; the keyboard
// modifiers propagated by the system sit above them.

#include "engine/input/NiInputDevice.h"

#include <array>

class NiInputMouse : public NiInputDevice
{
    NI_DECLARE_CLASS;

public:
    static constexpr uint32_t BUTTON_COUNT = 8;
    enum AxisIndex : uint32_t
    {
        AXIS_X = 0,
        AXIS_Y = 1,
        AXIS_Z = 2,
    };

    explicit NiInputMouse(NiInputDeviceDesc* desc) : NiInputDevice(desc) {}

    void KeepPreviousState() override;
    bool IsControlMapped(uint32_t control, uint32_t semantic, bool useModifiers, uint32_t modifiers,
                         bool useRange, int32_t low, int32_t high) const override;

    const Axis& GetAxis(uint32_t axis) const { return m_akAxes[axis]; }
    const Button& GetButton(uint32_t button) const { return m_akButtons[button]; }
    int32_t GetPositionDelta(uint32_t axis) const { return m_akAxes[axis].m_iValue; }

    void PressButton(uint32_t button) { SetButtonState(button, true); }
    void ReleaseButton(uint32_t button) { SetButtonState(button, false); }

protected:
    bool ReportMappedActions(NiInputSystem* system) override;
    bool ReportButtonActions(NiInputSystem* system);
    bool ReportAxisActions(NiInputSystem* system);

    std::array<Axis, 3> m_akAxes;
    std::array<Button, BUTTON_COUNT> m_akButtons;

private:
    // A pressed button takes the modifiers held before it; its own bit joins
    // them while it stays down.
    void SetButtonState(uint32_t button, bool pressed);
};
