#pragma once
// First contact of a half-space (given first) with the other kinds: the
// signed distance to the plane along its normal, linear in time.

#include "engine/main/math/NiPoint3.h"

class NiBoundingVolume;
struct NiContact;

class NiHalfSpaceContact
{
public:
    static bool FindHalfSpaceSphere(float T, NiBoundingVolume& a, const NiPoint3& va,
                                    NiBoundingVolume& b, const NiPoint3& vb, NiContact& contact);
    static bool FindHalfSpaceBox(float T, NiBoundingVolume& a, const NiPoint3& va,
                                 NiBoundingVolume& b, const NiPoint3& vb, NiContact& contact);
    static bool FindHalfSpaceCapsule(float T, NiBoundingVolume& a, const NiPoint3& va,
                                     NiBoundingVolume& b, const NiPoint3& vb, NiContact& contact);
    static bool FindHalfSpaceHalfSpace(float T, NiBoundingVolume& a, const NiPoint3& va,
                                       NiBoundingVolume& b, const NiPoint3& vb, NiContact& contact);
};
