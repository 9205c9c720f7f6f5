#pragma once
// How particles of one generation grow from nothing to full size: linearly
// over the ramp's first seconds of some elapsed time (their age, or the life
// they have left).

#include <cstdint>

struct NiPSysSizeRamp
{
    float m_fTime = 0.0f;
    uint16_t m_usGeneration = 0;

    // The share of full size after elapsed seconds: full past the ramp and
    // for particles of other generations.
    float Scale(uint16_t generation, float elapsed) const
    {
        return generation == m_usGeneration && elapsed < m_fTime ? elapsed / m_fTime : 1.0f;
    }
};
