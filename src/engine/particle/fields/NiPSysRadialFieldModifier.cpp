#include "engine/particle/fields/NiPSysRadialFieldModifier.h"

#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysData.h"

#include <algorithm>
#include <cmath>

NI_IMPLEMENT_CLASS(NiPSysRadialFieldModifier, NiPSysFieldModifier);
NI_IMPLEMENT_STREAM_CREATE(NiPSysRadialFieldModifier)

NiPSysRadialFieldModifier::NiPSysRadialFieldModifier() = default;

void NiPSysRadialFieldModifier::Update(float time, NiPSysData* data)
{
    NiXform frame;
    if (!GetFieldFrame(*data, frame) || m_fMagnitude == 0.0f)
    {
        return;
    }
    const bool attenuated = m_bUseMaxDistance || (m_fAttenuation != 0.0f && m_fRadialType != 0.0f);
    NiPSysParticleRecord* records = data->GetParticleInfo();
    const NiPoint3* positions = data->GetVertices();
    for (uint16_t i = 0; i < data->GetActiveVertexCount(); ++i)
    {
        NiPSysParticleRecord& record = records[i];
        const NiPoint3 offset = positions[i] - frame.m_Translate;
        float push = (time - record.m_fLastUpdate) * m_fMagnitude;
        if (attenuated)
        {
            if (!InRange(offset.SqrLength()))
            {
                continue;
            }
            const float distance = offset.Length();
            if (m_fAttenuation != 0.0f && distance != 0.0f)
            {
                push /= std::max(1.0f, std::pow(distance, m_fAttenuation) * m_fRadialType);
            }
        }
        record.m_kVelocity += offset * push;
    }
}

NiObject* NiPSysRadialFieldModifier::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiPSysRadialFieldModifier;
    CopyFieldsTo(copy, context);
    copy->m_fRadialType = m_fRadialType;
    return copy;
}

void NiPSysRadialFieldModifier::LoadBinary(NiSceneStream& stream)
{
    NiPSysFieldModifier::LoadBinary(stream);
    m_fRadialType = stream.ReadFloat();
}

void NiPSysRadialFieldModifier::SaveBinary(NiSceneStream& stream)
{
    NiPSysFieldModifier::SaveBinary(stream);
    stream.WriteFloat(m_fRadialType);
}

bool NiPSysRadialFieldModifier::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiPSysRadialFieldModifier>(const_cast<NiObject*>(other));
    return NiPSysFieldModifier::IsEqual(other) && typed && m_fRadialType == typed->m_fRadialType;
}

void NiPSysRadialFieldModifier::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysFieldModifier::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysRadialFieldModifier"));
    strings.push_back(NiDebugString("RadialType", m_fRadialType));
}
