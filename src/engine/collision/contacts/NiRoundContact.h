#pragma once
// First contact of spheres and capsules. The capsule routines place spheres
// of the capsule's radius on its segment and ask the sphere routine.

#include "engine/main/math/NiPoint3.h"

class NiBoundingVolume;
struct NiContact;

class NiRoundContact
{
public:
    static bool FindSphereSphere(float T, NiBoundingVolume& a, const NiPoint3& va,
                                 NiBoundingVolume& b, const NiPoint3& vb, NiContact& contact);
    static bool FindCapsuleSphere(float T, NiBoundingVolume& a, const NiPoint3& va,
                                  NiBoundingVolume& b, const NiPoint3& vb, NiContact& contact);
    static bool FindCapsuleCapsule(float T, NiBoundingVolume& a, const NiPoint3& va,
                                   NiBoundingVolume& b, const NiPoint3& vb, NiContact& contact);
};
