#pragma once
// How many particles to make at once: a number drawn between a least and a
// most, never none.

#include "engine/particle/NiPSysRandom.h"

#include <cmath>
#include <cstdint>

struct NiPSysCountRange
{
    uint16_t m_usMin = 1;
    uint16_t m_usMax = 1;

    // Uniform over the range, rounded to the nearest count (a half rounds
    // down); a drawn 0 makes 1.
    int32_t Draw() const
    {
        const float spread = NiPSysRandom::Unit() * float(m_usMax - m_usMin);
        const float whole = std::floor(spread);
        const int32_t count = m_usMin + int32_t(whole) + (spread - whole > 0.5f ? 1 : 0);
        return count == 0 ? 1 : count;
    }
};
