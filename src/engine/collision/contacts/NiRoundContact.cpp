/*
 * Finds when two moving round shapes first touch within a step of length T, and fills in the time,
 * point and normals of the contact. Both motions are folded into one relative velocity, so one
 * shape can be treated as still. Two spheres are solved as a quadratic in time. A capsule against
 * a sphere is reduced to a few spheres on the capsule's segment, and two moving capsules to one
 * capsule and one sphere.
 */
#include "engine/collision/contacts/NiRoundContact.h"

#include "engine/collision/NiContact.h"
#include "engine/collision/NiParallelogram3.h"
#include "engine/collision/NiSquaredDistance.h"
#include "engine/collision/volumes/NiCapsuleBV.h"
#include "engine/collision/volumes/NiSphereBV.h"

#include <algorithm>
#include <cmath>

namespace {
NiPoint3 UnitVector(NiPoint3 v)
{
    v.Unitize();
    return v;
}
} // namespace

// The squared centre distance at time t is c + 2kt + qt², and contact begins where it falls to S.
// With centres 10 apart, unit radii and b closing at speed 4, q is 16, k is -40, c is 100 and S is
// 4. Then disc is 1600 - 16 * 96 = 64 and t is (40 - 8) / 16 = 2, when the centres are 2 apart.
bool NiRoundContact::FindSphereSphere(float T, NiBoundingVolume& a, const NiPoint3& va,
                                      NiBoundingVolume& b, const NiPoint3& vb, NiContact& contact)
{
    const auto& sa = static_cast<NiSphereBV&>(a);
    const auto& sb = static_cast<NiSphereBV&>(b);
    const NiPoint3& cA = sa.GetCenter();
    const NiPoint3& cB = sb.GetCenter();
    const float rA = sa.GetRadius();
    const float rB = sb.GetRadius();
    const NiPoint3 w = vb - va;
    const float q = w * w;
    const NiPoint3 D = cB - cA;
    const float c = D * D;
    const float reach = rA + rB;
    const float S = reach * reach;
    const float k = w * D;
    if (q > 0.0f && k <= 0.0f)
    {
        // The closest approach comes at -k / q. If that lies beyond T, the distance is still
        // shrinking at T, so being apart then rules out the whole step. The tolerance lets a near
        // touch at T through, and the clamp below holds its time to T.
        if (k < -q * T && c + T * (q * T + 2.0f * k) > S + 0.00001f)
        {
            return false;
        }
        const float disc = k * k - q * (c - S);
        if (disc < 0.0f)
        {
            return false;
        }
        if (c - S <= 0.0f)
        {
            contact.m_fTime = 0.0f;
            contact.m_kPoint = (cA + cB) * 0.5f;
            if (contact.m_bCalcNormals)
            {
                // Coincident centres give no direction to normalise, so the x axis stands in.
                contact.m_kNormalA = c > 1.1920929e-7f ? UnitVector(D) : NiPoint3(1.0f, 0.0f, 0.0f);
                contact.m_kNormalB = -contact.m_kNormalA;
            }
            return true;
        }
        // The smaller root is the moment of first touch; the larger one is when the spheres part
        // again.
        const float t = std::clamp(-(k + std::sqrt(disc)) / q, 0.0f, T);
        contact.m_fTime = t;
        const NiPoint3 P = D + w * t;
        // P runs from a's centre to b's at time t, and a's share of it ends on the touching
        // surfaces: with radii 1 and 3, a quarter of the way. Two spheres without radius would
        // divide by zero, hence the half.
        contact.m_kPoint = cA + va * t + P * (reach > 0.0f ? rA / reach : 0.5f);
        if (contact.m_bCalcNormals)
        {
            contact.m_kNormalA = UnitVector(P);
            contact.m_kNormalB = -contact.m_kNormalA;
        }
        return true;
    }
    // Without closing motion the distance cannot shrink, so only an overlap or touch at the start
    // counts.
    if (c > S)
    {
        return false;
    }
    // Overlapping at the start: the faster sphere decides the normals.
    contact.m_fTime = 0.0f;
    if (vb.SqrLength() <= va.SqrLength())
    {
        // The normals are computed here whatever m_bCalcNormals says, because the contact point is
        // placed along them.
        contact.m_kNormalB = UnitVector(cA - UnitVector(va) * (2.0f * rB) - cB);
        contact.m_kPoint = cB + contact.m_kNormalB * rB;
        contact.m_kNormalA = -contact.m_kNormalB;
    }
    else
    {
        contact.m_kNormalA = UnitVector(cB - UnitVector(vb) * (2.0f * rA) - cA);
        contact.m_kPoint = cA + contact.m_kNormalA * rA;
        contact.m_kNormalB = -contact.m_kNormalA;
    }
    return true;
}

bool NiRoundContact::FindCapsuleSphere(float T, NiBoundingVolume& a, const NiPoint3& va,
                                       NiBoundingVolume& b, const NiPoint3& vb, NiContact& contact)
{
    const auto& capsule = static_cast<NiCapsuleBV&>(a);
    const auto& sphere = static_cast<NiSphereBV&>(b);
    const NiLineSegment& segment = capsule.GetSegment();
    const float rA = capsule.GetRadius();
    const NiPoint3 w = vb - va;
    const float reach = sphere.GetRadius() + rA;
    const float R2 = reach * reach;
    float u = 0.0f;
    if (NiSquaredDistance::PointToSegment(sphere.GetCenter(), segment, u) < R2)
    {
        // The capsule's point nearest the sphere already overlaps it, so one sphere there settles
        // the contact.
        NiSphereBV overlap(rA, segment.PointAt(u));
        return NiBoundingVolume::FindContact(T, overlap, va, b, vb, contact);
    }
    if (w == NiPoint3::ZERO)
    {
        return false;
    }
    float s = 0.0f;
    // Seen from the capsule, the sphere's centre travels along a segment from its start by w * T.
    // If that path stays farther than both radii together from the capsule's segment, nothing can
    // touch in this step.
    if (NiSquaredDistance::SegmentToSegment(NiLineSegment(sphere.GetCenter(), w * T), segment, s,
                                            u) > R2)
    {
        return false;
    }
    // Spheres at the segment's ends and nearest its path; the earliest wins,
    // the earlier candidate on equal times.
    const float candidates[3] = {0.0f, 1.0f, u};
    // When the nearest point is itself an end, a third probe would only repeat one of the first
    // two.
    const int candidateCount = (u == 0.0f || u == 1.0f) ? 2 : 3;
    bool found = false;
    for (int i = 0; i < candidateCount; ++i)
    {
        NiSphereBV probe(rA, segment.PointAt(candidates[i]));
        NiContact candidate;
        // The candidate starts fresh, so the caller's wish for normals has to be copied in; it
        // also survives the assignment to contact below.
        candidate.m_bCalcNormals = contact.m_bCalcNormals;
        if (NiBoundingVolume::FindContact(T, probe, va, b, vb, candidate) &&
            (!found || candidate.m_fTime < contact.m_fTime))
        {
            found = true;
            contact = candidate;
        }
    }
    return found;
}

bool NiRoundContact::FindCapsuleCapsule(float T, NiBoundingVolume& a, const NiPoint3& va,
                                        NiBoundingVolume& b, const NiPoint3& vb, NiContact& contact)
{
    const auto& ca = static_cast<NiCapsuleBV&>(a);
    const auto& cb = static_cast<NiCapsuleBV&>(b);
    const NiLineSegment& SA = ca.GetSegment();
    const NiLineSegment& SB = cb.GetSegment();
    const NiPoint3 w = vb - va;
    const float reach = ca.GetRadius() + cb.GetRadius();
    const float R2 = reach * reach;
    if (w == NiPoint3::ZERO)
    {
        float s = 0.0f, t = 0.0f;
        if (NiSquaredDistance::SegmentToSegment(SA, SB, s, t) > R2)
        {
            return false;
        }
        contact.m_fTime = 0.0f;
        const NiPoint3 pA = SA.PointAt(s);
        const NiPoint3 pB = SB.PointAt(t);
        contact.m_kPoint = (pA + pB) * 0.5f;
        if (contact.m_bCalcNormals)
        {
            // Crossing segments have no direction between their nearest points, so the z axis is
            // used.
            contact.m_kNormalA = pA != pB ? UnitVector(pB - pA) : NiPoint3(0.0f, 0.0f, 1.0f);
            contact.m_kNormalB = -contact.m_kNormalA;
        }
        return true;
    }
    float r = 0.0f, s = 0.0f, t = 0.0f;
    // Sweeping b's segment along w * T covers a parallelogram, which turns the moving pair into
    // one distance query; r is the place on a's segment nearest to it.
    if (NiSquaredDistance::SegmentToParallelogram(
            SA, NiParallelogram3(SB.m_kOrigin, SB.m_kDirection, w * T), r, s, t) > R2)
    {
        return false;
    }
    // The sphere of a's radius at its point nearest b's path moves with a.
    NiSphereBV nearest(ca.GetRadius(), SA.PointAt(r));
    // The call below passes b first, so its normals come out under the opposite names and the
    // second swap puts them right. Swapping beforehand as well leaves the normals of a contact
    // that was not hit as they came in.
    contact.SwapNormals();
    const bool found = FindCapsuleSphere(T, b, vb, nearest, va, contact);
    contact.SwapNormals();
    return found;
}
