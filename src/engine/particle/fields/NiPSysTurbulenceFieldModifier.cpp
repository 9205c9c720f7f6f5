#include "engine/particle/fields/NiPSysTurbulenceFieldModifier.h"

#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysRandom.h"

#include <cfloat>

NI_IMPLEMENT_CLASS(NiPSysTurbulenceFieldModifier, NiPSysFieldModifier);
NI_IMPLEMENT_STREAM_CREATE(NiPSysTurbulenceFieldModifier)

namespace {
// Frequencies below this count as none: the period is then very long.
constexpr float SmallestTurbulenceFrequency = 0.0001f;
constexpr float LongestTurbulencePeriod = 10000.0f;
} // namespace

NiPSysTurbulenceFieldModifier::NiPSysTurbulenceFieldModifier() : m_fLastUpdateTime(-FLT_MAX)
{
    SetFrequency(0.0f);
}

void NiPSysTurbulenceFieldModifier::SetFrequency(float frequency)
{
    m_fFrequency = frequency;
    m_fFrequencyUpdatePeriod =
        frequency < SmallestTurbulenceFrequency ? LongestTurbulencePeriod : 1.0f / frequency;
}

void NiPSysTurbulenceFieldModifier::Update(float time, NiPSysData* data)
{
    NiXform frame;
    if (!GetFieldFrame(*data, frame))
    {
        return;
    }
    if (time >= m_fLastUpdateTime && time < m_fLastUpdateTime + m_fFrequencyUpdatePeriod)
    {
        return;
    }
    m_fLastUpdateTime = time;
    if (m_fMagnitude == 0.0f)
    {
        return;
    }
    NiPSysParticleRecord* records = data->GetParticleInfo();
    const NiPoint3* positions = data->GetVertices();
    for (uint16_t i = 0; i < data->GetActiveVertexCount(); ++i)
    {
        const NiPoint3 offset = positions[i] - frame.m_Translate;
        if (!InRange(offset.SqrLength()))
        {
            continue;
        }
        float strength = m_fMagnitude;
        if (m_fAttenuation != 0.0f)
        {
            strength /= offset.Length() * m_fAttenuation + 1.0f;
        }
        const float x = NiPSysRandom::Signed();
        const float y = NiPSysRandom::Signed();
        const float z = NiPSysRandom::Signed();
        records[i].m_kVelocity += NiPoint3(x, y, z) * strength;
    }
}

NiObject* NiPSysTurbulenceFieldModifier::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiPSysTurbulenceFieldModifier;
    CopyFieldsTo(copy, context);
    copy->SetFrequency(m_fFrequency);
    return copy;
}

void NiPSysTurbulenceFieldModifier::LoadBinary(NiSceneStream& stream)
{
    NiPSysFieldModifier::LoadBinary(stream);
    SetFrequency(stream.ReadFloat());
}

void NiPSysTurbulenceFieldModifier::SaveBinary(NiSceneStream& stream)
{
    NiPSysFieldModifier::SaveBinary(stream);
    stream.WriteFloat(m_fFrequency);
}

bool NiPSysTurbulenceFieldModifier::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiPSysTurbulenceFieldModifier>(const_cast<NiObject*>(other));
    return NiPSysFieldModifier::IsEqual(other) && typed && m_fFrequency == typed->m_fFrequency;
}

void NiPSysTurbulenceFieldModifier::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysFieldModifier::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysTurbulenceFieldModifier"));
    strings.push_back(NiDebugString("Frequency", m_fFrequency));
}
