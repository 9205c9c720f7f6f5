#pragma once
// A parallelogram as origin + s edge0 + t edge1 with s and t in [0, 1].

#include "engine/main/math/NiPoint3.h"

class NiParallelogram3
{
public:
    NiParallelogram3() = default;
    NiParallelogram3(const NiPoint3& origin, const NiPoint3& edge0, const NiPoint3& edge1)
        : m_kOrigin(origin), m_kEdge0(edge0), m_kEdge1(edge1)
    {
    }

    NiPoint3 PointAt(float s, float t) const { return m_kOrigin + m_kEdge0 * s + m_kEdge1 * t; }

    NiPoint3 m_kOrigin;
    NiPoint3 m_kEdge0;
    NiPoint3 m_kEdge1;
};
