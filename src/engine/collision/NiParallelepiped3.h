#pragma once
// A box given by one corner and three edges: origin + r edge0 + s edge1 +
// t edge2 with r, s, t in [0, 1].

#include "engine/main/math/NiPoint3.h"

class NiParallelepiped3
{
public:
    NiParallelepiped3() = default;
    NiParallelepiped3(const NiPoint3& origin, const NiPoint3& edge0, const NiPoint3& edge1,
                      const NiPoint3& edge2)
        : m_kOrigin(origin), m_kEdge0(edge0), m_kEdge1(edge1), m_kEdge2(edge2)
    {
    }

    NiPoint3 PointAt(float r, float s, float t) const
    {
        return m_kOrigin + m_kEdge0 * r + m_kEdge1 * s + m_kEdge2 * t;
    }

    NiPoint3 m_kOrigin;
    NiPoint3 m_kEdge0;
    NiPoint3 m_kEdge1;
    NiPoint3 m_kEdge2;
};
