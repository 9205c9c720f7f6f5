/*
 * Adds the same directed pull to the velocity of each particle in range, scaled by the time since
 * its last update. SetDirection keeps a unit copy of the direction, which Update turns into
 * particle space.
 */
#include "engine/particle/fields/NiPSysGravityFieldModifier.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"

#include <algorithm>
#include <cmath>

constexpr auto NiPSysGravityFieldModifier::Fields()
{
    // Loading through the setter derives the unit direction too, which is the one Update reads.
    return std::tuple{NiAccessorField(&Self::GetDirection, &Self::SetDirection, "Direction")};
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysGravityFieldModifier, NiPSysFieldModifier);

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
    // Without a range limit or attenuation the distance cannot matter, so it is not computed.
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
                // Halving the exponent makes up for the squared distance and avoids a square root:
                // distance 3 with attenuation 2 gives pow(9, 1) = 9, a ninth of the pull. The
                // floor of 1 keeps the pull from growing close to the field object.
                pull /= std::max(1.0f, std::pow(distanceSquared, m_fAttenuation * 0.5f));
            }
        }
        record.m_kVelocity += axis * pull;
    }
}
