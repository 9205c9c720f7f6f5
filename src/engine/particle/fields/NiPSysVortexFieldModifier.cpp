/*
 * Adds velocity at right angles both to the axis and to the line from the axis to the particle, so
 * particles are driven around it. The axis is turned with the field object on each update, and the
 * change scales with elapsed time.
 */
#include "engine/particle/fields/NiPSysVortexFieldModifier.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"

#include <cmath>

constexpr auto NiPSysVortexFieldModifier::Fields()
{
    return std::tuple{NiField(&Self::m_kDirection, "Direction")};
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysVortexFieldModifier, NiPSysFieldModifier);

NiPSysVortexFieldModifier::NiPSysVortexFieldModifier() = default;

void NiPSysVortexFieldModifier::Update(float time, NiPSysData* data)
{
    NiXform frame;
    if (!GetFieldFrame(*data, frame) || m_fMagnitude == 0.0f)
    {
        return;
    }
    NiPoint3 axis = frame.m_Rotate * m_kDirection;
    // A zero direction, which is the default, defines no axis to swirl around.
    if (axis.Unitize() == 0.0f)
    {
        return;
    }
    const bool everywhere = m_fAttenuation == 0.0f && !m_bUseMaxDistance;
    NiPSysParticleRecord* records = data->GetParticleInfo();
    const NiPoint3* positions = data->GetVertices();
    for (uint16_t i = 0; i < data->GetActiveVertexCount(); ++i)
    {
        NiPSysParticleRecord& record = records[i];
        const NiPoint3 offset = positions[i] - frame.m_Translate;
        float swirl = (time - record.m_fLastUpdate) * m_fMagnitude;
        if (!everywhere)
        {
            const float distanceSquared = offset.SqrLength();
            // A particle at the field object itself is skipped, since its zero distance would
            // become the divisor below.
            if (!InRange(distanceSquared) || distanceSquared == 0.0f)
            {
                continue;
            }
            if (m_fAttenuation != 0.0f)
            {
                // There is no floor of 1 here: at distance 0.5 with attenuation 2 the swirl is
                // divided by 0.25, so it grows fourfold.
                swirl /= std::pow(std::sqrt(distanceSquared), m_fAttenuation);
            }
        }
        const NiPoint3 across = offset - axis * (offset * axis);
        // For axis (0, 0, 1) and offset (2, 0, 5), across is (2, 0, 0) and around becomes (0, 2,
        // 0), then (0, 1, 0) once unitized, so distance from the axis does not scale the swirl.
        NiPoint3 around = axis.Cross(across);
        around.Unitize();
        record.m_kVelocity += around * swirl;
    }
}
