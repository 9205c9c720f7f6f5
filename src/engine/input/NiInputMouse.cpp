#include "engine/input/NiInputMouse.h"

#include "engine/input/NiInputErrors.h"

NI_IMPLEMENT_CLASS(NiInputMouse, NiInputDevice);

namespace {
bool IsMouseAxisSemantic(uint32_t semantic)
{
    return (semantic >= 0x40000001 && semantic <= 0x40000003) ||
           (semantic >= 0x40010001 && semantic <= 0x40010003);
}

bool IsMouseButtonSemantic(uint32_t semantic)
{
    return semantic >= 0x40001000 && semantic <= 0x40001007;
}
} // namespace

uint32_t NiInputMouse::UpdateMappedDevice(NiInputSystem* system)
{
    const uint32_t result = UpdateDevice();
    if (result != 0 || !m_pkActions || m_pkActions->empty())
    {
        return result;
    }
    if (!ReportButtonActions(system) || !ReportAxisActions(system))
    {
        return SetLastError(NIIERR_MAPPEDUPDATE);
    }
    return 0;
}

void NiInputMouse::KeepPreviousState()
{
    for (Axis& axis : m_akAxes)
    {
        axis.KeepPrevious();
    }
    for (Button& button : m_akButtons)
    {
        button.KeepPrevious();
    }
}

bool NiInputMouse::IsControlMapped(uint32_t control, uint32_t semantic, bool useModifiers,
                                   uint32_t modifiers, bool, int32_t, int32_t) const
{
    return IsGroupMapped(control, semantic, useModifiers, modifiers, true);
}

void NiInputMouse::SetButtonState(uint32_t button, bool pressed)
{
    if (button >= BUTTON_COUNT)
    {
        return;
    }
    Button& record = m_akButtons[button];
    record.KeepPrevious();
    record.m_uiPrevModifiers = record.m_uiModifiers;
    record.m_uiModifiers = pressed ? m_uiModifiers : 0;
    record.m_ucValue = pressed ? 255 : 0;
    record.m_bPressed = pressed;
    const uint32_t bit = 1u << button;
    m_uiModifiers = pressed ? (m_uiModifiers | bit) : (m_uiModifiers & ~bit);
}

bool NiInputMouse::ReportButtonActions(NiInputSystem* system)
{
    for (const NiActionPtr& action : *m_pkActions)
    {
        if (IsMouseAxisSemantic(action->m_uiSemantic) || action->m_uiControl >= BUTTON_COUNT)
        {
            continue;
        }
        const Button& button = m_akButtons[action->m_uiControl];
        if (!PassesActionTests(*action, action->m_uiMouseModifiers, 1u << action->m_uiControl))
        {
            continue;
        }
        if (!ReportValue(system, *action, button.m_bPressed != button.m_bPrevPressed,
                         button.m_ucValue, button.m_ucPrevValue, false))
        {
            return false;
        }
    }
    return true;
}

bool NiInputMouse::ReportAxisActions(NiInputSystem* system)
{
    for (const NiActionPtr& action : *m_pkActions)
    {
        if (IsMouseButtonSemantic(action->m_uiSemantic) || action->m_uiControl > AXIS_Z)
        {
            continue;
        }
        const Axis& axis = m_akAxes[action->m_uiControl];
        if (!PassesActionTests(*action, action->m_uiPadModifiers, 0))
        {
            continue;
        }
        if (!ReportValue(system, *action, axis.m_iValue != axis.m_iPrevValue, axis.m_iValue,
                         axis.m_iPrevValue, true))
        {
            return false;
        }
    }
    return true;
}
