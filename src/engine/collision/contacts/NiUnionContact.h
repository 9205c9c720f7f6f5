#pragma once
// First contact of unions: the first child in index order that reports a
// contact wins, and the union records it as its hit child.

#include "engine/collision/volumes/NiBVRoutines.h"

class NiUnionContact
{
public:
    static NiPairFind FindUnionVolume;
    static NiPairFind FindUnionUnion;
    static NiTriangleFind FindUnionTriangle;
};
