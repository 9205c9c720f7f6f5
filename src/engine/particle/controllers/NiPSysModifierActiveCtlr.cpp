#include "engine/particle/controllers/NiPSysModifierActiveCtlr.h"

#include "engine/particle/modifiers/NiPSysModifier.h"

NI_IMPLEMENT_CLASS(NiPSysModifierActiveCtlr, NiPSysModifierBoolCtlr);
NI_IMPLEMENT_STREAM_CREATE(NiPSysModifierActiveCtlr)

void NiPSysModifierActiveCtlr::GetTargetBoolValue(bool& value) const
{
    value = m_pkModifier && m_pkModifier->GetActive();
}

void NiPSysModifierActiveCtlr::SetTargetBoolValue(bool value)
{
    if (m_pkModifier && m_pkModifier->GetActive() != value)
    {
        m_pkModifier->SetActive(value);
    }
}

NiObject* NiPSysModifierActiveCtlr::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiPSysModifierActiveCtlr;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiPSysModifierActiveCtlr::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysModifierBoolCtlr::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysModifierActiveCtlr"));
}
