#include "engine/particle/modifiers/NiPSysRotationModifier.h"

#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysRandom.h"

#include <cmath>

NI_IMPLEMENT_CLASS(NiPSysRotationModifier, NiPSysModifier);
NI_IMPLEMENT_STREAM_CREATE(NiPSysRotationModifier)

namespace {
constexpr float RotationPi = 3.14159265f;
constexpr float RotationTwoPi = 2.0f * RotationPi;
// An angle that has run this far is taken as a runaway and restarts at 0.
constexpr float RotationResetAngle = 10.0f * RotationPi;
} // namespace

void NiPSysRotationModifier::InitializeNewParticle(NiPSysData* data, uint16_t index)
{
    NiRotQuat* rotations = data->GetRotations();
    if (!rotations)
    {
        return;
    }
    NiPoint3 axis = m_kInitialAxis;
    if (m_bRandomInitialAxis)
    {
        const float z = std::cos(NiPSysRandom::Unit() * RotationPi);
        const float phi = NiPSysRandom::Unit() * RotationTwoPi;
        const float r = std::sqrt(1.0f - z * z);
        axis = NiPoint3(std::cos(phi) * r, std::sin(phi) * r, z);
    }
    data->GetParticleInfo()[index].m_kRotationAxis = axis;
    rotations[index].FromAngleAxis(0.0f, axis);
}

void NiPSysRotationModifier::Update(float time, NiPSysData* data)
{
    NiRotQuat* rotations = data->GetRotations();
    if (!rotations)
    {
        return;
    }
    const NiPSysParticleRecord* records = data->GetParticleInfo();
    for (uint16_t i = 0; i < data->GetActiveVertexCount(); ++i)
    {
        float angle = 0.0f;
        NiPoint3 axis;
        rotations[i].ToAngleAxis(angle, axis);
        angle += (time - records[i].m_fLastUpdate) * m_fRotationSpeed;
        if (angle > RotationResetAngle)
        {
            angle = 0.0f;
        }
        while (angle > RotationTwoPi)
        {
            angle -= RotationTwoPi;
        }
        rotations[i].FromAngleAxis(angle, records[i].m_kRotationAxis);
    }
}

NiObject* NiPSysRotationModifier::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiPSysRotationModifier;
    CopyFieldsTo(copy, context);
    copy->m_fRotationSpeed = m_fRotationSpeed;
    copy->m_bRandomInitialAxis = m_bRandomInitialAxis;
    copy->m_kInitialAxis = m_kInitialAxis;
    return copy;
}

void NiPSysRotationModifier::LoadBinary(NiSceneStream& stream)
{
    NiPSysModifier::LoadBinary(stream);
    m_fRotationSpeed = stream.ReadFloat();
    m_bRandomInitialAxis = stream.ReadBool();
    m_kInitialAxis.LoadBinary(stream);
}

void NiPSysRotationModifier::SaveBinary(NiSceneStream& stream)
{
    NiPSysModifier::SaveBinary(stream);
    stream.WriteFloat(m_fRotationSpeed);
    stream.WriteBool(m_bRandomInitialAxis);
    m_kInitialAxis.SaveBinary(stream);
}

bool NiPSysRotationModifier::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiPSysRotationModifier>(const_cast<NiObject*>(other));
    return NiPSysModifier::IsEqual(other) && typed && m_fRotationSpeed == typed->m_fRotationSpeed &&
           m_bRandomInitialAxis == typed->m_bRandomInitialAxis &&
           m_kInitialAxis == typed->m_kInitialAxis;
}

void NiPSysRotationModifier::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysModifier::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysRotationModifier"));
    strings.push_back(NiDebugString("Rotation Speed", m_fRotationSpeed));
    strings.push_back(NiDebugString("Random Initial Axis", m_bRandomInitialAxis));
    strings.push_back(NiDebugString("Initial Axis", m_kInitialAxis));
}
