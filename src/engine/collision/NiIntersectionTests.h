#pragma once
// The boolean tests of the dispatch tables: do two volumes, or a volume and
// a triangle, each moving at a constant velocity, touch at any time within
// a step dt? Touching counts. Only unions keep a trace (their hit child).

#include "engine/collision/volumes/NiBVRoutines.h"

class NiIntersectionTests
{
public:
    static NiPairTest SphereSphereTest;
    static NiPairTest BoxSphereTest;
    static NiPairTest BoxBoxTest;
    static NiPairTest BoxCapsuleTest;
    static NiPairTest CapsuleSphereTest;
    static NiPairTest CapsuleCapsuleTest;
    static NiPairTest HalfSpaceSphereTest;
    static NiPairTest HalfSpaceBoxTest;
    static NiPairTest HalfSpaceCapsuleTest;
    static NiPairTest HalfSpaceHalfSpaceTest;
    static NiPairTest UnionBVTest;
    static NiPairTest UnionUnionTest;

    static NiTriangleTest SphereTriTest;
    static NiTriangleTest BoxTriTest;
    static NiTriangleTest CapsuleTriTest;
    static NiTriangleTest HalfSpaceTriTest;
    static NiTriangleTest UnionTriTest;
};
