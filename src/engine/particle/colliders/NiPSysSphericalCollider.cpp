/*
 * Collides particles with a sphere by solving for the time at which a straight path meets its
 * surface. UpdateColliderTransform places the centre and the scaled radius in the particle
 * system's space and has to run first. FindCollision looks for an entry from outside or an exit
 * from inside, and ResolveCollision mirrors the velocity at the point that was recorded.
 */
#include "engine/particle/colliders/NiPSysSphericalCollider.h"

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysHelpers.h"
#include "engine/particle/NiParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace {
// Particles this close to the surface are neither inside nor outside.
constexpr float SphereTolerance = 0.001f;
} // namespace

constexpr auto NiPSysSphericalCollider::Fields()
{
    return std::tuple{
        NiLinkField<NiPSysSceneObjectRule>(&Self::m_pkColliderObj, "").StreamOnly(),
        NiField(&Self::m_fRadius, "Radius").Since(NiSceneStream::GetVersion(10, 0, 1, 19)),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysSphericalCollider, NiPSysCollider);

void NiPSysSphericalCollider::UpdateColliderTransform()
{
    NiParticleSystem* system = GetSystem();
    const NiXform collider = m_pkColliderObj ? m_pkColliderObj->GetWorldTransform() : NiXform();
    const NiXform world = system ? system->GetWorldTransform() : NiXform();
    // The flag forces the first derivation even when the current transforms equal the default ones
    // held in the members.
    if (!m_bTransformKnown || collider != m_kLastColliderTransform ||
        world != m_kLastSystemTransform)
    {
        // Without a collider object the sphere sits at the particle space's
        // origin.
        NiXform frame;
        if (m_pkColliderObj)
        {
            frame = system ? NiPSysObjectFrame(*system, m_pkColliderObj) : collider;
        }
        m_kCenter = frame.m_Translate;
        m_fScaledRadius = frame.m_fScale * m_fRadius;
        m_fRadiusSq = m_fScaledRadius * m_fScaledRadius;
        m_kLastColliderTransform = collider;
        m_kLastSystemTransform = world;
        m_bTransformKnown = true;
    }
    if (m_spNext)
    {
        m_spNext->UpdateColliderTransform();
    }
}

NiPSysCollider* NiPSysSphericalCollider::FindCollision(float previousTime, float& collisionTime,
                                                       NiPSysData* data, uint16_t index)
{
    const NiPoint3& position = data->GetVertices()[index];
    const NiPoint3& velocity = data->GetParticleInfo()[index].m_kVelocity;
    const NiPoint3 offset = position - m_kCenter;
    // Comparing squared lengths saves a square root, so the tolerance below applies to a
    // difference of squares and not to a distance.
    const float outside = offset.SqrLength() - m_fRadiusSq;
    const bool isInside = -outside > SphereTolerance;
    const bool isOutside = outside > SphereTolerance;
    const float speedSq = velocity.SqrLength();
    bool found = false;
    // A particle within the tolerance band is not tested against this sphere, and the speed check
    // keeps the divisions below from dividing by zero.
    if ((isInside || isOutside) && speedSq > 0.0f)
    {
        const float approach = -(offset * velocity);
        // The time at which the path is nearest to the centre. With radius 1 at the origin,
        // position (-3, 0, 0) and velocity (2, 0, 0), this is 6 / 4 = 1.5 and half is 0.5, so the
        // particle enters at t = 1, where x is -1.
        const float closest = approach / speedSq;
        const float missSq = (position + velocity * closest - m_kCenter).SqrLength();
        const bool reaches = isInside || (approach > 0.0f && missSq < m_fRadiusSq);
        if (reaches)
        {
            // Rounding can make missSq slightly larger than the squared radius for a particle
            // inside; the clamp keeps the root real.
            const float half = std::sqrt(std::max(0.0f, m_fRadiusSq - missSq) / speedSq);
            const float t = isInside ? closest + half : closest - half;
            if (t < collisionTime - previousTime)
            {
                collisionTime = previousTime + t;
                Record(position + velocity * t, collisionTime);
                found = true;
            }
        }
    }
    return AskNext(found, previousTime, collisionTime, data, index);
}

void NiPSysSphericalCollider::ResolveCollision(float time, NiPSysData* data, uint16_t index)
{
    NiPoint3& velocity = data->GetParticleInfo()[index].m_kVelocity;
    const NiPoint3 normal = (m_kCollisionPoint - m_kCenter) * (1.0f / m_fScaledRadius);
    // The normal's sign cancels out, so the same formula serves hits from inside and from outside.
    velocity = (velocity + normal * (-2.0f * (normal * velocity))) * m_fBounce;
    NiPSysCollider::ResolveCollision(time, data, index);
}
