/*
 * Rewrites the size of each active particle from its age and the life it has left, through one
 * ramp for growing and one for fading. The old size is never read, so sizes set elsewhere are lost
 * on each update.
 */
#include "engine/particle/modifiers/NiPSysGrowFadeModifier.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysPairField.h"

#include <algorithm>

namespace {
// A particle never shrinks to nothing: the renderer divides by its size.
constexpr float SmallestGrowFadeSize = 0.0001f;
} // namespace

constexpr auto NiPSysGrowFadeModifier::Fields()
{
    return std::tuple{
        NiPSysPairField(&Self::m_kGrow, "Grow Time", "Grow Generation"),
        NiPSysPairField(&Self::m_kFade, "Fade Time", "Fade Generation"),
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
        const float grow = m_kGrow.Scale(record.m_usGeneration, record.m_fAge);
        const float left = record.m_fLifeSpan - record.m_fAge;
        const float fade = m_kFade.Scale(record.m_usGeneration, left);
        // Where the ramps overlap the smaller wins: a grow of 0.8 and a fade of 0.3 give 0.3,
        // while 0 is raised to 0.0001.
        sizes[i] = std::max(std::min(grow, fade), SmallestGrowFadeSize);
    }
}
