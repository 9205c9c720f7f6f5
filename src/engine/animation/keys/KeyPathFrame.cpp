/*
 * Builds a tangent, normal and binormal from the first and second derivatives of a point key
 * segment. The derivatives come from the row of the key kind, and a kind that lacks either one
 * returns early.
 */
#include "engine/animation/keys/KeyPathFrame.h"

#include "engine/animation/keys/KeyTypeOps.h"

#include <cmath>

KeyPathFrame ComputePathFrame(float u, const NiAnimationKey* key0, const NiAnimationKey* key1,
                              KeyKind kind)
{
    KeyPathFrame frame;
    const KeyTypeOps::Row& row = KeyTypeOps::GetRow(KEY_POINT3, kind);
    if (!row.m_pfnFirstDerivative || !row.m_pfnSecondDerivative)
    {
        return frame;
    }
    NiPoint3 velocity;
    NiPoint3 acceleration;
    row.m_pfnFirstDerivative(u, key0, key1, &velocity);
    row.m_pfnSecondDerivative(u, key0, key1, &acceleration);
    const float speedSquared = velocity.SqrLength();
    const float speed = std::sqrt(speedSquared);
    frame.m_kTangent = speed > 0.0f ? velocity * (1.0f / speed) : velocity;
    frame.m_fCurvature =
        speedSquared > 0.0f ? velocity.Cross(acceleration).Length() / speedSquared : 0.0f;
    const NiPoint3& t = frame.m_kTangent;
    if (std::fabs(frame.m_fCurvature) > 1e-6f)
    {
        // Removes the part of the acceleration along the velocity, scaled by the squared speed to
        // avoid a division. Velocity (2,0,0) and acceleration (1,3,0) give (4,12,0) - (4,0,0) =
        // (0,12,0), which Unitize turns into (0,1,0).
        frame.m_kNormal = acceleration * speedSquared - velocity * (velocity * acceleration);
    }
    else
    {
        frame.m_fCurvature = 0.0f;
        // Swapping two components and negating one gives a right angle to the tangent. A tangent
        // along z, such as (0,0,1), has no x or y to swap, so the second form is used and gives
        // (0,-1,0).
        frame.m_kNormal = std::fabs(t.x) > 1e-6f || std::fabs(t.y) > 1e-6f
                              ? NiPoint3(t.y, -t.x, 0.0f)
                              : NiPoint3(0.0f, -t.z, t.y);
    }
    frame.m_kNormal.Unitize();
    frame.m_kBinormal = t.Cross(frame.m_kNormal);
    return frame;
}
