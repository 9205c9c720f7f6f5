#pragma once
// First contact of a half-space (given first) with the other kinds: the
// signed distance to the plane along its normal, linear in time.

#include "engine/collision/volumes/NiBVRoutines.h"

class NiHalfSpaceContact
{
public:
    static NiPairFind FindHalfSpaceSphere;
    static NiPairFind FindHalfSpaceBox;
    static NiPairFind FindHalfSpaceCapsule;
    static NiPairFind FindHalfSpaceHalfSpace;
};
