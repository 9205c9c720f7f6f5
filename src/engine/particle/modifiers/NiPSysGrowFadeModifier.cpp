#include "engine/particle/modifiers/NiPSysGrowFadeModifier.h"

#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysData.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(NiPSysGrowFadeModifier, NiPSysModifier);
NI_IMPLEMENT_STREAM_CREATE(NiPSysGrowFadeModifier)

namespace {
// A particle never shrinks to nothing: the renderer divides by its size.
constexpr float SmallestGrowFadeSize = 0.0001f;
} // namespace

void NiPSysGrowFadeModifier::Update(float, NiPSysData* data)
{
    float* sizes = data->GetSizes();
    if (!sizes)
    {
        return;
    }
    const NiPSysParticleRecord* records = data->GetParticleInfo();
    for (uint16_t i = 0; i < data->GetActiveVertexCount(); ++i)
    {
        const NiPSysParticleRecord& record = records[i];
        float grow = 1.0f;
        if (record.m_usGeneration == m_usGrowGeneration && record.m_fAge < m_fGrowTime)
        {
            grow = record.m_fAge / m_fGrowTime;
        }
        float fade = 1.0f;
        const float left = record.m_fLifeSpan - record.m_fAge;
        if (record.m_usGeneration == m_usFadeGeneration && left < m_fFadeTime)
        {
            fade = left / m_fFadeTime;
        }
        sizes[i] = std::max(std::min(grow, fade), SmallestGrowFadeSize);
    }
}

NiObject* NiPSysGrowFadeModifier::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiPSysGrowFadeModifier;
    CopyFieldsTo(copy, context);
    copy->m_fGrowTime = m_fGrowTime;
    copy->m_usGrowGeneration = m_usGrowGeneration;
    copy->m_fFadeTime = m_fFadeTime;
    copy->m_usFadeGeneration = m_usFadeGeneration;
    return copy;
}

void NiPSysGrowFadeModifier::LoadBinary(NiSceneStream& stream)
{
    NiPSysModifier::LoadBinary(stream);
    m_fGrowTime = stream.ReadFloat();
    m_usGrowGeneration = stream.ReadU16();
    m_fFadeTime = stream.ReadFloat();
    m_usFadeGeneration = stream.ReadU16();
}

void NiPSysGrowFadeModifier::SaveBinary(NiSceneStream& stream)
{
    NiPSysModifier::SaveBinary(stream);
    stream.WriteFloat(m_fGrowTime);
    stream.WriteU16(m_usGrowGeneration);
    stream.WriteFloat(m_fFadeTime);
    stream.WriteU16(m_usFadeGeneration);
}

bool NiPSysGrowFadeModifier::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiPSysGrowFadeModifier>(const_cast<NiObject*>(other));
    return NiPSysModifier::IsEqual(other) && typed && m_fGrowTime == typed->m_fGrowTime &&
           m_usGrowGeneration == typed->m_usGrowGeneration && m_fFadeTime == typed->m_fFadeTime &&
           m_usFadeGeneration == typed->m_usFadeGeneration;
}

void NiPSysGrowFadeModifier::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysModifier::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysGrowFadeModifier"));
    strings.push_back(NiDebugString("Grow Time", m_fGrowTime));
    strings.push_back(NiDebugString("Grow Generation", m_usGrowGeneration));
    strings.push_back(NiDebugString("Fade Time", m_fFadeTime));
    strings.push_back(NiDebugString("Fade Generation", m_usFadeGeneration));
}
