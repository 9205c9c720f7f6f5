/*
 * Finds the first contact of a half-space with a sphere, box, capsule or second half-space. The
 * solid is the side where the normal times a point is at least the plane constant, so a volume
 * outside has a negative signed distance. Each search measures how far the other volume reaches
 * along the normal and reports time 0 if it already touches the solid. Otherwise it divides the
 * remaining gap by the closing speed, after rejecting pairs that do not close or do not meet
 * within the step. The capsule search passes an end that already touches to the sphere search.
 */
#include "engine/collision/contacts/NiHalfSpaceContact.h"

#include "engine/collision/NiContact.h"
#include "engine/collision/volumes/NiBoxBV.h"
#include "engine/collision/volumes/NiCapsuleBV.h"
#include "engine/collision/volumes/NiHalfSpaceBV.h"
#include "engine/collision/volumes/NiSphereBV.h"

#include <cmath>

namespace {
// The half-space is the first volume: its normal faces into the other.
void SetHalfSpaceNormals(const NiPoint3& n, NiContact& contact)
{
    if (contact.m_bCalcNormals)
    {
        contact.m_kNormalB = n;
        contact.m_kNormalA = -n;
    }
}

// When a volume a gap of depth below the plane reaches it, closing at speed w. The caller
// has checked that it does so within the step T; the time is kept in the step also where the
// speed is so small (a subnormal) that the rounding of that check lets the quotient pass T.
float TimeToReach(float depth, float w, float T)
{
    // A depth of -3 at a closing speed of 2 gives 1.5. Callers have already ruled out a speed of
    // zero or less, so the quotient is not negative.
    return std::fmin(-depth / w, T);
}
} // namespace

bool NiHalfSpaceContact::FindHalfSpaceSphere(float T, NiBoundingVolume& a, const NiPoint3& va,
                                             NiBoundingVolume& b, const NiPoint3& vb,
                                             NiContact& contact)
{
    const auto& half = static_cast<NiHalfSpaceBV&>(a);
    const auto& sphere = static_cast<NiSphereBV&>(b);
    const NiPoint3& n = half.GetNormal();
    const NiPoint3& c = sphere.GetCenter();
    const float r = sphere.GetRadius();
    const float s = n * c - half.GetConstant();
    // This also covers a sphere wholly inside the solid, since s has no upper limit.
    if (s >= -r)
    {
        contact.m_fTime = 0.0f;
        // Subtracting n * s drops the centre onto the plane, whatever the depth.
        contact.m_kPoint = c - n * s;
        SetHalfSpaceNormals(n, contact);
        return true;
    }
    const float w = (vb - va) * n;
    // With s = -5, r = 1, w = 2 and T = 3 the sphere would end at s = 1, past -1, so it meets the
    // plane, at time 2.
    if (w <= 0.0f || s + w * T < -r)
    {
        return false;
    }
    const float t = TimeToReach(s + r, w, T);
    contact.m_fTime = t;
    // The point of the sphere furthest along n touches first; it travels with the sphere's own
    // velocity.
    contact.m_kPoint = c + vb * t + n * r;
    SetHalfSpaceNormals(n, contact);
    return true;
}

bool NiHalfSpaceContact::FindHalfSpaceBox(float T, NiBoundingVolume& a, const NiPoint3& va,
                                          NiBoundingVolume& b, const NiPoint3& vb,
                                          NiContact& contact)
{
    const auto& half = static_cast<NiHalfSpaceBV&>(a);
    const NiOrientedBox& box = static_cast<NiBoxBV&>(b).GetBox();
    const NiPoint3& n = half.GetNormal();
    float p[3];
    float R = 0.0f;
    for (int i = 0; i < 3; ++i)
    {
        // The signed half-widths along n: their absolute sum is the box's reach R, and their signs
        // later pick the corner that touches.
        p[i] = (n * box.m_akAxis[i]) * box.m_afExtent[i];
        R += std::fabs(p[i]);
    }
    const float s = n * box.m_kCenter - half.GetConstant();
    if (s >= -R)
    {
        contact.m_fTime = 0.0f;
        contact.m_kPoint = box.m_kCenter - n * s;
        SetHalfSpaceNormals(n, contact);
        return true;
    }
    const float w = (vb - va) * n;
    if (w <= 0.0f || s + w * T < -R)
    {
        return false;
    }
    const float t = TimeToReach(s + R, w, T);
    contact.m_fTime = t;
    // The corner deepest along n, or an edge or face middle for axes that
    // lie in the plane.
    contact.m_kPoint = box.m_kCenter + vb * t;
    for (int i = 0; i < 3; ++i)
    {
        // With n along axis 0 and extents of 2, 1 and 1, p is (2, 0, 0), so only axis 0 is added
        // and the point is the middle of that face.
        if (std::fabs(p[i]) > 0.001f)
        {
            contact.m_kPoint +=
                box.m_akAxis[i] * (p[i] > 0.0f ? box.m_afExtent[i] : -box.m_afExtent[i]);
        }
    }
    if (contact.m_bCalcNormals)
    {
        contact.m_kNormalA = -n;
        contact.m_kNormalB = contact.m_kPoint - box.m_kCenter;
    }
    return true;
}

bool NiHalfSpaceContact::FindHalfSpaceCapsule(float T, NiBoundingVolume& a, const NiPoint3& va,
                                              NiBoundingVolume& b, const NiPoint3& vb,
                                              NiContact& contact)
{
    const auto& half = static_cast<NiHalfSpaceBV&>(a);
    const auto& capsule = static_cast<NiCapsuleBV&>(b);
    const NiPoint3& n = half.GetNormal();
    const NiLineSegment& segment = capsule.GetSegment();
    const float r = capsule.GetRadius();
    const float s0 = n * segment.m_kOrigin - half.GetConstant();
    const float s1 = n * segment.PointAt(1.0f) - half.GetConstant();
    // The ends lie strictly on opposite sides, so the segment itself cuts the plane: s0 = -1 and
    // s1 = 3 put the point at parameter 0.25. An end exactly on the plane goes to the next test.
    if ((s0 < 0.0f && s1 > 0.0f) || (s0 > 0.0f && s1 < 0.0f))
    {
        contact.m_fTime = 0.0f;
        contact.m_kPoint = segment.PointAt(s0 / (s0 - s1));
        SetHalfSpaceNormals(n, contact);
        return true;
    }
    if (s0 >= -r || s1 >= -r)
    {
        // An end already reaches the solid: the sphere there answers.
        const NiPoint3 center =
            s0 >= -r ? (s1 >= -r ? capsule.GetCenter() : segment.m_kOrigin) : segment.PointAt(1.0f);
        NiSphereBV end(r, center);
        // The sphere at a touching end has s >= -r, so that search reports time 0 and fills in the
        // point and normals.
        return FindHalfSpaceSphere(T, a, va, end, vb, contact);
    }
    const float w = (vb - va) * n;
    if (w <= 0.0f)
    {
        return false;
    }
    // J is the lowest starting distance from which an end still arrives in time. With w = 2, T = 3
    // and r = 1 it is -7, so an end at -5 makes it.
    const float J = -(w * T + r);
    if (s0 < J && s1 < J)
    {
        return false;
    }
    float t = 0.0f;
    // Both ends close at the same speed, so the one with the greater distance value arrives first.
    // When the two differ by no more than the tolerance, the capsule lies flat and the middle of
    // its segment is used.
    if (s0 > s1 + 0.000001f)
    {
        t = TimeToReach(s0 + r, w, T);
        contact.m_kPoint = segment.m_kOrigin + vb * t + n * r;
    }
    else if (s1 > s0 + 0.000001f)
    {
        t = TimeToReach(s1 + r, w, T);
        contact.m_kPoint = segment.PointAt(1.0f) + vb * t + n * r;
    }
    else
    {
        t = TimeToReach(s1 + r, w, T);
        contact.m_kPoint = segment.PointAt(0.5f) + vb * t + n * r;
    }
    contact.m_fTime = t;
    SetHalfSpaceNormals(n, contact);
    return true;
}

bool NiHalfSpaceContact::FindHalfSpaceHalfSpace(float T, NiBoundingVolume& a, const NiPoint3& va,
                                                NiBoundingVolume& b, const NiPoint3& vb,
                                                NiContact& contact)
{
    const auto& ha = static_cast<NiHalfSpaceBV&>(a);
    const auto& hb = static_cast<NiHalfSpaceBV&>(b);
    const NiPoint3& nA = ha.GetNormal();
    const NiPoint3& nB = hb.GetNormal();
    const float dA = ha.GetConstant();
    const float dB = hb.GetConstant();
    const float k = nA * nB;
    // For unit normals k is the cosine of the angle between them; only values close to -1 leave
    // room for a gap between the solids.
    if (k > -0.999999f)
    {
        // Not opposed: the solids always overlap. Near-parallel planes have
        // no finite common point; the first plane's point stands in.
        contact.m_fTime = 0.0f;
        const float det = 1.0f - k * k;
        // Solves for the point on both planes in the span of the two normals. Perpendicular
        // normals with constants 2 and 3 give 2 * nA + 3 * nB. Past the test above, det gets this
        // small only for k near 1.
        contact.m_kPoint =
            det < 0.000001f ? nA * dA : nA * ((dA - k * dB) / det) + nB * ((dB - k * dA) / det);
        if (contact.m_bCalcNormals)
        {
            contact.m_kNormalA = -nA;
            contact.m_kNormalB = -nB;
        }
        return true;
    }
    // With nB opposite to nA, the second solid ends at -dB along nA, so the solids meet once dA is
    // no greater than that.
    if (dA <= -dB)
    {
        contact.m_fTime = 0.0f;
        contact.m_kPoint = nA * (dA - dB);
        if (contact.m_bCalcNormals)
        {
            contact.m_kNormalB = nA;
            contact.m_kNormalA = nB;
        }
        return true;
    }
    const float w = (vb - va) * nA;
    if (w <= 0.0f || dA > w * T - dB)
    {
        return false;
    }
    // The gap along nA is dA + dB: constants of 3 and 1 with a closing speed of 2 meet at time 2.
    const float t = (dA + dB) / w;
    contact.m_fTime = t;
    // A point of the first plane, carried along by the first solid's own velocity.
    contact.m_kPoint = nA * dA + va * t;
    if (contact.m_bCalcNormals)
    {
        contact.m_kNormalB = nA;
        contact.m_kNormalA = nB;
    }
    return true;
}
