/*
 * Decides whether two moving volumes, or a volume and a triangle, touch within a step by reducing
 * each pair to a simpler question about their relative motion. Round shapes become a centre or
 * segment swept over the step and compared with the radii. Half-spaces reduce to a signed height
 * and a closing speed, a box against a triangle to separating axes, and a union to tests of its
 * children. The arguments are cast without a check, so the caller must pass the volume types in
 * the order the test expects.
 */
#include "engine/collision/NiIntersectionTests.h"

#include "engine/collision/NiSquaredDistance.h"
#include "engine/collision/contacts/NiBisectionRootFinder.h"
#include "engine/collision/contacts/NiBoxPairAxes.h"
#include "engine/collision/contacts/NiBoxRoundContact.h"
#include "engine/collision/volumes/NiBoxBV.h"
#include "engine/collision/volumes/NiCapsuleBV.h"
#include "engine/collision/volumes/NiHalfSpaceBV.h"
#include "engine/collision/volumes/NiSphereBV.h"
#include "engine/collision/volumes/NiUnionBV.h"

#include <algorithm>
#include <cmath>

namespace {
bool CenterInsideBox(const NiOrientedBox& box, const NiPoint3& point)
{
    const NiPoint3 d = point - box.m_kCenter;
    for (int i = 0; i < 3; ++i)
    {
        // A point exactly on a face counts as inside, since only a larger distance along an axis
        // rejects it.
        if (std::fabs(d * box.m_akAxis[i]) > box.m_afExtent[i])
        {
            return false;
        }
    }
    return true;
}

// The point (or, with motion, the swept segment) of a moving centre against
// a box.
float SweptCenterToBox(const NiPoint3& center, const NiPoint3& motion, const NiParallelepiped3& box)
{
    // The result is a squared distance, so callers compare it with a squared radius. The motion is
    // the whole displacement over the step, already multiplied by dt.
    float q = 0.0f, r = 0.0f, s = 0.0f, t = 0.0f;
    if (motion == NiPoint3::ZERO)
    {
        return NiSquaredDistance::PointToParallelepiped(center, box, r, s, t);
    }
    return NiSquaredDistance::SegmentToParallelepiped(NiLineSegment(center, motion), box, q, r, s,
                                                      t);
}

// A solid side n.x >= c reached within dt by something of signed height h
// (its deepest point) moving toward it at speed w.
bool ReachesHalfSpace(float h, float reach, float w, float dt)
{
    // Positive h is inside the solid, and contact begins at h = -reach. With h = -5, reach = 1 and
    // w = 2, a step of 2 gives -5 + 4 = -1 and touches; a step of 1 gives -3 and does not.
    if (h >= -reach)
    {
        return true;
    }
    return w > 0.0f && h + w * dt >= -reach;
}
} // namespace

// The squared centre distance at time t is d + 2Bt + A * t * t, and its smallest value in the step
// decides. With D = (10, 0, 0), V = (-4, 0, 0), reach 3 and dt = 2, A is 16, B is -40 and d is
// 100. The closest time, 2.5, lies after the step, so the end value 100 + 2 * (32 - 80) = 4 is
// compared with 9 and the spheres touch.
bool NiIntersectionTests::SphereSphereTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                           NiBoundingVolume& b, const NiPoint3& vb)
{
    const auto& s0 = static_cast<NiSphereBV&>(a);
    const auto& s1 = static_cast<NiSphereBV&>(b);
    const NiPoint3 D = s1.GetCenter() - s0.GetCenter();
    const NiPoint3 V = vb - va;
    const float A = V * V;
    const float B = D * V;
    const float d = D * D;
    const float reach = s0.GetRadius() + s1.GetRadius();
    const float R2 = reach * reach;
    if (A > 0.0f && B <= 0.0f)
    {
        if (B >= -A * dt)
        {
            // The closest time -B / A falls within the step, where the squared distance is d - B *
            // B / A. Both sides are multiplied by A, which is positive here, to avoid the
            // division.
            return A * R2 >= A * d - B * B;
        }
        return d + dt * (A * dt + 2.0f * B) <= R2;
    }
    // Without approach, the start of the step is the closest moment.
    return d <= R2;
}

bool NiIntersectionTests::BoxSphereTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                        NiBoundingVolume& b, const NiPoint3& vb)
{
    const NiOrientedBox& box = static_cast<NiBoxBV&>(a).GetBox();
    const auto& sphere = static_cast<NiSphereBV&>(b);
    if (CenterInsideBox(box, sphere.GetCenter()))
    {
        return true;
    }
    const float s = SweptCenterToBox(sphere.GetCenter(), (vb - va) * dt, box.AsParallelepiped());
    return s <= sphere.GetRadius() * sphere.GetRadius();
}

bool NiIntersectionTests::BoxBoxTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                     NiBoundingVolume& b, const NiPoint3& vb)
{
    // The velocity is that of b as seen from a, matching the order of the boxes.
    return NiBoxPairAxes(static_cast<NiBoxBV&>(a).GetBox(), static_cast<NiBoxBV&>(b).GetBox(),
                         vb - va, dt)
        .Overlap();
}

bool NiIntersectionTests::BoxCapsuleTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                         NiBoundingVolume& b, const NiPoint3& vb)
{
    const NiOrientedBox& box = static_cast<NiBoxBV&>(a).GetBox();
    const auto& capsule = static_cast<NiCapsuleBV&>(b);
    if (CenterInsideBox(box, capsule.GetCenter()))
    {
        return true;
    }
    const NiPoint3 V = vb - va;
    const float r = capsule.GetRadius();
    // The gap function reads this record through a plain pointer, so it must stay alive until the
    // root search is done. A gap of zero or less means contact.
    NiBoxRoundContact::GapRecord record{capsule.GetSegment(), V, box.AsParallelepiped(), r * r};
    const float f0 = NiBoxRoundContact::CapsuleBoxGap(0.0f, &record);
    if (f0 <= 0.0f)
    {
        return true;
    }
    // The product is speed squared times dt. Motion this small counts as none and the gap at the
    // start stands: speed 0.01 over a step of 0.05 gives 0.000005 and ends here.
    if ((V * V) * dt <= 0.00001f)
    {
        return false;
    }
    const NiBisectionRootFinder finder(&NiBoxRoundContact::CapsuleBoxGap, 4, 1, &record);
    float root = 0.0f;
    // Only whether the gap reaches zero matters, so the time found is dropped.
    return finder.FindRoot(0.0f, f0, dt, NiBoxRoundContact::CapsuleBoxGap(dt, &record), root);
}

bool NiIntersectionTests::CapsuleSphereTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                            NiBoundingVolume& b, const NiPoint3& vb)
{
    const auto& capsule = static_cast<NiCapsuleBV&>(a);
    const auto& sphere = static_cast<NiSphereBV&>(b);
    const NiPoint3 motion = (vb - va) * dt;
    float s = 0.0f, t = 0.0f;
    // A capsule is the set of points within its radius of a segment, and the sphere's centre
    // sweeps another segment. Comparing the squared distance between them with the squared sum of
    // the radii covers the whole step.
    const float distance =
        (vb - va) == NiPoint3::ZERO
            ? NiSquaredDistance::PointToSegment(sphere.GetCenter(), capsule.GetSegment(), t)
            : NiSquaredDistance::SegmentToSegment(NiLineSegment(sphere.GetCenter(), motion),
                                                  capsule.GetSegment(), s, t);
    const float reach = capsule.GetRadius() + sphere.GetRadius();
    return distance <= reach * reach;
}

bool NiIntersectionTests::CapsuleCapsuleTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                             NiBoundingVolume& b, const NiPoint3& vb)
{
    const auto& c0 = static_cast<NiCapsuleBV&>(a);
    const auto& c1 = static_cast<NiCapsuleBV&>(b);
    const NiPoint3 V = vb - va;
    float r = 0.0f, s = 0.0f, t = 0.0f;
    // Sweeping the second capsule's segment along V * dt covers a parallelogram, so one distance
    // query handles the whole step. With radii 1 and 2, a squared distance of 9 still counts as
    // touching.
    const float distance =
        V == NiPoint3::ZERO
            ? NiSquaredDistance::SegmentToSegment(c0.GetSegment(), c1.GetSegment(), s, t)
            : NiSquaredDistance::SegmentToParallelogram(
                  c0.GetSegment(),
                  NiParallelogram3(c1.GetSegment().m_kOrigin, c1.GetSegment().m_kDirection, V * dt),
                  r, s, t);
    const float reach = c0.GetRadius() + c1.GetRadius();
    return distance <= reach * reach;
}

bool NiIntersectionTests::HalfSpaceSphereTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                              NiBoundingVolume& b, const NiPoint3& vb)
{
    const auto& half = static_cast<NiHalfSpaceBV&>(a);
    const auto& sphere = static_cast<NiSphereBV&>(b);
    const float h = half.GetNormal() * sphere.GetCenter() - half.GetConstant();
    return ReachesHalfSpace(h, sphere.GetRadius(), half.GetNormal() * (vb - va), dt);
}

bool NiIntersectionTests::HalfSpaceBoxTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                           NiBoundingVolume& b, const NiPoint3& vb)
{
    const auto& half = static_cast<NiHalfSpaceBV&>(a);
    const NiOrientedBox& box = static_cast<NiBoxBV&>(b).GetBox();
    const float h = half.GetNormal() * box.m_kCenter - half.GetConstant();
    // The box's half-width along the normal acts as its radius, so a turned box reaches as far as
    // its deepest corner.
    return ReachesHalfSpace(h, box.ProjectedRadius(half.GetNormal()), half.GetNormal() * (vb - va),
                            dt);
}

bool NiIntersectionTests::HalfSpaceCapsuleTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                               NiBoundingVolume& b, const NiPoint3& vb)
{
    const auto& half = static_cast<NiHalfSpaceBV&>(a);
    const auto& capsule = static_cast<NiCapsuleBV&>(b);
    const NiPoint3& n = half.GetNormal();
    const float h0 = n * capsule.GetSegment().m_kOrigin - half.GetConstant();
    const float h1 = h0 + n * capsule.GetSegment().m_kDirection;
    // Height changes linearly along the segment, so its deepest point is at one of the two ends.
    return ReachesHalfSpace(std::max(h0, h1), capsule.GetRadius(), n * (vb - va), dt);
}

bool NiIntersectionTests::HalfSpaceHalfSpaceTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                                 NiBoundingVolume& b, const NiPoint3& vb)
{
    const auto& h0 = static_cast<NiHalfSpaceBV&>(a);
    const auto& h1 = static_cast<NiHalfSpaceBV&>(b);
    // Half-spaces whose normals are not opposite always meet somewhere. The limit just above -1
    // allows for rounding and relies on unit normals.
    if (h0.GetNormal() * h1.GetNormal() > -0.999999f)
    {
        return true;
    }
    // With opposite normals, the second solid measured along the first normal ends at -c1, so the
    // two overlap when -c1 >= c0. For c0 = 5 and c1 = -3 the gap is 2; a closing speed of 1 closes
    // it at dt = 2, where 5 <= 2 + 3 holds.
    if (-h1.GetConstant() >= h0.GetConstant())
    {
        return true;
    }
    const float w = h0.GetNormal() * (vb - va);
    return w > 0.0f && h0.GetConstant() <= w * dt - h1.GetConstant();
}

bool NiIntersectionTests::UnionBVTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                      NiBoundingVolume& b, const NiPoint3& vb)
{
    // A child moves with the union's velocity and takes its place as the first volume, so the
    // order of the arguments is kept.
    return static_cast<NiUnionBV&>(a).FindHitChild(
        [&](NiBoundingVolume& child) { return NiBoundingVolume::Test(dt, child, va, b, vb); });
}

bool NiIntersectionTests::UnionUnionTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                         NiBoundingVolume& b, const NiPoint3& vb)
{
    auto& second = static_cast<NiUnionBV&>(b);
    return static_cast<NiUnionBV&>(a).FindHitChild([&](NiBoundingVolume& childA) {
        // The inner search answers for one childA, so its result tells the outer search whether
        // that child is a hit.
        return second.FindHitChild([&](NiBoundingVolume& childB) {
            return NiBoundingVolume::Test(dt, childA, va, childB, vb);
        });
    });
}

bool NiIntersectionTests::SphereTriTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                        const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                        const NiPoint3& vTri)
{
    const auto& sphere = static_cast<NiSphereBV&>(a);
    const NiTriangle3 triangle = NiTriangle3::FromCorners(p0, p1, p2);
    // The triangle is held still and the volume moves, so the difference is taken the other way
    // round from the volume pairs.
    const NiPoint3 V = va - vTri;
    float r = 0.0f, s = 0.0f, t = 0.0f;
    const float distance =
        V == NiPoint3::ZERO ? NiSquaredDistance::PointToTriangle(sphere.GetCenter(), triangle, s, t)
                            : NiSquaredDistance::SegmentToTriangle(
                                  NiLineSegment(sphere.GetCenter(), V * dt), triangle, r, s, t);
    return distance <= sphere.GetRadius() * sphere.GetRadius();
}

bool NiIntersectionTests::BoxTriTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                     const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                     const NiPoint3& vTri)
{
    const NiOrientedBox& box = static_cast<NiBoxBV&>(a).GetBox();
    const NiPoint3 e0 = p1 - p0;
    const NiPoint3 e1 = p2 - p0;
    const NiPoint3 edges[3] = {e0, e1, e1 - e0};
    // The candidate axes are the triangle's normal, the three box axes and, at indices 4 to 12,
    // each box axis crossed with each edge. They need no unit length, since both sides of the
    // comparison scale with it. A box axis parallel to an edge gives a zero axis, which separates
    // nothing.
    NiPoint3 axes[13];
    axes[0] = e0.Cross(e1);
    for (int i = 0; i < 3; ++i)
    {
        axes[1 + i] = box.m_akAxis[i];
        for (int k = 0; k < 3; ++k)
        {
            axes[4 + 3 * i + k] = box.m_akAxis[i].Cross(edges[k]);
        }
    }
    const NiPoint3 V = vTri - va;
    const NiPoint3 offset = p0 - box.m_kCenter;
    for (const NiPoint3& L : axes)
    {
        const float R = box.ProjectedRadius(L);
        const float base = offset * L;
        const float q1 = e0 * L;
        const float q2 = e1 * L;
        const float low = base + std::min({0.0f, q1, q2});
        const float high = base + std::max({0.0f, q1, q2});
        const float shift = (V * L) * dt;
        // An axis rules out contact when the triangle is beyond the same side of the box at both
        // ends of the step, and so throughout. With R = 1, low = 3 and high = 4, a shift of -1
        // leaves low at 2 and separates; a shift of -6 carries the triangle across, so this axis
        // proves nothing.
        if ((low > R && low + shift > R) || (high < -R && high + shift < -R))
        {
            return false;
        }
    }
    return true;
}

bool NiIntersectionTests::CapsuleTriTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                         const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                         const NiPoint3& vTri)
{
    const auto& capsule = static_cast<NiCapsuleBV&>(a);
    const NiTriangle3 triangle = NiTriangle3::FromCorners(p0, p1, p2);
    const NiPoint3 V = va - vTri;
    const NiPoint3 N = triangle.m_kEdge1.Cross(triangle.m_kEdge0);
    const float m = std::max(capsule.GetExtent(), capsule.GetRadius());
    const NiPoint3& center = capsule.GetCenter();
    const float height = N * center - N * p0;
    // N is not a unit vector, so height carries its length, and squaring avoids a root. A triangle
    // without area has N = 0 and skips this block, so a zero vector is not unitized.
    if (height * height > N.SqrLength() * m * m)
    {
        // The sphere about the capsule lies clear of the plane: it must
        // approach the plane and reach it within the step.
        NiPoint3 unit = N;
        unit.Unitize();
        const float u = unit * V;
        NiPoint3 nearest;
        if (height <= 0.0f)
        {
            if (u <= 0.0f)
            {
                return false;
            }
            nearest = center + unit * m;
        }
        else
        {
            if (u >= 0.0f)
            {
                return false;
            }
            nearest = center - unit * m;
        }
        const float plane = unit * p0 + 0.001f;
        // An early no needs the point beyond the plane, with the margin, at both ends of the step;
        // otherwise the distance query decides.
        if (unit * nearest > plane && unit * (nearest + V * dt) > plane)
        {
            return false;
        }
    }
    float r = 0.0f, s = 0.0f, t = 0.0f, q = 0.0f;
    const float distance =
        V == NiPoint3::ZERO
            ? NiSquaredDistance::SegmentToTriangle(capsule.GetSegment(), triangle, r, s, t)
            : NiSquaredDistance::TriangleToParallelogram(
                  triangle,
                  NiParallelogram3(capsule.GetSegment().m_kOrigin,
                                   capsule.GetSegment().m_kDirection, V * dt),
                  r, s, t, q);
    return distance <= capsule.GetRadius() * capsule.GetRadius();
}

bool NiIntersectionTests::HalfSpaceTriTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                           const NiPoint3& p0, const NiPoint3& p1,
                                           const NiPoint3& p2, const NiPoint3& vTri)
{
    const auto& half = static_cast<NiHalfSpaceBV&>(a);
    const NiPoint3& n = half.GetNormal();
    // A triangle has no thickness, so its deepest corner stands for it with a reach of 0.
    const float highest = std::max({n * p0, n * p1, n * p2}) - half.GetConstant();
    return ReachesHalfSpace(highest, 0.0f, n * (vTri - va), dt);
}

bool NiIntersectionTests::UnionTriTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                       const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                       const NiPoint3& vTri)
{
    return static_cast<NiUnionBV&>(a).FindHitChild([&](NiBoundingVolume& child) {
        return NiBoundingVolume::TestTriangle(dt, child, va, p0, p1, p2, vTri);
    });
}
