/*
 * Fits a sphere around points, merges two spheres, carries one through a transform and streams it
 * as centre and radius. The fit takes two passes, since the radius can be measured just when the
 * centre is known.
 */
#include "engine/main/math/NiSphereBound.h"

#include "engine/main/math/NiXform.h"
#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>
#include <cmath>

void NiSphereBound::ComputeFromData(int32_t count, const NiPoint3* points)
{
    if (count <= 0 || !points)
    {
        m_kCenter = NiPoint3::ZERO;
        m_fRadius = 0.0f;
        return;
    }
    NiPoint3 low = points[0];
    NiPoint3 high = points[0];
    for (int32_t i = 1; i < count; ++i)
    {
        low = NiPoint3(std::min(low.x, points[i].x), std::min(low.y, points[i].y),
                       std::min(low.z, points[i].z));
        high = NiPoint3(std::max(high.x, points[i].x), std::max(high.y, points[i].y),
                        std::max(high.z, points[i].z));
    }
    m_kCenter = (low + high) * 0.5f;
    float largest = 0.0f;
    for (int32_t i = 0; i < count; ++i)
    {
        largest = std::max(largest, (points[i] - m_kCenter).SqrLength());
    }
    m_fRadius = std::sqrt(largest);
}

void NiSphereBound::Merge(const NiSphereBound& other)
{
    const NiPoint3 d = m_kCenter - other.m_kCenter;
    const float distanceSquared = d.SqrLength();
    const float dr = other.m_fRadius - m_fRadius;
    // The centres lie no farther apart than the radii differ, so one sphere contains the other and
    // the larger is kept.
    if (dr * dr >= distanceSquared)
    {
        if (dr >= 0.0f)
        {
            *this = other;
        }
        return;
    }
    const float distance = std::sqrt(distanceSquared);
    if (distance > 0.000001f)
    {
        // With centres at x = 0 and x = 10 and radii 1 and 3, dr is 2, the new centre is x = 6 and
        // the radius 7, which spans -1 to 13.
        m_kCenter = other.m_kCenter + d * ((distance - dr) / (2.0f * distance));
    }
    m_fRadius = (distance + m_fRadius + other.m_fRadius) * 0.5f;
}

void NiSphereBound::Transform(const NiSphereBound& bound, const NiXform& xform)
{
    m_kCenter = xform * bound.m_kCenter;
    m_fRadius = bound.m_fRadius * xform.m_fScale;
}

void NiSphereBound::LoadBinary(NiSceneStream& stream)
{
    stream.ReadPointAndFloat(m_kCenter, m_fRadius);
}

void NiSphereBound::SaveBinary(NiSceneStream& stream) const
{
    stream.WritePointAndFloat(m_kCenter, m_fRadius);
}
