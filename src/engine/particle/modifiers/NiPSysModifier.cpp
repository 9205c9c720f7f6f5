#include "engine/particle/modifiers/NiPSysModifier.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiParticleSystem.h"
#include "engine/system/NiText.h"

#include <cstring>

NI_IMPLEMENT_CLASS(NiPSysModifier, NiObject);

NiPSysModifier::NiPSysModifier(const char* name, uint32_t order)
    : m_pcName(NiStrdup(name)), m_uiOrder(order)
{
}

NiPSysModifier::~NiPSysModifier() = default;

void NiPSysModifier::InitializeNewParticle(NiPSysData*, uint16_t) {}

void NiPSysModifier::OnSystemReset() {}

void NiPSysModifier::SetActive(bool active)
{
    m_bActive = active;
}

void NiPSysModifier::SetName(const char* name)
{
    m_pcName = NiStrdup(name);
}

void NiPSysModifier::CopyFieldsTo(NiPSysModifier* destination, NiCloneContext& context) const
{
    NiObject::CopyFieldsTo(destination, context);
    destination->m_pcName = NiStrdup(m_pcName.get());
    destination->m_uiOrder = m_uiOrder;
    destination->m_bActive = m_bActive;
}

void NiPSysModifier::FinishCopy(NiCloneContext& context)
{
    NiObject::FinishCopy(context);
    NiObject* copy = nullptr;
    NiObject* targetCopy = nullptr;
    if (m_pkTarget && context.m_kCloneMap.GetAt(this, copy) &&
        context.m_kCloneMap.GetAt(m_pkTarget, targetCopy))
    {
        static_cast<NiPSysModifier*>(copy)->m_pkTarget = static_cast<NiParticleSystem*>(targetCopy);
    }
}

void NiPSysModifier::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    m_pcName = stream.ReadCString();
    m_uiOrder = stream.ReadU32();
    // The target comes from the system that links this modifier.
    stream.ReadObjectLink();
    m_bActive = stream.ReadBool();
}

void NiPSysModifier::LinkObjects(NiSceneStream& stream)
{
    NiObject::LinkObjects(stream);
    stream.LookupLinkedObject();
}

void NiPSysModifier::SaveBinary(NiSceneStream& stream)
{
    NiObject::SaveBinary(stream);
    stream.WriteCString(m_pcName.get());
    stream.WriteU32(m_uiOrder);
    stream.WriteLinkId(m_pkTarget);
    stream.WriteBool(m_bActive);
}

bool NiPSysModifier::IsEqual(const NiObject* other) const
{
    if (!NiObject::IsEqual(other))
    {
        return false;
    }
    const auto* modifier = static_cast<const NiPSysModifier*>(other);
    return m_pcName && modifier->m_pcName &&
           std::strcmp(m_pcName.get(), modifier->m_pcName.get()) == 0 &&
           m_uiOrder == modifier->m_uiOrder && m_bActive == modifier->m_bActive;
}

void NiPSysModifier::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysModifier"));
    strings.push_back(NiDebugString("Name", m_pcName.get()));
    strings.push_back(NiDebugString("Order", m_uiOrder));
    strings.push_back(NiDebugString("Active", m_bActive));
}
