#pragma once
// The root finder's user data for a round shape meeting another shape: the
// round shape at time 0 (a capsule's segment; a sphere is a segment without
// length), its velocity relative to the other shape, that shape and the
// squared radius.

#include "engine/collision/NiLineSegment.h"

template <class TShape> struct NiRoundGapRecord
{
    NiLineSegment m_kSegment;
    NiPoint3 m_kVelocity;
    TShape m_kShape;
    float m_fRadiusSquared = 0.0f;
};
