#pragma once
// The boolean tests of the dispatch tables: do two volumes, or a volume and
// a triangle, each moving at a constant velocity, touch at any time within
// a step dt? Touching counts. Only unions keep a trace (their hit child).

#include "engine/main/math/NiPoint3.h"

class NiBoundingVolume;

class NiIntersectionTests
{
public:
    static bool SphereSphereTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                 NiBoundingVolume& b, const NiPoint3& vb);
    static bool BoxSphereTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                              NiBoundingVolume& b, const NiPoint3& vb);
    static bool BoxBoxTest(float dt, NiBoundingVolume& a, const NiPoint3& va, NiBoundingVolume& b,
                           const NiPoint3& vb);
    static bool BoxCapsuleTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                               NiBoundingVolume& b, const NiPoint3& vb);
    static bool CapsuleSphereTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                  NiBoundingVolume& b, const NiPoint3& vb);
    static bool CapsuleCapsuleTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                   NiBoundingVolume& b, const NiPoint3& vb);
    static bool HalfSpaceSphereTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                    NiBoundingVolume& b, const NiPoint3& vb);
    static bool HalfSpaceBoxTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                 NiBoundingVolume& b, const NiPoint3& vb);
    static bool HalfSpaceCapsuleTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                     NiBoundingVolume& b, const NiPoint3& vb);
    static bool HalfSpaceHalfSpaceTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                       NiBoundingVolume& b, const NiPoint3& vb);
    static bool UnionBVTest(float dt, NiBoundingVolume& a, const NiPoint3& va, NiBoundingVolume& b,
                            const NiPoint3& vb);
    static bool UnionUnionTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                               NiBoundingVolume& b, const NiPoint3& vb);

    static bool SphereTriTest(float dt, NiBoundingVolume& a, const NiPoint3& va, const NiPoint3& p0,
                              const NiPoint3& p1, const NiPoint3& p2, const NiPoint3& vTri);
    static bool BoxTriTest(float dt, NiBoundingVolume& a, const NiPoint3& va, const NiPoint3& p0,
                           const NiPoint3& p1, const NiPoint3& p2, const NiPoint3& vTri);
    static bool CapsuleTriTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                               const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                               const NiPoint3& vTri);
    static bool HalfSpaceTriTest(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                 const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                 const NiPoint3& vTri);
    static bool UnionTriTest(float dt, NiBoundingVolume& a, const NiPoint3& va, const NiPoint3& p0,
                             const NiPoint3& p1, const NiPoint3& p2, const NiPoint3& vTri);
};
