/*
 * Turns raw pad readings into button and axis records and reports the actions mapped to them. A
 * derived device calls the base update to clear the newly pressed mask, then feeds SetButtonValue,
 * ReleaseButton and UpdateAxis. Each of these keeps the previous value before storing the new one,
 * and the two report methods compare the pair. Buttons and sticks share one action list and are
 * told apart by semantic.
 */
#include "engine/input/NiInputGamePad.h"

NI_IMPLEMENT_CLASS(NiInputGamePad, NiInputDevice);

namespace {
bool IsPadStickSemantic(uint32_t semantic)
{
    return semantic >= 0x10000001 && semantic <= 0x10000008;
}

// The axis of a stick control value; -1 for other controls.
int32_t StickAxis(uint32_t control)
{
    // The position in this table is the index into m_akAxes, so control 0x20001 is axis 2.
    static constexpr uint32_t kSticks[NiInputGamePad::AXIS_COUNT] = {
        0x10001, 0x10002, 0x20001, 0x20002, 0x40001, 0x40002, 0x80001, 0x80002};
    for (uint32_t axis = 0; axis < NiInputGamePad::AXIS_COUNT; ++axis)
    {
        if (kSticks[axis] == control)
        {
            return static_cast<int32_t>(axis);
        }
    }
    return -1;
}
} // namespace

NiInputGamePad::NiInputGamePad(NiInputDeviceDesc* desc, int32_t axisLow, int32_t axisHigh)
    : NiInputDevice(desc)
{
    for (Axis& axis : m_akAxes)
    {
        axis.m_iLow = axisLow;
        axis.m_iHigh = axisHigh;
    }
}

uint32_t NiInputGamePad::UpdateDevice()
{
    // Presses add to this mask until the next update, so clearing must come before new readings
    // are applied.
    m_uiNewlyPressed = 0;
    return 0;
}

void NiInputGamePad::KeepPreviousState()
{
    KeepPrevious(m_akButtons, m_akAxes);
}

void NiInputGamePad::SetInverted(uint32_t axis, bool inverted)
{
    if (axis < AXIS_COUNT)
    {
        m_uiInverted = inverted ? (m_uiInverted | (1u << axis)) : (m_uiInverted & ~(1u << axis));
    }
}

void NiInputGamePad::SetButtonValue(uint32_t button, uint8_t value)
{
    if (button >= BUTTON_COUNT)
    {
        return;
    }
    Button& record = m_akButtons[button];
    const uint32_t bit = 1u << button;
    // Recorded before the button's own bit changes, so the record holds the modifiers as they
    // stood before this reading.
    record.Record(value, m_uiModifiers);
    if (value < PRESS_THRESHOLD)
    {
        record.m_bPressed = false;
        m_uiModifiers &= ~bit;
        m_uiHeld &= ~bit;
        return;
    }
    record.m_bPressed = true;
    m_uiModifiers |= bit;
    // Only a change from not held to held counts as new. ReleaseButton leaves the mask alone, so a
    // press and release within one update still shows there.
    if (!(m_uiHeld & bit))
    {
        m_uiNewlyPressed |= bit;
    }
    m_uiHeld |= bit;
}

void NiInputGamePad::ReleaseButton(uint32_t button)
{
    if (button >= BUTTON_COUNT)
    {
        return;
    }
    const uint32_t bit = 1u << button;
    Button& record = m_akButtons[button];
    record.KeepPrevious();
    record.m_ucValue = 0;
    record.m_bPressed = false;
    record.m_uiModifiers = 0;
    m_uiModifiers &= ~bit;
    m_uiHeld &= ~bit;
    for (Button& other : m_akButtons)
    {
        // The released button also leaves the current modifiers stored with the other buttons;
        // their previous modifiers stay.
        other.m_uiModifiers &= ~bit;
    }
}

void NiInputGamePad::UpdateAxis(uint32_t axis, int32_t raw)
{
    if (axis >= AXIS_COUNT)
    {
        return;
    }
    Axis& record = m_akAxes[axis];
    record.KeepPrevious();
    record.m_iRawValue = raw;
    if (m_uiInverted & (1u << axis))
    {
        // Mirrors the reading within the raw range: with 0 to 255, 30 becomes 225. The stored raw
        // value stays unmirrored.
        raw = record.m_iRawHigh + record.m_iRawLow - raw;
    }
    const float span = static_cast<float>(record.m_iRawHigh - record.m_iRawLow);
    // An empty raw range counts as centred, which avoids dividing by zero.
    const float n = span != 0.0f ? (raw - record.m_iRawLow) / span : 0.5f;
    const float upper = 0.5f + DEAD_ZONE / 2.0f;
    const float lower = 0.5f - DEAD_ZONE / 2.0f;
    float g = 0.5f;
    if (n > upper)
    {
        // Each side is stretched from the edge of the dead zone, so the value leaves the centre
        // without a jump. For raw 0 to 200 and bounds -100 to 100, raw 180 gives n = 0.9, g =
        // 0.875 and a value of about 75; raw 110 lies in the dead zone and gives 0.
        g = 0.5f + (n - upper) * 0.5f / (1.0f - upper);
    }
    else if (n < lower)
    {
        g = 0.5f * n / lower;
    }
    record.m_iValue = static_cast<int32_t>(record.m_iLow + g * (record.m_iHigh - record.m_iLow));
}

bool NiInputGamePad::IsControlMapped(uint32_t control, uint32_t semantic, bool useModifiers,
                                     uint32_t modifiers, bool useRange, int32_t low,
                                     int32_t high) const
{
    if (!m_pkActions)
    {
        return false;
    }
    for (const NiActionPtr& mapped : *m_pkActions)
    {
        // The first mapping of the same control and group settles the answer; later ones are not
        // looked at.
        if (!MapsInGroup(*mapped, control, semantic))
        {
            continue;
        }
        if (useModifiers && mapped->m_uiPadModifiers != modifiers)
        {
            return false;
        }
        if (!useRange)
        {
            return true;
        }
        // The mapped bounds are taken high first, as the layer always has.
        const auto between = [&mapped](int32_t v) {
            return v >= mapped->m_iRangeHigh && v <= mapped->m_iRangeLow;
        };
        return !(between(low) || between(high));
    }
    return false;
}

bool NiInputGamePad::ReportMappedActions(NiInputSystem* system)
{
    // A refused button report also skips the sticks.
    return ReportButtonActions(system) && ReportStickActions(system);
}

bool NiInputGamePad::ReportButtonActions(NiInputSystem* system)
{
    for (const NiActionPtr& action : *m_pkActions)
    {
        // The bound is tested first because the control then serves as a shift count and an array
        // index.
        if (IsPadStickSemantic(action->m_uiSemantic) || action->m_uiControl >= BUTTON_COUNT ||
            !PassesActionTests(*action, action->m_uiPadModifiers, 1u << action->m_uiControl))
        {
            continue;
        }
        const Button& button = m_akButtons[action->m_uiControl];
        // With VALUE_CHANGES a trigger going from 40 to 90 is due; without it only crossing the
        // press threshold is.
        const bool due = (action->m_uiFlags & NiAction::VALUE_CHANGES)
                             ? button.m_ucValue != button.m_ucPrevValue
                             : button.m_bPressed != button.m_bPrevPressed;
        if (!ReportValue(system, *action, due, button.m_ucValue, button.m_ucPrevValue, true))
        {
            return false;
        }
    }
    return true;
}

bool NiInputGamePad::ReportStickActions(NiInputSystem* system)
{
    for (const NiActionPtr& action : *m_pkActions)
    {
        const int32_t axisIndex = StickAxis(action->m_uiControl);
        // A stick sets no bit in the modifier word, so no control bit is allowed for. The scaled
        // values are compared below, so movement inside the dead zone is no change.
        if (!IsPadStickSemantic(action->m_uiSemantic) || axisIndex < 0 ||
            !PassesActionTests(*action, action->m_uiPadModifiers, 0))
        {
            continue;
        }
        const Axis& axis = m_akAxes[axisIndex];
        if (!ReportValue(system, *action, axis.m_iValue != axis.m_iPrevValue, axis.m_iValue,
                         axis.m_iPrevValue, true))
        {
            return false;
        }
    }
    return true;
}
