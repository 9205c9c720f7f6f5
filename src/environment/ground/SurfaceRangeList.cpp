#include "environment/ground/SurfaceRangeList.h"

SurfaceRangeList::SurfaceRangeList(uint8_t firstSurface, bool rising) : m_rising(rising)
{
    m_ranges.push_back({0.0f, 0.0f, firstSurface});
}

void SurfaceRangeList::Place(Range& range, uint32_t j, float width) const
{
    if (m_rising)
    {
        range.low = 0.5f + static_cast<float>(j) * width;
        range.high = range.low + width;
    }
    else
    {
        range.high = 1.0f - static_cast<float>(j) * width;
        range.low = range.high - width;
    }
}

void SurfaceRangeList::Add(uint8_t surface)
{
    // The count of surfaces after this one; range j (from 1) of k + 1 equal
    // parts, so the part next to 0.5 (rising) or 1.0 (falling) stays free.
    const auto k = static_cast<uint32_t>(m_ranges.size()) + 1;
    const float width = 0.5f / static_cast<float>(k + 1);
    for (uint32_t j = 1; j < k; ++j)
    {
        Place(m_ranges[j - 1], j, width);
    }
    Range added{0.0f, 0.0f, surface};
    Place(added, k, width);
    // The last range closes the interval exactly, whatever the rounding.
    if (m_rising && added.high > 0.99f)
    {
        added.high = 1.0f;
    }
    if (!m_rising && added.low < 0.51f)
    {
        added.low = 0.5f;
    }
    m_ranges.push_back(added);
}

uint8_t SurfaceRangeList::Find(float value) const
{
    for (const Range& range : m_ranges)
    {
        if (range.low <= value && value <= range.high)
        {
            return range.surface;
        }
    }
    return kNoSurface;
}
