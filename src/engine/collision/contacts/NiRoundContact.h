#pragma once
// First contact of spheres and capsules. The capsule routines place spheres
// of the capsule's radius on its segment and ask the sphere routine.

#include "engine/main/math/NiPoint3.h"

class NiBoundingVolume;

class NiRoundContact
{
public:
    static bool FindSphereSphere(float T, NiBoundingVolume& a, const NiPoint3& va,
                                 NiBoundingVolume& b, const NiPoint3& vb, float& time,
                                 NiPoint3& point, bool calcNormals, NiPoint3& normalA,
                                 NiPoint3& normalB);
    static bool FindCapsuleSphere(float T, NiBoundingVolume& a, const NiPoint3& va,
                                  NiBoundingVolume& b, const NiPoint3& vb, float& time,
                                  NiPoint3& point, bool calcNormals, NiPoint3& normalA,
                                  NiPoint3& normalB);
    static bool FindCapsuleCapsule(float T, NiBoundingVolume& a, const NiPoint3& va,
                                   NiBoundingVolume& b, const NiPoint3& vb, float& time,
                                   NiPoint3& point, bool calcNormals, NiPoint3& normalA,
                                   NiPoint3& normalB);
};
