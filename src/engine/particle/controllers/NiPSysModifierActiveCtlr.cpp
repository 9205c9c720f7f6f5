/*
 * Reads and writes the active flag of the modifier bound by NiPSysModifierCtlr, and adds no
 * streamed fields of its own.
 */
#include "engine/particle/controllers/NiPSysModifierActiveCtlr.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/modifiers/NiPSysModifier.h"

constexpr auto NiPSysModifierActiveCtlr::Fields()
{
    return std::tuple{};
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysModifierActiveCtlr, NiPSysModifierBoolCtlr);

void NiPSysModifierActiveCtlr::GetTargetValue(bool& value) const
{
    // With no modifier bound, the value reads as false.
    value = m_pkModifier && m_pkModifier->GetActive();
}

void NiPSysModifierActiveCtlr::SetTargetValue(bool value)
{
    if (m_pkModifier && m_pkModifier->GetActive() != value)
    {
        m_pkModifier->SetActive(value);
    }
}
