/*
 * Turns the first separating-axis contact of two moving boxes into a time, a point and a pair of
 * opposite normals. The axis code decides how the normal is formed and in which order the point is
 * snapped onto the boxes. Both volumes must really be boxes, since they are cast without a check.
 */
#include "engine/collision/contacts/NiBoxBoxContact.h"

#include "engine/collision/NiContact.h"
#include "engine/collision/NiIntersectionTests.h"
#include "engine/collision/contacts/NiBoxPairAxes.h"
#include "engine/collision/volumes/NiBoxBV.h"
#include "engine/collision/volumes/NiSphereBV.h"

#include <cmath>

namespace {
// Unit length within 2^-23 is kept; a vector too short becomes (1, 0, 0).
NiPoint3 UnitOrX(NiPoint3 n)
{
    const float q = n.SqrLength();
    if (std::fabs(q - 1.0f) > 1.1920929e-7f)
    {
        if (q > 1.1920929e-7f)
        {
            n.Unitize();
        }
        else
        {
            n = NiPoint3(1.0f, 0.0f, 0.0f);
        }
    }
    return n;
}

void SnapOntoBox(float T, NiBoxBV& box, const NiPoint3& velocity, NiSphereBV& probe, float t,
                 NiPoint3& P)
{
    if (NiIntersectionTests::BoxSphereTest(T, box, velocity, probe, NiPoint3::ZERO))
    {
        return;
    }
    // The point is rebuilt from its coordinates along the axes of the box as moved to time t. With
    // an extent of 10, both 9.95 and 12 become 10, while 5 stays 5.
    const NiOrientedBox& shape = box.GetBox();
    const NiPoint3 center = shape.m_kCenter + velocity * t;
    NiPoint3 snapped = center;
    for (int k = 0; k < 3; ++k)
    {
        float u = (P - center) * shape.m_akAxis[k];
        const float e = shape.m_afExtent[k];
        if (u > 0.99f * e)
        {
            u = e;
        }
        else if (u < -0.99f * e)
        {
            u = -e;
        }
        snapped += shape.m_akAxis[k] * u;
    }
    P = snapped;
}
} // namespace

void NiBoxBoxContact::SnapPointIntoBoxes(float T, NiBoxBV& X, const NiPoint3& vX, NiBoxBV& Y,
                                         const NiPoint3& vY, float t, NiPoint3& P)
{
    NiSphereBV probe(0.01f, P);
    SnapOntoBox(T, X, vX, probe, t, P);
    SnapOntoBox(T, Y, vY, probe, t, P);
}

bool NiBoxBoxContact::FindBoxBox(float T, NiBoundingVolume& a, const NiPoint3& va,
                                 NiBoundingVolume& b, const NiPoint3& vb, NiContact& contact)
{
    auto& boxA = static_cast<NiBoxBV&>(a);
    auto& boxB = static_cast<NiBoxBV&>(b);
    const NiBoxPairAxes axes(boxA.GetBox(), boxB.GetBox(), vb - va, T);
    int code = 0;
    int side = 0;
    if (!axes.FirstContact(contact.m_fTime, code, side))
    {
        return false;
    }
    contact.m_kPoint = axes.ContactPoint(code, side, contact.m_fTime, va, vb);
    NiPoint3 normal;
    // The boxes overlap at the start, so no axis gives a direction. The normal runs from A's
    // centre towards the midpoint, or along x if the centres coincide.
    if (code == 0)
    {
        normal = UnitOrX(contact.m_kPoint - boxA.GetBox().m_kCenter);
    }
    else if (code <= 6)
    {
        normal = axes.Axis(code) * static_cast<float>(side);
        if (code <= 3)
        {
            // The box whose face was hit is snapped last, because the second snap may move the
            // point again. Here that is A, below it is B.
            SnapPointIntoBoxes(T, boxB, vb, boxA, va, contact.m_fTime, contact.m_kPoint);
        }
        else
        {
            SnapPointIntoBoxes(T, boxA, va, boxB, vb, contact.m_fTime, contact.m_kPoint);
        }
    }
    else
    {
        // A cross product of unit axes is shorter than 1 unless they are perpendicular, 0.5 at 30
        // degrees, so it must be normalised.
        normal = UnitOrX(axes.Axis(code) * static_cast<float>(side));
        SnapPointIntoBoxes(T, boxA, va, boxB, vb, contact.m_fTime, contact.m_kPoint);
    }
    if (contact.m_bCalcNormals)
    {
        contact.m_kNormalA = normal;
        contact.m_kNormalB = -normal;
    }
    return true;
}
