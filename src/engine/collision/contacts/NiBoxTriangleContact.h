#pragma once
// First contact of a moving oriented box with a moving triangle by thirteen
// separating axes: the triangle normal, the box axes, and each box axis
// crossed with each triangle edge.

#include "engine/main/math/NiPoint3.h"

class NiBoundingVolume;
struct NiContact;

class NiBoxTriangleContact
{
public:
    static bool FindBoxTriangle(float T, NiBoundingVolume& a, const NiPoint3& va,
                                const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                const NiPoint3& vTri, NiContact& contact);
};
