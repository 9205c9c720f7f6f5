#pragma once
// What a first-contact search reports: the time within the step, the point,
// and, when m_bCalcNormals asks for them, the normal of each side (for a
// triangle search the second is the triangle's). A search that finds nothing
// may leave any of them as they were.

#include "engine/main/math/NiPoint3.h"

#include <utility>

struct NiContact
{
    // For a search run with its two volumes given the other way round.
    void SwapNormals() { std::swap(m_kNormalA, m_kNormalB); }

    bool m_bCalcNormals = false;
    float m_fTime = 0.0f;
    NiPoint3 m_kPoint;
    NiPoint3 m_kNormalA;
    NiPoint3 m_kNormalB;
};
