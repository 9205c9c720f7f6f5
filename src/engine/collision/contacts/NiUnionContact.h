#pragma once
// First contact of unions: the first child in index order that reports a
// contact wins, and the union records it as its hit child.

#include "engine/main/math/NiPoint3.h"

class NiBoundingVolume;
struct NiContact;

class NiUnionContact
{
public:
    static bool FindUnionVolume(float T, NiBoundingVolume& a, const NiPoint3& va,
                                NiBoundingVolume& b, const NiPoint3& vb, NiContact& contact);
    static bool FindUnionUnion(float T, NiBoundingVolume& a, const NiPoint3& va,
                               NiBoundingVolume& b, const NiPoint3& vb, NiContact& contact);
    static bool FindUnionTriangle(float T, NiBoundingVolume& a, const NiPoint3& va,
                                  const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                  const NiPoint3& vTri, NiContact& contact);
};
