#include "engine/particle/fields/NiPSysGravityFieldModifier.h"

#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysData.h"

#include <algorithm>
#include <cmath>

NI_IMPLEMENT_CLASS(NiPSysGravityFieldModifier, NiPSysFieldModifier);
NI_IMPLEMENT_STREAM_CREATE(NiPSysGravityFieldModifier)

NiPSysGravityFieldModifier::NiPSysGravityFieldModifier() = default;

void NiPSysGravityFieldModifier::SetDirection(const NiPoint3& direction)
{
    m_kDirection = direction;
    m_kUnitDirection = direction;
    m_kUnitDirection.Unitize();
}

void NiPSysGravityFieldModifier::Update(float time, NiPSysData* data)
{
    NiXform frame;
    if (!GetFieldFrame(*data, frame) || m_fMagnitude == 0.0f)
    {
        return;
    }
    NiPoint3 axis = frame.m_Rotate * m_kUnitDirection;
    axis.Unitize();
    NiPSysParticleRecord* records = data->GetParticleInfo();
    const NiPoint3* positions = data->GetVertices();
    const bool uniform = !m_bUseMaxDistance && m_fAttenuation == 0.0f;
    for (uint16_t i = 0; i < data->GetActiveVertexCount(); ++i)
    {
        NiPSysParticleRecord& record = records[i];
        float pull = (time - record.m_fLastUpdate) * m_fMagnitude;
        if (!uniform)
        {
            const float distanceSquared = (positions[i] - frame.m_Translate).SqrLength();
            if (!InRange(distanceSquared))
            {
                continue;
            }
            if (m_fAttenuation != 0.0f && distanceSquared != 0.0f)
            {
                pull /= std::max(1.0f, std::pow(distanceSquared, m_fAttenuation * 0.5f));
            }
        }
        record.m_kVelocity += axis * pull;
    }
}

NiObject* NiPSysGravityFieldModifier::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiPSysGravityFieldModifier;
    CopyFieldsTo(copy, context);
    copy->SetDirection(m_kDirection);
    return copy;
}

void NiPSysGravityFieldModifier::LoadBinary(NiSceneStream& stream)
{
    NiPSysFieldModifier::LoadBinary(stream);
    NiPoint3 direction;
    direction.LoadBinary(stream);
    SetDirection(direction);
}

void NiPSysGravityFieldModifier::SaveBinary(NiSceneStream& stream)
{
    NiPSysFieldModifier::SaveBinary(stream);
    m_kDirection.SaveBinary(stream);
}

bool NiPSysGravityFieldModifier::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiPSysGravityFieldModifier>(const_cast<NiObject*>(other));
    return NiPSysFieldModifier::IsEqual(other) && typed && m_kDirection == typed->m_kDirection;
}

void NiPSysGravityFieldModifier::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysFieldModifier::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysGravityFieldModifier"));
    strings.push_back(NiDebugString("Direction", m_kDirection));
}
