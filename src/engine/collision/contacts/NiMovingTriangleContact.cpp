/*
 * Finds the first contact of two moving triangles by sweeping the edges of each against the other,
 * held still. Every edge sweeps out a parallelogram, whose cut with the still triangle's plane is
 * a segment with a time at both ends. Barycentric weights at those ends decide whether the cut
 * touches the triangle and at what time. One running best time and point pass by reference through
 * the three edges of a sweep; the caller must start the time high, and the earlier of the two
 * sweeps wins.
 */
#include "engine/collision/contacts/NiMovingTriangleContact.h"

#include "engine/collision/boxtree/NiBoxTreeLeaf.h"
#include "engine/collision/boxtree/NiBoxTreeRoot.h"

#include <utility>

bool NiMovingTriangleContact::FindMovingTriangleContact(const NiBoxTreeLeaf& leaf0,
                                                        const NiBoxTreeLeaf& leaf1, float& time,
                                                        NiPoint3& point)
{
    // The step is read from leaf 0's root alone and serves both sweeps.
    const float T = leaf0.m_kVolume.m_pkOwner->GetTimeStep();
    const NiPoint3& V0 = leaf0.m_kVolume.m_pkOwner->GetVelocity();
    const NiPoint3& V1 = leaf1.m_kVolume.m_pkOwner->GetVelocity();
    // Starting at the largest float lets the first hit of a sweep replace it.
    float best0 = 3.4028235e38f;
    float best1 = 3.4028235e38f;
    NiPoint3 point0;
    NiPoint3 point1;
    const bool r0 =
        SweepTriangleEdges(leaf0.m_apkVertex, leaf1.m_apkVertex, V0 - V1, T, best0, point0);
    const bool r1 =
        SweepTriangleEdges(leaf1.m_apkVertex, leaf0.m_apkVertex, V1 - V0, T, best1, point1);
    // On equal times the first sweep is used. When neither sweep hits, time and point are left as
    // the caller had them.
    if (r0 && (!r1 || best1 >= best0))
    {
        time = best0;
        // The sweep ran in the frame of triangle 1, so that triangle's motion up to the contact is
        // added to return to world space.
        point = point0 + V1 * best0;
        return true;
    }
    if (r1)
    {
        time = best1;
        point = point1 + V0 * best1;
        return true;
    }
    return false;
}

bool NiMovingTriangleContact::SweepTriangleEdges(const NiPoint3* const moving[3],
                                                 const NiPoint3* const still[3],
                                                 const NiPoint3& velocity, float T, float& best,
                                                 NiPoint3& point)
{
    // The normal is not scaled to unit length; the plane distances are used only for their signs
    // and in ratios, where its length cancels.
    const NiPoint3 normal = (*still[1] - *still[0]).Cross(*still[2] - *still[0]);
    const float constant = normal * *still[0];
    const int edges[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    bool found = false;
    for (const auto& edge : edges)
    {
        // The call stands before found in the expression, so an earlier hit cannot short-circuit
        // it; every edge must be swept, as a later one may hit sooner.
        found = SweepEdgeAgainstTriangle(*moving[edge[0]], *moving[edge[1]], still, normal,
                                         constant, velocity, T, best, point) ||
                found;
    }
    return found;
}

bool NiMovingTriangleContact::SweptEdgePlaneSegment(float T, const NiPoint3& normal, float constant,
                                                    const NiPoint3& velocity, const NiPoint3& P,
                                                    const NiPoint3& Q, float& t1, NiPoint3& X1,
                                                    float& t2, NiPoint3& X2)
{
    const NiPoint3 motion = velocity * T;
    const NiPoint3 Pe = P + motion;
    const NiPoint3 Qe = Q + motion;
    const float sP = normal * P - constant;
    const float sQ = normal * Q - constant;
    const float sPe = normal * Pe - constant;
    const float sQe = normal * Qe - constant;
    // The four sides: the edge at 0, the paths of P and Q, the edge at T.
    struct Side
    {
        NiPoint3 m_kFrom, m_kTo;
        float m_fFrom, m_fTo;
        float m_fTimeFrom, m_fTimeTo;
    };
    // Each side runs from its earlier to its later time, so a side lying in the plane can be
    // returned without sorting.
    const Side sides[4] = {{P, Q, sP, sQ, 0.0f, 0.0f},
                           {P, Pe, sP, sPe, 0.0f, T},
                           {Q, Qe, sQ, sQe, 0.0f, T},
                           {Pe, Qe, sPe, sQe, T, T}};
    int crossings = 0;
    for (const Side& side : sides)
    {
        // The same sign at both ends means that this side does not reach the plane.
        if (side.m_fFrom * side.m_fTo > 0.0f)
        {
            continue;
        }
        if (side.m_fFrom == 0.0f && side.m_fTo == 0.0f)
        {
            // The whole side lies in the plane.
            X1 = side.m_kFrom;
            t1 = side.m_fTimeFrom;
            X2 = side.m_kTo;
            t2 = side.m_fTimeTo;
            return true;
        }
        // Distances of -1 and 3 give 0.25. The divisor cannot be zero, because the ends differ in
        // sign or just one of them is zero.
        const float lambda = side.m_fFrom / (side.m_fFrom - side.m_fTo);
        const NiPoint3 X = side.m_kFrom + (side.m_kTo - side.m_kFrom) * lambda;
        const float t = side.m_fTimeFrom + (side.m_fTimeTo - side.m_fTimeFrom) * lambda;
        if (crossings == 0)
        {
            X1 = X;
            t1 = t;
            ++crossings;
            continue;
        }
        X2 = X;
        t2 = t;
        // Sides are visited in a fixed order, not by time: P may cross at 0.8 T and Q at 0.3 T,
        // and callers rely on the earlier point being first.
        if (t1 > t2)
        {
            std::swap(t1, t2);
            std::swap(X1, X2);
        }
        return true;
    }
    if (crossings == 0)
    {
        return false;
    }
    // A single crossing is returned as a cut without length, so the caller can treat both results
    // alike.
    X2 = X1;
    t2 = t1;
    return true;
}

bool NiMovingTriangleContact::Barycentric(const NiPoint3& w0, const NiPoint3& w1,
                                          const NiPoint3& w2, const NiPoint3& X, float& u, float& v,
                                          float& w)
{
    const NiPoint3 e0 = w0 - w2;
    const NiPoint3 e1 = w1 - w2;
    const NiPoint3 r = X - w2;
    const float a = e0 * e0;
    const float b = e0 * e1;
    const float c = e1 * e1;
    // This is the squared length of e0 x e1, so it vanishes for a triangle without area. The
    // negated test below also turns away a NaN.
    const float det = a * c - b * b;
    if (!(det > 0.0f))
    {
        return false;
    }
    // Solves r = u * e0 + v * e1 by least squares, so a point slightly off the plane still gets
    // weights. X at w2 gives r = 0 and the weights (0, 0, 1).
    u = (c * (e0 * r) - b * (e1 * r)) / det;
    v = (a * (e1 * r) - b * (e0 * r)) / det;
    w = 1.0f - u - v;
    return true;
}

// True means that this edge touches the triangle, even when an earlier hit keeps its place in best
// and point.
bool NiMovingTriangleContact::SweepEdgeAgainstTriangle(const NiPoint3& P, const NiPoint3& Q,
                                                       const NiPoint3* const still[3],
                                                       const NiPoint3& normal, float constant,
                                                       const NiPoint3& velocity, float T,
                                                       float& best, NiPoint3& point)
{
    float t1 = 0.0f, t2 = 0.0f;
    NiPoint3 X1, X2;
    if (!SweptEdgePlaneSegment(T, normal, constant, velocity, P, Q, t1, X1, t2, X2))
    {
        return false;
    }
    float first[3];
    float second[3];
    if (!Barycentric(*still[0], *still[1], *still[2], X1, first[0], first[1], first[2]) ||
        !Barycentric(*still[0], *still[1], *still[2], X2, second[0], second[1], second[2]))
    {
        return false;
    }
    // Clipped at the first weight that is negative at X1; the other two must
    // hold at the clip point.
    for (int k = 0; k < 3; ++k)
    {
        if (first[k] >= 0.0f)
        {
            continue;
        }
        // Weights change linearly along the cut, so one that is negative at both ends keeps the
        // whole cut outside.
        if (second[k] < 0.0f)
        {
            return false;
        }
        // The fraction of the cut at which weight k reaches zero: -1 at X1 and 3 at X2 give 0.25.
        const float lambda = first[k] / (first[k] - second[k]);
        for (int j = 0; j < 3; ++j)
        {
            if (j != k && (1.0f - lambda) * first[j] + lambda * second[j] < 0.0f)
            {
                return false;
            }
        }
        // Time also runs linearly along the cut, so the same fraction serves for time and point.
        const float time = (1.0f - lambda) * t1 + lambda * t2;
        if (time < best)
        {
            best = time;
            point = X1 * (1.0f - lambda) + X2 * lambda;
        }
        return true;
    }
    // No weight is negative at X1, so the cut starts inside the triangle or on its border, and its
    // earlier end is the contact.
    if (t1 < best)
    {
        best = t1;
        point = X1;
    }
    return true;
}
