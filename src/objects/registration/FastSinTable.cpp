#include "objects/registration/FastSinTable.h"

#include "engine/main/math/NiMath.h"

#include <cmath>

FastSinTable::FastSinTable()
{
    const float step = kDegToRad * 2.0f;
    for (uint32_t i = 0; i < kEntryCount; ++i)
    {
        m_afEntries[i] = std::sin(static_cast<float>(i) * step);
    }
}

const FastSinTable& FastSinTable::Instance()
{
    static const FastSinTable table;
    return table;
}

float FastSinTable::Sin(float angle) const
{
    // A value that is not finite has no place on the circle, and adding whole
    // turns one by one to a huge negative angle would never make it positive.
    if (!std::isfinite(angle))
    {
        return 0.0f;
    }
    if (angle < 0.0f)
    {
        angle = std::fmod(angle, NI_TWO_PI) + NI_TWO_PI;
    }
    if (angle >= NI_TWO_PI)
    {
        angle = std::fmod(angle, NI_TWO_PI);
    }
    const float index = angle * kIndexFactor;
    if (index < 0.0f || index >= static_cast<float>(kEntryCount))
    {
        return 0.0f;
    }
    return m_afEntries[static_cast<uint32_t>(index)];
}
