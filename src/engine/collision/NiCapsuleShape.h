#pragma once
// The points within a radius of a segment.

#include "engine/collision/NiLineSegment.h"

class NiCapsuleShape
{
public:
    bool operator==(const NiCapsuleShape& o) const
    {
        return m_kSegment == o.m_kSegment && m_fRadius == o.m_fRadius;
    }

    NiLineSegment m_kSegment;
    float m_fRadius = 0.0f;
};
