/*
 * Finds when and where a moving box first meets a moving sphere or capsule. Each search first
 * takes the squared gap at the start: if the volumes already meet, the contact is at time 0,
 * otherwise a bisection search looks for the zero of a gap function in the frame where the box
 * stands still. A gap record carries segment, relative velocity, box and squared radius to that
 * function through an untyped pointer. Once the time is known, the box is moved by its own
 * velocity to give the point in world space.
 */
#include "engine/collision/contacts/NiBoxRoundContact.h"

#include "engine/collision/NiContact.h"
#include "engine/collision/NiSquaredDistance.h"
#include "engine/collision/contacts/NiBisectionRootFinder.h"
#include "engine/collision/volumes/NiBoxBV.h"
#include "engine/collision/volumes/NiCapsuleBV.h"
#include "engine/collision/volumes/NiSphereBV.h"

#include <cmath>

namespace {
constexpr float kBoxRoundMotionCutoff = 0.00001f;

// Takes a copy because Unitize works in place, so the caller's vector keeps its length.
NiPoint3 UnitOf(NiPoint3 v)
{
    v.Unitize();
    return v;
}

// Only the origin shifts, since the box does not turn. Edge parameters found for one position
// therefore name the same box point in the other.
NiParallelepiped3 MovedBox(const NiParallelepiped3& box, const NiPoint3& offset)
{
    return NiParallelepiped3(box.m_kOrigin + offset, box.m_kEdge0, box.m_kEdge1, box.m_kEdge2);
}
} // namespace

// Zero marks the touch and a negative value an overlap, without a square root: a distance of 3 and
// a radius of 2 give 9 - 4 = 5. The cast checks nothing, so data must point to a GapRecord.
float NiBoxRoundContact::SphereBoxGap(float t, void* data)
{
    const auto& record = *static_cast<const GapRecord*>(data);
    float r = 0.0f, s = 0.0f, u = 0.0f;
    return NiSquaredDistance::PointToParallelepiped(
               record.m_kSegment.m_kOrigin + record.m_kVelocity * t, record.m_kShape, r, s, u) -
           record.m_fRadiusSquared;
}

float NiBoxRoundContact::CapsuleBoxGap(float t, void* data)
{
    const auto& record = *static_cast<const GapRecord*>(data);
    const NiLineSegment moved(record.m_kSegment.m_kOrigin + record.m_kVelocity * t,
                              record.m_kSegment.m_kDirection);
    float q = 0.0f, r = 0.0f, s = 0.0f, u = 0.0f;
    return NiSquaredDistance::SegmentToParallelepiped(moved, record.m_kShape, q, r, s, u) -
           record.m_fRadiusSquared;
}

bool NiBoxRoundContact::FindBoxSphere(float T, NiBoundingVolume& a, const NiPoint3& va,
                                      NiBoundingVolume& b, const NiPoint3& vb, NiContact& contact)
{
    const NiOrientedBox& box = static_cast<NiBoxBV&>(a).GetBox();
    const auto& sphere = static_cast<NiSphereBV&>(b);
    const NiPoint3& c = sphere.GetCenter();
    const float r = sphere.GetRadius();
    const NiParallelepiped3 edges = box.AsParallelepiped();
    float u[3];
    const float g0 = NiSquaredDistance::PointToParallelepiped(c, edges, u[0], u[1], u[2]) - r * r;
    if (g0 <= 0.0f)
    {
        contact.m_fTime = 0.0f;
        // The speeds in world space, not the relative velocity, decide which body supplies the
        // contact point.
        const float faster = vb.SqrLength() - va.SqrLength();
        if (faster < -kBoxRoundMotionCutoff)
        {
            // The box is the faster: the sphere's surface toward its motion.
            contact.m_kNormalB = UnitOf(box.m_kCenter - UnitOf(va) * (2.0f * r) - c);
            // The point is built from this normal, so it is set even when no normals were asked
            // for.
            contact.m_kPoint = c + contact.m_kNormalB * r;
            if (contact.m_bCalcNormals)
            {
                contact.m_kNormalA = -contact.m_kNormalB;
            }
            return true;
        }
        // A faster sphere takes the nearest box point; speeds within the cutoff, as with two
        // bodies at rest, take the midpoint of the centres.
        contact.m_kPoint = faster > kBoxRoundMotionCutoff ? edges.PointAt(u[0], u[1], u[2])
                                                          : (box.m_kCenter + c) * 0.5f;
        if (contact.m_bCalcNormals)
        {
            contact.m_kNormalB = UnitOf(contact.m_kPoint - c);
            contact.m_kNormalA = -contact.m_kNormalB;
        }
        return true;
    }
    const NiPoint3 w = vb - va;
    // The test is on squared speed times step: a relative speed of 0.01 over a step of 0.05 gives
    // 0.000005, which counts as no motion.
    if (w.SqrLength() * T <= kBoxRoundMotionCutoff)
    {
        return false;
    }
    // A segment without length stands for the centre, so spheres can use the same record type as
    // capsules. The finder gets the record's address, so the record must outlive the search.
    GapRecord record{NiLineSegment(c, NiPoint3::ZERO), w, edges, r * r};
    const NiBisectionRootFinder finder(&SphereBoxGap, 4, 4, &record);
    float t = 0.0f;
    if (!finder.FindRoot(0.0f, g0, T, SphereBoxGap(T, &record), t))
    {
        return false;
    }
    contact.m_fTime = t;
    // The search kept the box at rest, so both bodies are now moved by their own velocities and
    // the nearest point is taken afresh.
    const NiPoint3 center = c + vb * t;
    const NiParallelepiped3 moved = MovedBox(edges, va * t);
    NiSquaredDistance::PointToParallelepiped(center, moved, u[0], u[1], u[2]);
    contact.m_kPoint = moved.PointAt(u[0], u[1], u[2]);
    if (contact.m_bCalcNormals)
    {
        contact.m_kNormalB = UnitOf(contact.m_kPoint - center);
        contact.m_kNormalA = -contact.m_kNormalB;
    }
    return true;
}

bool NiBoxRoundContact::FindBoxCapsule(float T, NiBoundingVolume& a, const NiPoint3& va,
                                       NiBoundingVolume& b, const NiPoint3& vb, NiContact& contact)
{
    const NiOrientedBox& box = static_cast<NiBoxBV&>(a).GetBox();
    const auto& capsule = static_cast<NiCapsuleBV&>(b);
    const NiLineSegment& segment = capsule.GetSegment();
    const float r = capsule.GetRadius();
    const NiParallelepiped3 edges = box.AsParallelepiped();
    const NiPoint3 w = vb - va;
    float q = 0.0f;
    float u[3];
    const float g0 =
        NiSquaredDistance::SegmentToParallelepiped(segment, edges, q, u[0], u[1], u[2]) - r * r;
    float t = 0.0f;
    // If the volumes already meet, t stays 0 and the parameters of the query above serve for the
    // point and normal.
    if (g0 > 0.0f)
    {
        if (w.SqrLength() * T <= kBoxRoundMotionCutoff)
        {
            return false;
        }
        GapRecord record{segment, w, edges, r * r};
        const NiBisectionRootFinder finder(&CapsuleBoxGap, 4, 4, &record);
        if (!finder.FindRoot(0.0f, g0, T, CapsuleBoxGap(T, &record), t))
        {
            return false;
        }
        // The nearest points at the contact time itself, not at the last
        // time the search happened to evaluate.
        NiSquaredDistance::SegmentToParallelepiped(
            NiLineSegment(segment.m_kOrigin + w * t, segment.m_kDirection), edges, q, u[0], u[1],
            u[2]);
    }
    contact.m_fTime = t;
    contact.m_kPoint = MovedBox(edges, va * t).PointAt(u[0], u[1], u[2]);
    if (contact.m_bCalcNormals)
    {
        int codes[3];
        for (int i = 0; i < 3; ++i)
        {
            // Parameters at the ends of an edge mark a face, those between mark none: (1, 0.4, 0)
            // gives the codes (1, 0, -1).
            codes[i] = u[i] == 0.0f ? -1 : (u[i] == 1.0f ? 1 : 0);
        }
        contact.m_kNormalA = BoxContactNormal(box, codes, w);
        contact.m_kNormalB = -contact.m_kNormalA;
    }
    return true;
}

NiPoint3 NiBoxRoundContact::BoxContactNormal(const NiOrientedBox& box, const int codes[3],
                                             const NiPoint3& w)
{
    NiPoint3 normal = NiPoint3::ZERO;
    int count = 0;
    const bool still = w == NiPoint3::ZERO;
    for (int i = 0; i < 3; ++i)
    {
        // With codes (1, 1, 0) and w along axis 0, only axis 0 is kept; with w zero, both are.
        if (codes[i] == 0 || !(still || std::fabs(w * box.m_akAxis[i]) > 1.1920929e-7f))
        {
            continue;
        }
        normal += box.m_akAxis[i] * static_cast<float>(codes[i]);
        ++count;
    }
    // A single axis is used as it is, while two perpendicular unit axes add up to a length of
    // about 1.41 and must be scaled back.
    if (count != 1)
    {
        normal.Unitize();
    }
    return normal;
}
