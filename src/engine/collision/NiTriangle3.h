#pragma once
// A triangle as origin + s edge0 + t edge1 with s, t >= 0 and s + t <= 1.

#include "engine/main/math/NiPoint3.h"

class NiTriangle3
{
public:
    NiTriangle3() = default;
    NiTriangle3(const NiPoint3& origin, const NiPoint3& edge0, const NiPoint3& edge1)
        : m_kOrigin(origin), m_kEdge0(edge0), m_kEdge1(edge1)
    {
    }
    static NiTriangle3 FromCorners(const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2)
    {
        return NiTriangle3(p0, p1 - p0, p2 - p0);
    }

    NiPoint3 PointAt(float s, float t) const { return m_kOrigin + m_kEdge0 * s + m_kEdge1 * t; }
    // edge0 x edge1 made unit; zero for a degenerate triangle.
    NiPoint3 GetUnitNormal() const { return m_kEdge0.UnitCross(m_kEdge1); }

    NiPoint3 m_kOrigin;
    NiPoint3 m_kEdge0;
    NiPoint3 m_kEdge1;
};
