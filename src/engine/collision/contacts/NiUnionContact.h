#pragma once
// First contact of unions: the first child in index order that reports a
// contact wins, and the union records it as its hit child.

#include "engine/main/math/NiPoint3.h"

class NiBoundingVolume;

class NiUnionContact
{
public:
    static bool FindUnionVolume(float T, NiBoundingVolume& a, const NiPoint3& va,
                                NiBoundingVolume& b, const NiPoint3& vb, float& time,
                                NiPoint3& point, bool calcNormals, NiPoint3& normalA,
                                NiPoint3& normalB);
    static bool FindUnionUnion(float T, NiBoundingVolume& a, const NiPoint3& va,
                               NiBoundingVolume& b, const NiPoint3& vb, float& time,
                               NiPoint3& point, bool calcNormals, NiPoint3& normalA,
                               NiPoint3& normalB);
    static bool FindUnionTriangle(float T, NiBoundingVolume& a, const NiPoint3& va,
                                  const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                  const NiPoint3& vTri, float& time, NiPoint3& point,
                                  bool calcNormals, NiPoint3& normalA, NiPoint3& normalTri);
};
