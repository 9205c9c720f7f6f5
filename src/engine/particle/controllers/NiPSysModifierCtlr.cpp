#include "engine/particle/controllers/NiPSysModifierCtlr.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/particle/NiPSysHelpers.h"
#include "engine/particle/NiParticleSystem.h"

#include <cstring>

NI_IMPLEMENT_CLASS(NiPSysModifierCtlr, NiSingleInterpController);

NiPSysModifierCtlr::~NiPSysModifierCtlr() = default;

void NiPSysModifierCtlr::SetModifierName(const char* name)
{
    m_pcModifierName.reset();
    if (name)
    {
        const size_t length = std::strlen(name) + 1;
        m_pcModifierName = std::make_unique<char[]>(length);
        std::memcpy(m_pcModifierName.get(), name, length);
    }
}

NiPSysModifier* NiPSysModifierCtlr::FindModifier(NiObjectNET* target) const
{
    auto* system = NiDynamicCast<NiParticleSystem>(target);
    return system && m_pcModifierName ? system->GetModifierByName(m_pcModifierName.get()) : nullptr;
}

bool NiPSysModifierCtlr::ModifierIsRequiredType(NiPSysModifier*) const
{
    return true;
}

void NiPSysModifierCtlr::SetTarget(NiObjectNET* target)
{
    m_pkModifier = nullptr;
    NiSingleInterpController::SetTarget(target);
    m_pkModifier = FindModifier(m_pkTarget);
}

bool NiPSysModifierCtlr::InterpTargetIsCorrectType(NiObjectNET* target) const
{
    NiPSysModifier* modifier = FindModifier(target);
    return modifier && ModifierIsRequiredType(modifier);
}

void NiPSysModifierCtlr::LoadBinary(NiSceneStream& stream)
{
    NiSingleInterpController::LoadBinary(stream);
    m_pcModifierName = stream.ReadCString();
}

void NiPSysModifierCtlr::AfterLinkObjects(NiSceneStream& stream)
{
    NiSingleInterpController::AfterLinkObjects(stream);
    m_pkModifier = FindModifier(m_pkTarget);
}

void NiPSysModifierCtlr::SaveBinary(NiSceneStream& stream)
{
    NiSingleInterpController::SaveBinary(stream);
    stream.WriteCString(m_pcModifierName.get());
}

bool NiPSysModifierCtlr::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiPSysModifierCtlr>(const_cast<NiObject*>(other));
    if (!NiSingleInterpController::IsEqual(other) || !typed ||
        !m_pcModifierName != !typed->m_pcModifierName)
    {
        return false;
    }
    return !m_pcModifierName ||
           std::strcmp(m_pcModifierName.get(), typed->m_pcModifierName.get()) == 0;
}

void NiPSysModifierCtlr::GetDebugStrings(NiDebugStrings& strings) const
{
    NiSingleInterpController::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysModifierCtlr"));
    strings.push_back(NiDebugString("Modifier Name", m_pcModifierName.get()));
}

void NiPSysModifierCtlr::CopyFieldsTo(NiPSysModifierCtlr* destination,
                                      NiCloneContext& context) const
{
    NiSingleInterpController::CopyFieldsTo(destination, context);
    destination->SetModifierName(m_pcModifierName.get());
}

void NiPSysModifierCtlr::FinishCopy(NiCloneContext& context)
{
    NiSingleInterpController::FinishCopy(context);
    auto* copy = NiCopyOf<NiPSysModifierCtlr>(context, this);
    if (copy && m_pkTarget && copy->m_pkTarget)
    {
        copy->m_pkModifier = NiClonedOrSame(context, m_pkModifier);
    }
}
