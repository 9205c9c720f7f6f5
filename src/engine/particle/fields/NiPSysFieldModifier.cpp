#include "engine/particle/fields/NiPSysFieldModifier.h"

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysHelpers.h"
#include "engine/particle/NiParticleSystem.h"

NI_IMPLEMENT_CLASS(NiPSysFieldModifier, NiPSysModifier);

void NiPSysFieldModifier::SetMaxDistance(float distance)
{
    m_fMaxDistance = distance;
    m_fMaxDistanceSqr = distance * distance;
}

bool NiPSysFieldModifier::GetFieldFrame(const NiPSysData& data, NiXform& frame) const
{
    if (data.GetActiveVertexCount() == 0 || !m_pkFieldObj || !m_pkTarget)
    {
        return false;
    }
    frame = NiPSysObjectFrame(*m_pkTarget, m_pkFieldObj);
    return true;
}

void NiPSysFieldModifier::CopyFieldsTo(NiPSysFieldModifier* destination,
                                       NiCloneContext& context) const
{
    NiPSysModifier::CopyFieldsTo(destination, context);
    destination->m_pkFieldObj = m_pkFieldObj;
    destination->m_fMagnitude = m_fMagnitude;
    destination->m_fAttenuation = m_fAttenuation;
    destination->m_bUseMaxDistance = m_bUseMaxDistance;
    destination->m_fMaxDistance = m_fMaxDistance;
    destination->m_fMaxDistanceSqr = m_fMaxDistanceSqr;
}

void NiPSysFieldModifier::FinishCopy(NiCloneContext& context)
{
    NiPSysModifier::FinishCopy(context);
    if (auto* copy = NiPSysCopyOf<NiPSysFieldModifier>(context, this))
    {
        copy->m_pkFieldObj = NiPSysClonedOrSame(context, m_pkFieldObj);
    }
}

void NiPSysFieldModifier::LoadBinary(NiSceneStream& stream)
{
    NiPSysModifier::LoadBinary(stream);
    stream.ReadObjectLink();
    m_fMagnitude = stream.ReadFloat();
    m_fAttenuation = stream.ReadFloat();
    m_bUseMaxDistance = stream.ReadBool();
    SetMaxDistance(stream.ReadFloat());
}

void NiPSysFieldModifier::LinkObjects(NiSceneStream& stream)
{
    NiPSysModifier::LinkObjects(stream);
    m_pkFieldObj = stream.LookupLinkedObjectAs<NiAVObject>();
}

void NiPSysFieldModifier::SaveBinary(NiSceneStream& stream)
{
    NiPSysModifier::SaveBinary(stream);
    stream.WriteLinkId(m_pkFieldObj);
    stream.WriteFloat(m_fMagnitude);
    stream.WriteFloat(m_fAttenuation);
    stream.WriteBool(m_bUseMaxDistance);
    stream.WriteFloat(m_fMaxDistance);
}

bool NiPSysFieldModifier::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiPSysFieldModifier>(const_cast<NiObject*>(other));
    return NiPSysModifier::IsEqual(other) && typed &&
           NiPSysSameObject(m_pkFieldObj, typed->m_pkFieldObj) &&
           m_fMagnitude == typed->m_fMagnitude && m_fAttenuation == typed->m_fAttenuation &&
           m_bUseMaxDistance == typed->m_bUseMaxDistance && m_fMaxDistance == typed->m_fMaxDistance;
}

void NiPSysFieldModifier::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysModifier::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysFieldModifier"));
    strings.push_back(NiPSysObjectDebugString("Field Object", m_pkFieldObj));
    strings.push_back(NiDebugString("Magnitude", m_fMagnitude));
    strings.push_back(NiDebugString("Attenuation", m_fAttenuation));
    strings.push_back(NiDebugString("Use Max Distance", m_bUseMaxDistance));
    strings.push_back(NiDebugString("Max Distance", m_fMaxDistance));
}
