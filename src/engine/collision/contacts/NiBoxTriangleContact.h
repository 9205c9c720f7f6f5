#pragma once
// First contact of a moving oriented box with a moving triangle by thirteen
// separating axes: the triangle normal, the box axes, and each box axis
// crossed with each triangle edge.

#include "engine/collision/volumes/NiBVRoutines.h"

class NiBoxTriangleContact
{
public:
    static NiTriangleFind FindBoxTriangle;
};
