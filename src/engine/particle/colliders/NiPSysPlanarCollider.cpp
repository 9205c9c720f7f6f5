/*
 * Finds where a particle's straight path meets a bounded plane and turns its velocity there.
 * UpdateColliderTransform derives the normal, the plane constant and the squared half sides in the
 * particle system's space, and has to run before the other methods, which read them. FindCollision
 * tests one particle against the plane and then the rectangle, and hands what it found on to the
 * rest of the chain. ResolveCollision changes the velocity of a particle that was hit.
 */
#include "engine/particle/colliders/NiPSysPlanarCollider.h"

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysHelpers.h"
#include "engine/particle/NiPSysPairField.h"
#include "engine/particle/NiParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace {
// Particles this close to the plane lie on it.
constexpr float PlaneTolerance = 0.001f;
// A crossing point rounded to the far side is moved back by this fraction
// of its largest coordinate.
const float PlaneNudge = std::ldexp(1.0f, -21);
} // namespace

constexpr auto NiPSysPlanarCollider::Fields()
{
    return std::tuple{
        NiLinkField<NiPSysSceneObjectRule>(&Self::m_pkColliderObj, "").StreamOnly(),
        NiPSysPairField(&Self::m_kExtent, "Width", "Height"),
        NiField(&Self::m_kXAxis, "X-Axis"),
        NiField(&Self::m_kYAxis, "Y-Axis"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysPlanarCollider, NiPSysCollider);

void NiPSysPlanarCollider::UpdateColliderTransform()
{
    NiParticleSystem* system = GetSystem();
    const bool unset = m_kNormal == NiPoint3::ZERO;
    const bool moved =
        m_pkColliderObj && (m_pkColliderObj->GetWorldTransform() != m_kLastColliderTransform ||
                            (system && system->GetWorldTransform() != m_kLastSystemTransform));
    // The derived values depend on both world transforms, so a change in either one redoes them.
    if (unset || moved)
    {
        m_kNormal = m_kXAxis.UnitCross(m_kYAxis);
        float scale = 1.0f;
        m_kOrigin = NiPoint3::ZERO;
        m_kRotation = NiRotMatrix::IDENTITY;
        if (m_pkColliderObj)
        {
            const NiXform frame = system ? NiPSysObjectFrame(*system, m_pkColliderObj)
                                         : m_pkColliderObj->GetWorldTransform();
            m_kOrigin = frame.m_Translate;
            m_kRotation = frame.m_Rotate;
            m_kNormal = m_kRotation * m_kNormal;
            m_kNormal.Unitize();
            scale = frame.m_fScale;
            m_kLastColliderTransform = m_pkColliderObj->GetWorldTransform();
            if (system)
            {
                m_kLastSystemTransform = system->GetWorldTransform();
            }
        }
        m_kHalfExtentSq = m_kExtent.HalfSquared(scale);
        // A point on the plane gives this same product with the normal. Because the normal has
        // unit length, the difference for another point is its signed distance.
        m_fConstant = m_kNormal * m_kOrigin;
    }
    if (m_spNext)
    {
        m_spNext->UpdateColliderTransform();
    }
}

// Dividing by the axis's squared length lets the axes have lengths other than 1. With width 4 at
// scale 1 the limit is 4; an axis (2, 0, 0) and an offset of 1.5 along it give 3 * 3 / 4 = 2.25,
// which is inside. A point exactly on the edge is outside.
bool NiPSysPlanarCollider::InRectangle(const NiPoint3& point) const
{
    const NiPoint3 offset = point - m_kOrigin;
    const NiPoint3 x = m_kRotation * m_kXAxis;
    const NiPoint3 y = m_kRotation * m_kYAxis;
    const float alongX = offset * x;
    const float alongY = offset * y;
    return alongX * alongX / x.SqrLength() < m_kHalfExtentSq.m_fWidth &&
           alongY * alongY / y.SqrLength() < m_kHalfExtentSq.m_fHeight;
}

NiPSysCollider* NiPSysPlanarCollider::FindCollision(float previousTime, float& collisionTime,
                                                    NiPSysData* data, uint16_t index)
{
    const NiPoint3& position = data->GetVertices()[index];
    const NiPoint3& velocity = data->GetParticleInfo()[index].m_kVelocity;
    const float side = m_kNormal * position - m_fConstant;
    bool found = false;
    if (std::fabs(side) < PlaneTolerance)
    {
        if (InRectangle(position))
        {
            // No collision can come before previousTime, so the rest of the chain is not asked.
            collisionTime = previousTime;
            Record(position, previousTime);
            return this;
        }
    }
    else
    {
        const float approach = m_kNormal * velocity;
        // collisionTime comes in as the end of the stretch to test and goes out as the time of the
        // hit.
        float after = side + approach * (collisionTime - previousTime);
        if (std::fabs(after) < PlaneTolerance)
        {
            // A path that ends on the plane counts as not crossing it, since the product below is
            // then zero.
            after = 0.0f;
        }
        if (side * after < 0.0f)
        {
            // Opposite signs mean approach is not zero here. From side 2 at approach -4 the plane
            // is reached after 0.5.
            const float t = -side / approach;
            NiPoint3 crossing = position + velocity * t;
            if ((m_kNormal * crossing - m_fConstant) * side < 0.0f)
            {
                const float largest =
                    std::max({std::fabs(crossing.x), std::fabs(crossing.y), std::fabs(crossing.z)});
                crossing +=
                    m_kNormal * (side > 0.0f ? largest * PlaneNudge : -largest * PlaneNudge);
            }
            if (InRectangle(crossing))
            {
                collisionTime = previousTime + t;
                Record(crossing, collisionTime);
                found = true;
            }
        }
    }
    return AskNext(found, previousTime, collisionTime, data, index);
}

void NiPSysPlanarCollider::ResolveCollision(float time, NiPSysData* data, uint16_t index)
{
    NiPoint3& velocity = data->GetParticleInfo()[index].m_kVelocity;
    const float normalSpeed = m_kNormal * velocity;
    if (m_fCollisionTime == time && normalSpeed < PlaneTolerance)
    {
        // No time is left to bounce in: the particle slides along the plane.
        velocity += m_kNormal * -normalSpeed;
    }
    else
    {
        // The bounce factor scales the whole velocity, not just the part along the normal: (3, 0,
        // -4) on normal (0, 0, 1) with bounce 0.5 becomes (1.5, 0, 2).
        velocity = (velocity + m_kNormal * (-2.0f * normalSpeed)) * m_fBounce;
    }
    NiPSysCollider::ResolveCollision(time, data, index);
}
