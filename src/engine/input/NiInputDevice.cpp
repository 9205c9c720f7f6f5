/*
 * Holds what input devices share: button and axis history, the in-use mark on the description, the
 * list of mapped actions and the rules for reporting them. UpdateMappedDevice runs the device's
 * own update first and then ReportMappedActions, whose overrides filter each action with
 * PassesActionTests and hand its values to ReportValue. The reports depend on previous values, so
 * history must be kept before new values are written.
 */
#include "engine/input/NiInputDevice.h"

#include "engine/input/NiInputErrors.h"
#include "engine/input/NiInputSystem.h"

// Devices head a tree of their own in the class table.
const NiClassRecord NiInputDevice::ms_kClassRecord("NiInputDevice", nullptr);

// Leaves the modifiers alone; Record moves those itself.
void NiInputDevice::Button::KeepPrevious()
{
    m_ucPrevValue = m_ucValue;
    m_bPrevPressed = m_bPressed;
}

void NiInputDevice::Button::Record(uint8_t value, uint32_t modifiers)
{
    KeepPrevious();
    m_uiPrevModifiers = m_uiModifiers;
    m_uiModifiers = modifiers;
    m_ucValue = value;
}

void NiInputDevice::Axis::KeepPrevious()
{
    m_iPrevRawValue = m_iRawValue;
    m_iPrevValue = m_iValue;
}

void NiInputDevice::KeepPrevious(std::span<Button> buttons, std::span<Axis> axes)
{
    for (Button& button : buttons)
    {
        button.KeepPrevious();
    }
    for (Axis& axis : axes)
    {
        axis.KeepPrevious();
    }
}

NiInputDevice::NiInputDevice(NiInputDeviceDesc* desc) : m_spDesc(desc)
{
    if (m_spDesc)
    {
        // This is a flag and not a count, so it describes one device per description at a time.
        m_spDesc->SetInUse(true);
    }
}

NiInputDevice::~NiInputDevice()
{
    if (m_spDesc)
    {
        m_spDesc->SetInUse(false);
    }
}

uint32_t NiInputDevice::UpdateMappedDevice(NiInputSystem* system)
{
    const uint32_t result = UpdateDevice();
    // A failed update reports nothing. The test for a missing list also lets the overrides of
    // ReportMappedActions dereference m_pkActions unchecked.
    if (result != 0 || !m_pkActions || m_pkActions->empty())
    {
        return result;
    }
    return ReportMappedActions(system) ? 0 : SetLastError(NIIERR_MAPPEDUPDATE);
}

bool NiInputDevice::IsControlMapped(uint32_t, uint32_t, bool, uint32_t, bool, int32_t,
                                    int32_t) const
{
    return false;
}

uint32_t NiInputDevice::AddMapping(NiAction* action)
{
    if (!m_pkActions)
    {
        m_pkActions = std::make_unique<std::vector<NiActionPtr>>();
    }
    m_pkActions->emplace_back(action);
    return 0;
}

uint32_t NiInputDevice::RemoveAllMappings()
{
    if (!m_pkActions)
    {
        return SetLastError(NIIERR_INVALIDPARAMS);
    }
    // The list is emptied but not freed, so a second call succeeds, while a call before the first
    // AddMapping is an error.
    m_pkActions->clear();
    return 0;
}

bool NiInputDevice::PassesActionTests(const NiAction& action, uint32_t actionModifiers,
                                      uint32_t controlBit) const
{
    if ((action.m_uiFlags & NiAction::DEVICE_SPECIFIC) && m_spDesc &&
        action.m_uiDeviceId != m_spDesc->GetDeviceId())
    {
        return false;
    }
    if (action.m_uiFlags & NiAction::USE_MODIFIERS)
    {
        // The modifier word must match exactly, except that a control which is itself a modifier
        // may add its own bit. With left shift (64) required on the left control key (bit 1), both
        // 64 and 65 pass, but 66 does not.
        return m_uiModifiers == actionModifiers || m_uiModifiers == (actionModifiers | controlBit);
    }
    return true;
}

// True also covers the case where there was nothing to report. Continuous actions report in every
// update, the others only on a change.
bool NiInputDevice::ReportValue(NiInputSystem* system, const NiAction& action, bool due,
                                int32_t value, int32_t previous, bool rangeApplies)
{
    const bool continuous = (action.m_uiFlags & NiAction::CONTINUOUS) != 0;
    uint32_t reported = 0;
    if (rangeApplies && (action.m_uiFlags & NiAction::RANGE))
    {
        const auto inRange = [&action](int32_t v) {
            return v >= action.m_iRangeLow && v <= action.m_iRangeHigh;
        };
        // Only crossing a bound counts here, and due is ignored. With a range of 10 to 20, going
        // from 5 to 15 reports 1, 15 to 18 reports nothing, and 18 to 25 reports 0.
        if (!continuous && inRange(value) == inRange(previous))
        {
            return true;
        }
        reported = inRange(value) ? 1 : 0;
    }
    else
    {
        if (!continuous && !due)
        {
            return true;
        }
        reported = (action.m_uiFlags & NiAction::RETURN_BOOLEAN) ? (value != 0 ? 1 : 0)
                                                                 : static_cast<uint32_t>(value);
    }
    return system->ReportAction(this, action.m_uiAppData, nullptr, reported, action.m_pvContext);
}

bool NiInputDevice::IsGroupMapped(uint32_t control, uint32_t semantic, bool useModifiers,
                                  uint32_t modifiers, bool compareModifiers) const
{
    if (!m_pkActions)
    {
        return false;
    }
    for (const NiActionPtr& mapped : *m_pkActions)
    {
        if (!MapsInGroup(*mapped, control, semantic))
        {
            continue;
        }
        if (!compareModifiers)
        {
            return true;
        }
        const bool mappedUses = (mapped->m_uiFlags & NiAction::USE_MODIFIERS) != 0;
        // Two mappings without modifiers conflict whatever their masks hold; one with and one
        // without do not.
        if (mappedUses == useModifiers &&
            (!useModifiers || mapped->m_uiMouseModifiers == modifiers))
        {
            return true;
        }
    }
    return false;
}
