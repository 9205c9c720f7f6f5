/*
 * Finds the first contact of a moving box and a moving triangle by projecting both on up to
 * thirteen axes. One loop keeps the latest time at which an axis stops separating them and the
 * earliest time at which an axis parts them again; contact needs the first to be no later than the
 * second. The axis that gave the latest entry, with its side and the triangle feature facing the
 * box, then selects how the contact point is built. The contact's time field doubles as the
 * running maximum, so it is written even when the result is false.
 */
#include "engine/collision/contacts/NiBoxTriangleContact.h"

#include "engine/collision/NiContact.h"
#include "engine/collision/volumes/NiBoxBV.h"

#include <algorithm>

namespace {
float SignOfValue(float x)
{
    return x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f);
}

// The corner of least projection (corners project to p0, p0 + q1, p0 + q2).
int LowestCorner(float q1, float q2)
{
    // For q1 = -1 and q2 = -3 the projections are p0, p0 - 1 and p0 - 3, so corner 2 is the
    // lowest.
    if (q1 <= 0.0f)
    {
        return q2 < q1 ? 2 : 1;
    }
    return q2 >= 0.0f ? 0 : 2;
}

int HighestCorner(float q1, float q2)
{
    if (q1 > 0.0f)
    {
        return q1 <= q2 ? 2 : 1;
    }
    return q2 < 0.0f ? 0 : 2;
}

// Code 0 means that no axis separated the volumes at the start; the side is +1 when the triangle
// lies on the positive side of the box.
struct BoxTriangleAxis
{
    int m_iCode = 0;
    int m_iSide = 0;
    int m_iFeature = 0;
};
} // namespace

bool NiBoxTriangleContact::FindBoxTriangle(float T, NiBoundingVolume& a, const NiPoint3& va,
                                           const NiPoint3& p0, const NiPoint3& p1,
                                           const NiPoint3& p2, const NiPoint3& vTri,
                                           NiContact& contact)
{
    const NiOrientedBox& box = static_cast<NiBoxBV&>(a).GetBox();
    const NiPoint3* A = box.m_akAxis;
    const NiPoint3 W = vTri - va;
    const NiPoint3 D = p0 - box.m_kCenter;
    // The third edge equals p2 - p1; the feature choice below relies on this order of edges.
    const NiPoint3 E[3] = {p1 - p0, p2 - p0, (p2 - p0) - (p1 - p0)};
    const NiPoint3 N = E[0].Cross(E[1]);
    const NiPoint3 corners[3] = {p0, p1, p2};

    contact.m_fTime = 0.0f;
    BoxTriangleAxis best;
    float exit = T;
    for (int code = 1; code <= 13; ++code)
    {
        NiPoint3 L;
        if (code == 1)
        {
            L = N;
        }
        else if (code <= 4)
        {
            L = A[code - 2];
        }
        else
        {
            // Code 9, for example, gives A[1] x E[1]. A box axis parallel to an edge gives a zero
            // axis, on which nothing is separated, so it is never chosen.
            L = A[(code - 5) / 3].Cross(E[(code - 5) % 3]);
        }
        // The box covers -R to R about its centre and the triangle low to high. The axes need no
        // unit length, because it cancels in the time quotients.
        const float R = box.ProjectedRadius(L);
        const float base = D * L;
        const float q1 = E[0] * L;
        const float q2 = E[1] * L;
        const float low = base + std::min({0.0f, q1, q2});
        const float high = base + std::max({0.0f, q1, q2});
        const float speed = W * L;
        float entry = -1.0f;
        int side = 0;
        if (low > R)
        {
            if (low + T * speed > R)
            {
                return false;
            }
            // The speed cannot be zero here, as the gap closes within the step. With R = 1, low =
            // 3 and speed = -4, the entry is at 0.5.
            entry = (R - low) / speed;
            side = 1;
        }
        else if (high < -R)
        {
            if (high + T * speed < -R)
            {
                return false;
            }
            entry = -(high + R) / speed;
            side = -1;
        }
        // The triangle leaves the box's slab when it runs past the far side.
        if (speed < 0.0f && high + T * speed < -R)
        {
            exit = std::min(exit, -(high + R) / speed);
        }
        else if (speed > 0.0f && low + T * speed > R)
        {
            exit = std::min(exit, (R - low) / speed);
        }
        // Only a strictly later entry replaces the best, so on a tie the lower code stays.
        if (side == 0 || !(entry > contact.m_fTime))
        {
            continue;
        }
        contact.m_fTime = entry;
        best.m_iCode = code;
        best.m_iSide = side;
        if (code >= 2 && code <= 4)
        {
            best.m_iFeature = side > 0 ? LowestCorner(q1, q2) : HighestCorner(q1, q2);
        }
        else if (code >= 5)
        {
            // The two values a cross axis sees: V0's and the opposite one.
            const float delta = (code - 5) % 3 == 0 ? q2 : q1;
            best.m_iFeature = (side > 0 ? delta < 0.0f : delta > 0.0f) ? 1 : 0;
        }
    }
    if (contact.m_fTime > exit)
    {
        return false; // apart along one axis before they meet along another
    }

    const float t = contact.m_fTime;
    const float sigma = static_cast<float>(best.m_iSide);
    if (best.m_iCode == 0)
    {
        contact.m_kPoint = (box.m_kCenter + (p0 + p1 + p2) * (1.0f / 3.0f)) * 0.5f;
    }
    else if (best.m_iCode == 1)
    {
        contact.m_kPoint = box.m_kCenter + va * t;
        for (int k = 0; k < 3; ++k)
        {
            // Picks the box corner facing the triangle. An axis perpendicular to N has sign 0 and
            // adds nothing, which leaves an edge or face middle.
            contact.m_kPoint += A[k] * (sigma * SignOfValue(N * A[k]) * box.m_afExtent[k]);
        }
    }
    else if (best.m_iCode <= 4)
    {
        contact.m_kPoint = corners[best.m_iFeature] + vTri * t;
    }
    else
    {
        const int k = (best.m_iCode - 5) / 3;
        const int m = (best.m_iCode - 5) % 3;
        const int k1 = (k + 1) % 3;
        const int k2 = (k + 2) % 3;
        const NiPoint3 L = A[k].Cross(E[m]);
        float x[3];
        // The touching box edge runs along A[k], so its other two coordinates are full extents.
        // Their signs follow from A[k1] * L = -(A[k2] * E[m]) and A[k2] * L = A[k1] * E[m], which
        // hold for right-handed box axes.
        x[k1] = -sigma * SignOfValue(A[k2] * E[m]) * box.m_afExtent[k1];
        x[k2] = sigma * SignOfValue(A[k1] * E[m]) * box.m_afExtent[k2];
        const NiPoint3 Q = best.m_iFeature == 0 ? p0 : (m == 0 ? p2 : p1);
        const NiPoint3 Dt = D + W * t;
        // Crossing with E[m] removes the unknown position along the triangle edge, and the product
        // with L then leaves x[k] as the only unknown.
        x[k] = (((Dt + (Q - p0)).Cross(E[m])) * L - x[k1] * (A[k1].Cross(E[m]) * L) -
                x[k2] * (A[k2].Cross(E[m]) * L)) /
               L.SqrLength();
        contact.m_kPoint = box.m_kCenter + va * t;
        for (int j = 0; j < 3; ++j)
        {
            contact.m_kPoint += A[j] * x[j];
        }
    }
    if (contact.m_bCalcNormals)
    {
        // The triangle's own normal is used whichever axis decided, so its sign follows the order
        // of the corners.
        contact.m_kNormalB = N;
        contact.m_kNormalB.Unitize();
        contact.m_kNormalA = -contact.m_kNormalB;
    }
    return true;
}
