/*
 * Accelerates particles away from a point, an axis or a plane. Update places the center and axis
 * in particle space, skips particles beyond reach, and combines the direction from
 * DirectionAndDistance with the strength from DecayFactor. The distance that weakens the push
 * depends on the symmetry.
 */
#include "engine/particle/modifiers/NiPSysBombModifier.h"

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysHelpers.h"
#include "engine/particle/NiParticleSystem.h"

#include <cmath>

namespace {
// Both name tables follow the order of their enums' values and must stay in step with them.
const char* const BombDecayNames[] = {"NONE", "LINEAR", "EXPONENTIAL"};
const char* const BombSymmetryNames[] = {"SPHERICAL", "CYLINDRICAL", "PLANAR"};
} // namespace

constexpr auto NiPSysBombModifier::Fields()
{
    return std::tuple{
        NiLinkField<NiPSysSceneObjectRule>(&Self::m_pkBombObj, "Bomb Object"),
        NiField(&Self::m_kBombAxis, "Bomb Axis"),
        NiField(&Self::m_fDecay, "Decay"),
        NiField(&Self::m_fDeltaV, "DeltaV"),
        NiEnumField(&Self::m_eDecayType, "Decay Type", BombDecayNames),
        NiEnumField(&Self::m_eSymmType, "Symmetry Type", BombSymmetryNames),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysBombModifier, NiPSysModifier);

void NiPSysBombModifier::DirectionAndDistance(const NiPoint3& offset, const NiPoint3& axis,
                                              NiPoint3& direction, float& distance) const
{
    direction = NiPoint3::ZERO;
    distance = 0.0f;
    if (m_eSymmType == SPHERICAL)
    {
        direction = offset;
        distance = direction.Unitize();
    }
    else if (m_eSymmType == CYLINDRICAL)
    {
        // Removing the part along the axis leaves the perpendicular from it: offset (3, 4, 5) with
        // axis (0, 0, 1) gives (3, 4, 0), so the distance is 5.
        direction = offset - axis * (offset * axis);
        distance = direction.Unitize();
    }
    else if (m_eSymmType == PLANAR)
    {
        const float side = offset * axis;
        // A particle exactly in the plane counts as on the axis side, so it is still pushed.
        direction = side >= 0.0f ? axis : -axis;
        distance = std::fabs(side);
    }
}

float NiPSysBombModifier::DecayFactor(float distance) const
{
    // With decay 10 and distance 4, LINEAR gives 0.6 and EXPONENTIAL about 0.67. An unknown type
    // gives 0 and so no push.
    switch (m_eDecayType)
    {
    case NONE:
        return 1.0f;
    case LINEAR:
        return (m_fDecay - distance) / m_fDecay;
    case EXPONENTIAL:
        return std::exp(-distance / m_fDecay);
    default:
        return 0.0f;
    }
}

void NiPSysBombModifier::Update(float time, NiPSysData* data)
{
    NiPoint3 center;
    NiPoint3 axis = m_kBombAxis;
    if (m_pkBombObj)
    {
        const NiXform frame = NiPSysObjectFrame(*m_pkTarget, m_pkBombObj);
        center = frame.m_Translate;
        axis = frame.m_Rotate * m_kBombAxis;
        axis.Unitize();
    }
    NiPSysParticleRecord* records = data->GetParticleInfo();
    const NiPoint3* positions = data->GetVertices();
    for (uint16_t i = 0; i < data->GetActiveVertexCount(); ++i)
    {
        NiPSysParticleRecord& record = records[i];
        // No time has passed for this particle; a negative interval would turn the push into a
        // pull.
        if (time <= record.m_fLastUpdate)
        {
            continue;
        }
        const NiPoint3 offset = positions[i] - center;
        // The cutoff measures straight to the center whatever the symmetry, so even an axis or
        // plane bomb reaches only a sphere of radius m_fDecay. Without decay the reach is
        // unlimited.
        if (m_eDecayType != NONE && offset.Length() > m_fDecay)
        {
            continue;
        }
        NiPoint3 direction;
        float distance = 0.0f;
        DirectionAndDistance(offset, axis, direction, distance);
        // m_fDeltaV acts as a rate: 10 at a decay factor of 0.6 over 0.1 time units adds 0.6 to
        // the velocity.
        const float push = DecayFactor(distance) * m_fDeltaV * (time - record.m_fLastUpdate);
        record.m_kVelocity += direction * push;
    }
}
