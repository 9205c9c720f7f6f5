/*
 * Tracks the mouse's buttons and axes and turns them into action reports when an action map is in
 * use. SetButtonState writes the button records and the modifier word, and KeepPreviousState hands
 * both arrays to the base class so that old and new values can be compared. ReportMappedActions
 * walks the action list twice, buttons before axes, and stops at the first report that fails.
 */
#include "engine/input/NiInputMouse.h"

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

bool NiInputMouse::ReportMappedActions(NiInputSystem* system)
{
    return ReportButtonActions(system) && ReportAxisActions(system);
}

void NiInputMouse::KeepPreviousState()
{
    KeepPrevious(m_akButtons, m_akAxes);
}

bool NiInputMouse::IsControlMapped(uint32_t control, uint32_t semantic, bool useModifiers,
                                   uint32_t modifiers, bool, int32_t, int32_t) const
{
    return IsGroupMapped(control, semantic, useModifiers, modifiers, true);
}

// A button number of 8 or more is ignored. With just button 0 held, pressing button 2 records
// modifiers 1 and then makes the word 5; setting the bit first would list the button among its own
// modifiers. A release records value 0 with no modifiers and clears its own bit.
void NiInputMouse::SetButtonState(uint32_t button, bool pressed)
{
    if (button >= BUTTON_COUNT)
    {
        return;
    }
    Button& record = m_akButtons[button];
    record.Record(pressed ? 255 : 0, pressed ? m_uiModifiers : 0);
    record.m_bPressed = pressed;
    const uint32_t bit = 1u << button;
    m_uiModifiers = pressed ? (m_uiModifiers | bit) : (m_uiModifiers & ~bit);
}

bool NiInputMouse::ReportButtonActions(NiInputSystem* system)
{
    for (const NiActionPtr& action : *m_pkActions)
    {
        // Axis numbers 0 to 2 are valid button numbers too, so the range test alone could not keep
        // axis actions out.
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
