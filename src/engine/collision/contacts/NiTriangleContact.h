#pragma once
// First contact of a sphere, a capsule or a half-space with a triangle that
// moves at its own velocity. Triangles are two-sided; the reported triangle
// normal follows the corner order.

#include "engine/collision/volumes/NiBVRoutines.h"

class NiTriangleContact
{
public:
    static NiTriangleFind FindSphereTriangle;
    static NiTriangleFind FindCapsuleTriangle;
    static NiTriangleFind FindHalfSpaceTriangle;
};
