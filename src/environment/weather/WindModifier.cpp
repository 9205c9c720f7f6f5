/*
 * Steers particles horizontally with the wind by turning each velocity towards the wind direction
 * and rescaling it, while the vertical speed stays as it was.
 */
#include "environment/weather/WindModifier.h"

#include "engine/particle/NiPSysData.h"

#include <cmath>

namespace {
constexpr float kShortestVelocity = 0.000001f;
}

void WindModifier::Update(float time, NiPSysData* data)
{
    const float step = time - m_fLastTime;
    // The time is stored even when there are no particles, so the next step does not include the
    // skipped period.
    m_fLastTime = time;
    NiPSysParticleRecord* records = data ? data->GetParticleInfo() : nullptr;
    if (!records)
    {
        return;
    }
    const NiPoint3 push =
        NiPoint3(std::cos(m_fWindAngle), -std::sin(m_fWindAngle), 0.0f) * (m_fWindStrength * step);
    const uint16_t count = data->GetActiveVertexCount();
    for (uint16_t i = 0; i < count; ++i)
    {
        NiPoint3& velocity = records[i].m_kVelocity;
        const NiPoint3 pushed = velocity + push;
        const float length = pushed.Length();
        if (length > kShortestVelocity)
        {
            // The length includes the vertical part, so fast-falling particles drift less. A
            // pushed velocity of (30, 0, -40) has length 50, and a wind strength of 100 gives x =
            // 60.
            velocity.x = pushed.x / length * m_fWindStrength;
            velocity.y = pushed.y / length * m_fWindStrength;
        }
        else
        {
            velocity.x = 0.0f;
            velocity.y = 0.0f;
        }
    }
}
