/*
 * Finds the switch for an option and reads or sets it, leaving options without a switch to the
 * base class.
 */
#include "environment/SwitchOptionTargets.h"

#include <algorithm>

const OptionSwitch* SwitchOptionTargets::Find(OptionTarget target) const
{
    // The first match wins, so a second switch for the same target would not be reached.
    const auto found = std::ranges::find(m_kSwitches, target, &OptionSwitch::target);
    return found != m_kSwitches.end() ? &*found : nullptr;
}

bool SwitchOptionTargets::Set(OptionTarget target, double value)
{
    const OptionSwitch* option = Find(target);
    if (!option)
    {
        return ForwardingOptionTargets::Set(target, value);
    }
    // Negative and fractional values switch on too.
    option->set(value != 0.0);
    return true;
}

double SwitchOptionTargets::Get(OptionTarget target) const
{
    const OptionSwitch* option = Find(target);
    if (!option)
    {
        return ForwardingOptionTargets::Get(target);
    }
    return option->get() ? 1.0 : 0.0;
}
