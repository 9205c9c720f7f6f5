#pragma once
// The signatures of the collision routines the dispatch tables hold: the
// boolean tests and the contact finds of two volumes, or of a volume and a
// triangle, each moving at a constant velocity over the step.

#include "engine/main/math/NiPoint3.h"

class NiBoundingVolume;
struct NiContact;

using NiPairTest = bool(float dt, NiBoundingVolume& a, const NiPoint3& va, NiBoundingVolume& b,
                        const NiPoint3& vb);
using NiTriangleTest = bool(float dt, NiBoundingVolume& a, const NiPoint3& va, const NiPoint3& p0,
                            const NiPoint3& p1, const NiPoint3& p2, const NiPoint3& vTri);
using NiPairFind = bool(float T, NiBoundingVolume& a, const NiPoint3& va, NiBoundingVolume& b,
                        const NiPoint3& vb, NiContact& contact);
using NiTriangleFind = bool(float T, NiBoundingVolume& a, const NiPoint3& va, const NiPoint3& p0,
                            const NiPoint3& p1, const NiPoint3& p2, const NiPoint3& vTri,
                            NiContact& contact);
