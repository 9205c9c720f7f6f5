/*
 * Adds to each particle's velocity a multiple of its offset from the field object, scaled by
 * magnitude and elapsed time. Range and attenuation are looked at only when they can change the
 * result.
 */
#include "engine/particle/fields/NiPSysRadialFieldModifier.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"

#include <algorithm>
#include <cmath>

constexpr auto NiPSysRadialFieldModifier::Fields()
{
    return std::tuple{NiField(&Self::m_fRadialType, "RadialType")};
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysRadialFieldModifier, NiPSysFieldModifier);

NiPSysRadialFieldModifier::NiPSysRadialFieldModifier() = default;

void NiPSysRadialFieldModifier::Update(float time, NiPSysData* data)
{
    NiXform frame;
    if (!GetFieldFrame(*data, frame) || m_fMagnitude == 0.0f)
    {
        return;
    }
    // A radial type of 0 would make the divisor max(1, 0) = 1, so attenuation alone then needs no
    // work.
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
                // Distance 4, attenuation 1 and radial type 0.5 give a divisor of 2. As the offset
                // below is not unitized, attenuation 1 with type 1 makes the push constant beyond
                // distance 1.
                push /= std::max(1.0f, std::pow(distance, m_fAttenuation) * m_fRadialType);
            }
        }
        record.m_kVelocity += offset * push;
    }
}
