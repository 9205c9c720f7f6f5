#pragma once
// First contact of spheres and capsules. The capsule routines place spheres
// of the capsule's radius on its segment and ask the sphere routine.

#include "engine/collision/volumes/NiBVRoutines.h"

class NiRoundContact
{
public:
    static NiPairFind FindSphereSphere;
    static NiPairFind FindCapsuleSphere;
    static NiPairFind FindCapsuleCapsule;
};
