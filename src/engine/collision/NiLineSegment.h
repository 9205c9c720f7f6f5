#pragma once
// A segment as origin plus a parameter in [0, 1] times its full direction.

#include "engine/main/math/NiPoint3.h"

class NiLineSegment
{
public:
    NiLineSegment() = default;
    NiLineSegment(const NiPoint3& origin, const NiPoint3& direction)
        : m_kOrigin(origin), m_kDirection(direction)
    {
    }

    NiPoint3 PointAt(float t) const { return m_kOrigin + m_kDirection * t; }
    bool operator==(const NiLineSegment& o) const
    {
        return m_kOrigin == o.m_kOrigin && m_kDirection == o.m_kDirection;
    }

    NiPoint3 m_kOrigin;
    NiPoint3 m_kDirection;
};
