/*
 * Keeps a node's world box in step with its object and answers geometric questions about it. The
 * pair tests take velocities and time step from the owning roots, so m_pkOwner must be set before
 * they are called, and they leave the axis work to NiBoxPairAxes.
 */
#include "engine/collision/boxtree/NiBoxTreeVolume.h"

#include "engine/collision/boxtree/NiBoxTreeRoot.h"
#include "engine/collision/contacts/NiBoxPairAxes.h"
#include "engine/main/math/NiXform.h"

#include <algorithm>
#include <cmath>

void NiBoxTreeVolume::UpdateWorld(const NiXform& xform)
{
    m_kWorld.m_kCenter = xform * m_kModel.m_kCenter;
    for (int i = 0; i < 3; ++i)
    {
        // Scale goes into the extents only, so the axes keep their length. The projections
        // elsewhere rely on unit axes.
        m_kWorld.m_akAxis[i] = xform.m_Rotate * m_kModel.m_akAxis[i];
        m_kWorld.m_afExtent[i] = xform.m_fScale * m_kModel.m_afExtent[i];
    }
}

NiPoint3 NiBoxTreeVolume::ContactNormal(const NiPoint3& point) const
{
    NiPoint3 extents(m_kWorld.m_afExtent[0], m_kWorld.m_afExtent[1], m_kWorld.m_afExtent[2]);
    extents.Unitize();
    const float unit[3] = {extents.x, extents.y, extents.z};
    for (int i = 0; i < 3; ++i)
    {
        // The extents were made unit length first, so flatness is judged relative to the box size:
        // (3, 4, 0) becomes (0.6, 0.8, 0) and gives axis 2. Returning here also avoids dividing by
        // a zero extent below.
        if (unit[i] <= 0.0001f)
        {
            return m_kWorld.m_akAxis[i];
        }
    }
    NiPoint3 normal = NiPoint3::ZERO;
    for (int i = 0; i < 3; ++i)
    {
        // This is the gradient direction of an ellipsoid shaped like the box, so the normal turns
        // smoothly instead of jumping between faces.
        const float e = m_kWorld.m_afExtent[i];
        normal += m_kWorld.m_akAxis[i] *
                  (((point - m_kWorld.m_kCenter) * m_kWorld.m_akAxis[i]) / (e * e));
    }
    normal.Unitize();
    return normal;
}

bool NiBoxTreeVolume::RayHits(const NiPoint3& origin, const NiPoint3& direction) const
{
    float tmin = -3.4028235e38f;
    float tmax = 3.4028235e38f;
    for (int i = 0; i < 3; ++i)
    {
        const float e = std::fabs(m_kWorld.m_afExtent[i]);
        const float f = m_kWorld.m_akAxis[i] * direction;
        const float g = m_kWorld.m_akAxis[i] * (m_kWorld.m_kCenter - origin);
        if (std::fabs(f) > 0.0000001f)
        {
            // The ray is inside this slab between the two values. With g = 5, e = 1 and f = 1 they
            // are 6 and 4, swapped to the span 4 to 6.
            const float inverse = 1.0f / f;
            float t1 = (g + e) * inverse;
            float t2 = (g - e) * inverse;
            if (t1 > t2)
            {
                std::swap(t1, t2);
            }
            tmin = std::max(tmin, t1);
            tmax = std::min(tmax, t2);
            if (tmin > tmax || tmax < 0.0f)
            {
                return false;
            }
        }
        else if (std::fabs(g) > e)
        {
            return false;
        }
    }
    return true;
}

bool NiBoxTreeVolume::MovingOverlap(const NiBoxTreeVolume& box0, const NiBoxTreeVolume& box1)
{
    const NiBoxTreeRoot& root0 = *box0.m_pkOwner;
    const NiBoxTreeRoot& root1 = *box1.m_pkOwner;
    return NiBoxPairAxes(box0.m_kWorld, box1.m_kWorld, root1.GetVelocity() - root0.GetVelocity(),
                         root0.GetTimeStep())
        .Overlap();
}

bool NiBoxTreeVolume::FindMovingContact(const NiBoxTreeVolume& box0, const NiBoxTreeVolume& box1,
                                        float& time, NiPoint3& point)
{
    const NiBoxTreeRoot& root0 = *box0.m_pkOwner;
    const NiBoxTreeRoot& root1 = *box1.m_pkOwner;
    const NiBoxPairAxes axes(box0.m_kWorld, box1.m_kWorld,
                             root1.GetVelocity() - root0.GetVelocity(), root0.GetTimeStep());
    int code = 0;
    int side = 0;
    if (!axes.FirstContact(time, code, side))
    {
        return false;
    }
    // The axes work with relative motion, but the point needs each box's own velocity to lie where
    // the boxes are at that time.
    point = axes.ContactPoint(code, side, time, root0.GetVelocity(), root1.GetVelocity());
    return true;
}
