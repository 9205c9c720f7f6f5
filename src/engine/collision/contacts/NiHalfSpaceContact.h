#pragma once
// First contact of a half-space (given first) with the other kinds: the
// signed distance to the plane along its normal, linear in time.

#include "engine/main/math/NiPoint3.h"

class NiBoundingVolume;

class NiHalfSpaceContact
{
public:
    static bool FindHalfSpaceSphere(float T, NiBoundingVolume& a, const NiPoint3& va,
                                    NiBoundingVolume& b, const NiPoint3& vb, float& time,
                                    NiPoint3& point, bool calcNormals, NiPoint3& normalA,
                                    NiPoint3& normalB);
    static bool FindHalfSpaceBox(float T, NiBoundingVolume& a, const NiPoint3& va,
                                 NiBoundingVolume& b, const NiPoint3& vb, float& time,
                                 NiPoint3& point, bool calcNormals, NiPoint3& normalA,
                                 NiPoint3& normalB);
    static bool FindHalfSpaceCapsule(float T, NiBoundingVolume& a, const NiPoint3& va,
                                     NiBoundingVolume& b, const NiPoint3& vb, float& time,
                                     NiPoint3& point, bool calcNormals, NiPoint3& normalA,
                                     NiPoint3& normalB);
    static bool FindHalfSpaceHalfSpace(float T, NiBoundingVolume& a, const NiPoint3& va,
                                       NiBoundingVolume& b, const NiPoint3& vb, float& time,
                                       NiPoint3& point, bool calcNormals, NiPoint3& normalA,
                                       NiPoint3& normalB);
};
