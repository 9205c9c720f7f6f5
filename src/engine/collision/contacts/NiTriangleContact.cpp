/*
 * Finds the first touch, within a step of length T, between a moving triangle and a sphere, a
 * capsule or a half-space. The sphere and the capsule share one search: each packs its shape and
 * its velocity relative to the triangle into a gap record, and FindRoundTriangle looks for the
 * time at which the gap reaches zero. The half-space needs no search, because the distance from a
 * corner to the plane changes at a constant rate.
 */
#include "engine/collision/contacts/NiTriangleContact.h"

#include "engine/collision/NiContact.h"
#include "engine/collision/NiSquaredDistance.h"
#include "engine/collision/contacts/NiBisectionRootFinder.h"
#include "engine/collision/contacts/NiRoundGapRecord.h"
#include "engine/collision/volumes/NiCapsuleBV.h"
#include "engine/collision/volumes/NiHalfSpaceBV.h"
#include "engine/collision/volumes/NiSphereBV.h"

#include <algorithm>

namespace {
// The gap records of a sphere or capsule against the still triangle.
using GapRecord = NiRoundGapRecord<NiTriangle3>;

// The gap is positive while apart, zero at touch and negative in overlap: at distance 3 with
// radius 1 it is 9 - 1 = 8. The outputs s and u place the nearest point on the triangle; the place
// on the segment is not needed and is dropped.
float SegmentGapAt(float t, const GapRecord& record, float& s, float& u)
{
    const NiLineSegment moved(record.m_kSegment.m_kOrigin + record.m_kVelocity * t,
                              record.m_kSegment.m_kDirection);
    float r = 0.0f;
    return NiSquaredDistance::SegmentToTriangle(moved, record.m_kShape, r, s, u) -
           record.m_fRadiusSquared;
}

// Uses only the segment's origin, so it suits records whose segment has no length.
float PointGapAt(float t, const GapRecord& record, float& s, float& u)
{
    return NiSquaredDistance::PointToTriangle(record.m_kSegment.m_kOrigin + record.m_kVelocity * t,
                                              record.m_kShape, s, u) -
           record.m_fRadiusSquared;
}

// False when a shape of bounding radius `reach` about `center` lies clear of
// the triangle's plane and cannot reach it within the step.
bool CannotReachPlane(const NiTriangle3& triangle, const NiPoint3& center, float reach,
                      const NiPoint3& w, float T)
{
    // M is not yet of unit length, so hc - h0 is the plane distance times M's length, and both
    // sides are compared squared to avoid a root. With reach 2, distance 3 and length 4 that is 4
    // * 16 = 64 against 144, so the shape is clear. A triangle without area gives 0 < 0, which
    // ends in false before M is normalised.
    NiPoint3 M = triangle.m_kEdge1.Cross(triangle.m_kEdge0);
    const float hc = M * center;
    const float h0 = M * triangle.m_kOrigin;
    if (!(reach * reach * M.SqrLength() < (hc - h0) * (hc - h0)))
    {
        return false;
    }
    M.Unitize();
    const float m = M * w;
    NiPoint3 nearest;
    if (hc > h0)
    {
        // Above the plane and not moving down towards it, so the gap to the plane cannot close.
        if (m >= 0.0f)
        {
            return true;
        }
        nearest = center - M * reach;
    }
    else
    {
        if (m <= 0.0f)
        {
            return true;
        }
        nearest = center + M * reach;
    }
    const float h = M * triangle.m_kOrigin + 0.001f;
    return M * nearest > h && M * (nearest + w * T) > h;
}

using GapAt = float (*)(float t, const GapRecord& record, float& s, float& u);

// The search shared by the sphere and the capsule: time 0 when they touch
// at the start, else the root of the gap, with the point measured again at
// that time.
bool FindRoundTriangle(float T, GapRecord& record, GapAt gapAt, NiBisectionRootFinder::Function gap,
                       const NiPoint3& center, float reach, const NiPoint3& vTri,
                       NiContact& contact)
{
    const NiTriangle3& triangle = record.m_kShape;
    float s = 0.0f;
    float u = 0.0f;
    // This first call also sets s and u, which give the contact point when the shapes already
    // touch and the search is skipped.
    const float g0 = gapAt(0.0f, record, s, u);
    float t = 0.0f;
    if (g0 > 0.0f)
    {
        const NiPoint3& w = record.m_kVelocity;
        // Cheap rejections come before the root search, which measures the distance to the
        // triangle repeatedly.
        if (w.SqrLength() * T <= 0.00001f || CannotReachPlane(triangle, center, reach, w, T))
        {
            return false;
        }
        const NiBisectionRootFinder finder(gap, 4, 4, &record);
        if (!finder.FindRoot(0.0f, g0, T, gap(T, &record), t))
        {
            return false;
        }
        // The functions given to the finder throw away s and u, so the gap is measured once more
        // at the root to learn where on the triangle the touch lies.
        gapAt(t, record, s, u);
    }
    contact.m_fTime = t;
    // The search held the triangle still, so its own motion up to time t is added back: with
    // velocity (1, 0, 0) and t = 2 the point moves by (2, 0, 0).
    contact.m_kPoint = triangle.PointAt(s, u) + vTri * t;
    if (contact.m_bCalcNormals)
    {
        contact.m_kNormalB = triangle.GetUnitNormal();
        contact.m_kNormalA = -contact.m_kNormalB;
    }
    return true;
}

// The root finder's gaps: squared distance at time t minus the squared radius.
float SphereTriangleGap(float t, void* record)
{
    float s = 0.0f, u = 0.0f;
    return PointGapAt(t, *static_cast<const GapRecord*>(record), s, u);
}

float CapsuleTriangleGap(float t, void* record)
{
    float s = 0.0f, u = 0.0f;
    return SegmentGapAt(t, *static_cast<const GapRecord*>(record), s, u);
}
} // namespace

bool NiTriangleContact::FindSphereTriangle(float T, NiBoundingVolume& a, const NiPoint3& va,
                                           const NiPoint3& p0, const NiPoint3& p1,
                                           const NiPoint3& p2, const NiPoint3& vTri,
                                           NiContact& contact)
{
    const auto& sphere = static_cast<NiSphereBV&>(a);
    const float r = sphere.GetRadius();
    // A segment with a zero direction stands for the sphere's centre. The velocity is the sphere's
    // relative to the triangle, which is what lets the record keep the triangle still.
    GapRecord record{NiLineSegment(sphere.GetCenter(), NiPoint3::ZERO), va - vTri,
                     NiTriangle3::FromCorners(p0, p1, p2), r * r};
    // Both function pointers must measure the same gap, one reporting the place on the triangle
    // and the other in the form the finder calls.
    return FindRoundTriangle(T, record, &PointGapAt, &SphereTriangleGap, sphere.GetCenter(), r,
                             vTri, contact);
}

bool NiTriangleContact::FindCapsuleTriangle(float T, NiBoundingVolume& a, const NiPoint3& va,
                                            const NiPoint3& p0, const NiPoint3& p1,
                                            const NiPoint3& p2, const NiPoint3& vTri,
                                            NiContact& contact)
{
    const auto& capsule = static_cast<NiCapsuleBV&>(a);
    const float r = capsule.GetRadius();
    GapRecord record{capsule.GetSegment(), va - vTri, NiTriangle3::FromCorners(p0, p1, p2), r * r};
    // The reach is used by the plane rejection alone and has to cover the whole capsule around its
    // centre; the gap itself uses the radius in the record.
    return FindRoundTriangle(T, record, &SegmentGapAt, &CapsuleTriangleGap, capsule.GetCenter(),
                             std::max(capsule.GetExtent(), r), vTri, contact);
}

bool NiTriangleContact::FindHalfSpaceTriangle(float T, NiBoundingVolume& a, const NiPoint3& va,
                                              const NiPoint3& p0, const NiPoint3& p1,
                                              const NiPoint3& p2, const NiPoint3& vTri,
                                              NiContact& contact)
{
    const auto& half = static_cast<NiHalfSpaceBV&>(a);
    const NiPoint3& n = half.GetNormal();
    const NiPoint3 corners[3] = {p0, p1, p2};
    float s[3];
    for (int k = 0; k < 3; ++k)
    {
        // The signed distance along the normal; zero or more counts as inside the half-space.
        s[k] = n * corners[k] - half.GetConstant();
    }
    int k = 0;
    float wn = 0.0f;
    float t = 0.0f;
    if (s[0] >= 0.0f || s[1] >= 0.0f || s[2] >= 0.0f)
    {
        // Already touching: the lowest-numbered corner inside is reported at time 0, even if
        // another lies deeper.
        k = s[0] >= 0.0f ? 0 : (s[1] >= 0.0f ? 1 : 2);
    }
    else
    {
        wn = (vTri - va) * n;
        // No contact if the corners are not closing in along the normal, or if all three are
        // farther out than the step can cover. With distances -6, -2 and -4, wn = 4 and T = 1, the
        // limit is -4; corner 1 is within it and arrives at 2 / 4 = 0.5.
        if (wn <= 0.0f || (s[0] < -wn * T && s[1] < -wn * T && s[2] < -wn * T))
        {
            return false;
        }
        // The corner nearest the plane, the lower-numbered on ties.
        k = s[0] < s[1] ? (s[1] < s[2] ? 2 : 1) : (s[0] < s[2] ? 2 : 0);
        t = -s[k] / wn;
    }
    contact.m_fTime = t;
    contact.m_kPoint = corners[k] + vTri * t;
    if (contact.m_bCalcNormals)
    {
        contact.m_kNormalB = n;
        contact.m_kNormalA = -n;
    }
    return true;
}
