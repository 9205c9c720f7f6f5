#pragma once
// First contact of a sphere, a capsule or a half-space with a triangle that
// moves at its own velocity. Triangles are two-sided; the reported triangle
// normal follows the corner order.

#include "engine/collision/NiLineSegment.h"
#include "engine/collision/NiTriangle3.h"
#include "engine/collision/volumes/NiBVRoutines.h"

class NiTriangleContact
{
public:
    // The root finder's user data: the shape at time 0 (a sphere is a
    // segment without length), its motion relative to the still triangle,
    // the triangle and the squared radius.
    struct GapRecord
    {
        NiLineSegment m_kSegment;
        NiPoint3 m_kVelocity;
        NiTriangle3 m_kTriangle;
        float m_fRadiusSquared = 0.0f;
    };

    static float SphereTriangleGap(float t, void* record);
    static float CapsuleTriangleGap(float t, void* record);

    static NiTriangleFind FindSphereTriangle;
    static NiTriangleFind FindCapsuleTriangle;
    static NiTriangleFind FindHalfSpaceTriangle;
};
