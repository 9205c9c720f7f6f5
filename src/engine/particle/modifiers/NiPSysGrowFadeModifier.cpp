#include "engine/particle/modifiers/NiPSysGrowFadeModifier.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"

#include <algorithm>

namespace {
// A particle never shrinks to nothing: the renderer divides by its size.
constexpr float SmallestGrowFadeSize = 0.0001f;
} // namespace

constexpr auto NiPSysGrowFadeModifier::Fields()
{
    return std::tuple{
        NiField(&Self::m_fGrowTime, "Grow Time"),
        NiField(&Self::m_usGrowGeneration, "Grow Generation"),
        NiField(&Self::m_fFadeTime, "Fade Time"),
        NiField(&Self::m_usFadeGeneration, "Fade Generation"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysGrowFadeModifier, NiPSysModifier);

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
