#include "engine/particle/modifiers/NiPSysGravityModifier.h"

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysHelpers.h"
#include "engine/particle/NiPSysRandom.h"
#include "engine/particle/NiParticleSystem.h"

#include <cmath>

NI_IMPLEMENT_CLASS(NiPSysGravityModifier, NiPSysModifier);
NI_IMPLEMENT_STREAM_CREATE(NiPSysGravityModifier)

namespace {
// The strength is in units of 1.6 per second squared.
constexpr float GravityStrengthScale = 1.6f;
constexpr float GravityTurbulenceScale = 500.0f;
const char* const ForceTypeNames[] = {"FORCE_PLANAR", "FORCE_SPHERICAL"};
} // namespace

void NiPSysGravityModifier::Update(float time, NiPSysData* data)
{
    if (data->GetActiveVertexCount() == 0 || !m_pkGravityObj)
    {
        return;
    }
    const NiXform frame = NiPSysObjectFrame(*m_pkTarget, m_pkGravityObj);
    const NiPoint3 position = frame.m_Translate;
    NiPoint3 axis = frame.m_Rotate * m_kGravityAxis;
    axis.Unitize();
    const float strength = m_fStrength * GravityStrengthScale;
    const float turbulence = m_fTurbulence * m_fScale * GravityTurbulenceScale;

    NiPSysParticleRecord* records = data->GetParticleInfo();
    const NiPoint3* positions = data->GetVertices();
    for (uint16_t i = 0; i < data->GetActiveVertexCount(); ++i)
    {
        NiPoint3 force;
        if (m_eForceType == FORCE_PLANAR)
        {
            force = axis * strength;
            if (m_fDecay != 0.0f)
            {
                const float distance = (position - positions[i]) * axis;
                force *= std::exp(-std::fabs(distance) * m_fDecay);
            }
        }
        else if (m_eForceType == FORCE_SPHERICAL)
        {
            const NiPoint3 towards = position - positions[i];
            const float distance = towards.Length();
            if (distance != 0.0f)
            {
                force = towards * (strength / distance);
                if (m_fDecay != 0.0f)
                {
                    force *= std::exp(-distance * m_fDecay);
                }
            }
        }
        if (m_fTurbulence != 0.0f)
        {
            const float x = NiPSysRandom::Signed() * turbulence;
            const float y = NiPSysRandom::Signed() * turbulence;
            const float z = NiPSysRandom::Signed() * turbulence;
            force += NiPoint3(x, y, z);
        }
        records[i].m_kVelocity += force * (time - records[i].m_fLastUpdate);
    }
}

NiObject* NiPSysGravityModifier::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiPSysGravityModifier;
    CopyFieldsTo(copy, context);
    copy->m_pkGravityObj = m_pkGravityObj;
    copy->m_kGravityAxis = m_kGravityAxis;
    copy->m_fDecay = m_fDecay;
    copy->m_fStrength = m_fStrength;
    copy->m_eForceType = m_eForceType;
    copy->m_fTurbulence = m_fTurbulence;
    copy->m_fScale = m_fScale;
    return copy;
}

void NiPSysGravityModifier::FinishCopy(NiCloneContext& context)
{
    NiPSysModifier::FinishCopy(context);
    if (auto* copy = NiPSysCopyOf<NiPSysGravityModifier>(context, this))
    {
        copy->m_pkGravityObj = NiPSysClonedOrSame(context, m_pkGravityObj);
    }
}

void NiPSysGravityModifier::LoadBinary(NiSceneStream& stream)
{
    NiPSysModifier::LoadBinary(stream);
    stream.ReadObjectLink();
    m_kGravityAxis.LoadBinary(stream);
    m_fDecay = stream.ReadFloat();
    m_fStrength = stream.ReadFloat();
    m_eForceType = stream.ReadS32();
    if (stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 0, 1, 14))
    {
        m_fTurbulence = stream.ReadFloat();
        m_fScale = stream.ReadFloat();
    }
}

void NiPSysGravityModifier::LinkObjects(NiSceneStream& stream)
{
    NiPSysModifier::LinkObjects(stream);
    m_pkGravityObj = stream.LookupLinkedObjectAs<NiAVObject>();
}

void NiPSysGravityModifier::SaveBinary(NiSceneStream& stream)
{
    NiPSysModifier::SaveBinary(stream);
    stream.WriteLinkId(m_pkGravityObj);
    m_kGravityAxis.SaveBinary(stream);
    stream.WriteFloat(m_fDecay);
    stream.WriteFloat(m_fStrength);
    stream.WriteS32(m_eForceType);
    stream.WriteFloat(m_fTurbulence);
    stream.WriteFloat(m_fScale);
}

bool NiPSysGravityModifier::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiPSysGravityModifier>(const_cast<NiObject*>(other));
    return NiPSysModifier::IsEqual(other) && typed &&
           NiPSysSameObject(m_pkGravityObj, typed->m_pkGravityObj) &&
           m_kGravityAxis == typed->m_kGravityAxis && m_fDecay == typed->m_fDecay &&
           m_fStrength == typed->m_fStrength && m_eForceType == typed->m_eForceType &&
           m_fTurbulence == typed->m_fTurbulence && m_fScale == typed->m_fScale;
}

void NiPSysGravityModifier::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysModifier::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysGravityModifier"));
    strings.push_back(NiPSysObjectDebugString("Gravity Object", m_pkGravityObj));
    strings.push_back(NiDebugString("Gravity Axis", m_kGravityAxis));
    strings.push_back(NiDebugString("Decay", m_fDecay));
    strings.push_back(NiDebugString("Strength", m_fStrength));
    strings.push_back(NiPSysEnumDebugString("Force Type", m_eForceType, ForceTypeNames, 2));
    strings.push_back(NiDebugString("Turbulence", m_fTurbulence));
    strings.push_back(NiDebugString("TurbulenceScale", m_fScale));
}
