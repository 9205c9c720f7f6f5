#include "engine/particle/modifiers/NiPSysBombModifier.h"

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysHelpers.h"
#include "engine/particle/NiParticleSystem.h"

#include <cmath>

NI_IMPLEMENT_CLASS(NiPSysBombModifier, NiPSysModifier);
NI_IMPLEMENT_STREAM_CREATE(NiPSysBombModifier)

namespace {
const char* const BombDecayNames[] = {"NONE", "LINEAR", "EXPONENTIAL"};
const char* const BombSymmetryNames[] = {"SPHERICAL", "CYLINDRICAL", "PLANAR"};
} // namespace

void NiPSysBombModifier::DirectionAndDistance(const NiPoint3& offset, const NiPoint3& axis,
                                              NiPoint3& direction, float& distance) const
{
    direction = NiPoint3::ZERO;
    distance = 0.0f;
    if (m_eSymmType == SPHERICAL)
    {
        direction = offset;
        distance = direction.Unitize();
    }
    else if (m_eSymmType == CYLINDRICAL)
    {
        direction = offset - axis * (offset * axis);
        distance = direction.Unitize();
    }
    else if (m_eSymmType == PLANAR)
    {
        const float side = offset * axis;
        direction = side >= 0.0f ? axis : -axis;
        distance = std::fabs(side);
    }
}

float NiPSysBombModifier::DecayFactor(float distance) const
{
    switch (m_eDecayType)
    {
    case NONE:
        return 1.0f;
    case LINEAR:
        return (m_fDecay - distance) / m_fDecay;
    case EXPONENTIAL:
        return std::exp(-distance / m_fDecay);
    default:
        return 0.0f;
    }
}

void NiPSysBombModifier::Update(float time, NiPSysData* data)
{
    NiPoint3 center;
    NiPoint3 axis = m_kBombAxis;
    if (m_pkBombObj)
    {
        const NiXform frame = NiPSysObjectFrame(*m_pkTarget, m_pkBombObj);
        center = frame.m_Translate;
        axis = frame.m_Rotate * m_kBombAxis;
        axis.Unitize();
    }
    NiPSysParticleRecord* records = data->GetParticleInfo();
    const NiPoint3* positions = data->GetVertices();
    for (uint16_t i = 0; i < data->GetActiveVertexCount(); ++i)
    {
        NiPSysParticleRecord& record = records[i];
        if (time <= record.m_fLastUpdate)
        {
            continue;
        }
        const NiPoint3 offset = positions[i] - center;
        if (m_eDecayType != NONE && offset.Length() > m_fDecay)
        {
            continue;
        }
        NiPoint3 direction;
        float distance = 0.0f;
        DirectionAndDistance(offset, axis, direction, distance);
        const float push = DecayFactor(distance) * m_fDeltaV * (time - record.m_fLastUpdate);
        record.m_kVelocity += direction * push;
    }
}

NiObject* NiPSysBombModifier::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiPSysBombModifier;
    CopyFieldsTo(copy, context);
    copy->m_pkBombObj = m_pkBombObj;
    copy->m_kBombAxis = m_kBombAxis;
    copy->m_fDecay = m_fDecay;
    copy->m_fDeltaV = m_fDeltaV;
    copy->m_eDecayType = m_eDecayType;
    copy->m_eSymmType = m_eSymmType;
    return copy;
}

void NiPSysBombModifier::FinishCopy(NiCloneContext& context)
{
    NiPSysModifier::FinishCopy(context);
    if (auto* copy = NiPSysCopyOf<NiPSysBombModifier>(context, this))
    {
        copy->m_pkBombObj = NiPSysClonedOrSame(context, m_pkBombObj);
    }
}

void NiPSysBombModifier::LoadBinary(NiSceneStream& stream)
{
    NiPSysModifier::LoadBinary(stream);
    stream.ReadObjectLink();
    m_kBombAxis.LoadBinary(stream);
    m_fDecay = stream.ReadFloat();
    m_fDeltaV = stream.ReadFloat();
    m_eDecayType = stream.ReadS32();
    m_eSymmType = stream.ReadS32();
}

void NiPSysBombModifier::LinkObjects(NiSceneStream& stream)
{
    NiPSysModifier::LinkObjects(stream);
    m_pkBombObj = stream.LookupLinkedObjectAs<NiAVObject>();
}

void NiPSysBombModifier::SaveBinary(NiSceneStream& stream)
{
    NiPSysModifier::SaveBinary(stream);
    stream.WriteLinkId(m_pkBombObj);
    m_kBombAxis.SaveBinary(stream);
    stream.WriteFloat(m_fDecay);
    stream.WriteFloat(m_fDeltaV);
    stream.WriteS32(m_eDecayType);
    stream.WriteS32(m_eSymmType);
}

bool NiPSysBombModifier::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiPSysBombModifier>(const_cast<NiObject*>(other));
    return NiPSysModifier::IsEqual(other) && typed &&
           NiPSysSameObject(m_pkBombObj, typed->m_pkBombObj) && m_kBombAxis == typed->m_kBombAxis &&
           m_fDecay == typed->m_fDecay && m_fDeltaV == typed->m_fDeltaV &&
           m_eDecayType == typed->m_eDecayType && m_eSymmType == typed->m_eSymmType;
}

void NiPSysBombModifier::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysModifier::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysBombModifier"));
    strings.push_back(NiPSysObjectDebugString("Bomb Object", m_pkBombObj));
    strings.push_back(NiDebugString("Bomb Axis", m_kBombAxis));
    strings.push_back(NiDebugString("Decay", m_fDecay));
    strings.push_back(NiDebugString("DeltaV", m_fDeltaV));
    strings.push_back(NiPSysEnumDebugString("Decay Type", m_eDecayType, BombDecayNames, 3));
    strings.push_back(NiPSysEnumDebugString("Symmetry Type", m_eSymmType, BombSymmetryNames, 3));
}
