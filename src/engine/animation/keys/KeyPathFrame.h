#pragma once
// The moving frame along a Point3 key curve, for objects that follow a path:
// tangent, normal and binormal at a point of a segment, and the curvature
// there.

#include "engine/animation/keys/NiAnimationKey.h"

struct KeyPathFrame
{
    NiPoint3 m_kTangent;
    NiPoint3 m_kNormal;
    NiPoint3 m_kBinormal;
    float m_fCurvature = 0.0f;
};

// The frame at normalised time u of the segment from key0 to key1 of a
// Point3 key array of the kind. A straight segment has curvature 0 and a
// normal at right angles to its tangent.
KeyPathFrame ComputePathFrame(float u, const NiAnimationKey* key0, const NiAnimationKey* key1,
                              KeyKind kind);
