#pragma once
// A radius from data as a count of whole cells for the collision system's query range.

#include <cstdint>
#include <limits>

// The radius truncated to whole cells; a radius that is negative, not a number or beyond the
// integers leaves the search unbounded (0) or at the widest bound.
inline int32_t WholeCells(float radius)
{
    if (!(radius >= 1.0f))
    {
        return 0;
    }
    constexpr auto widest = static_cast<float>(std::numeric_limits<int32_t>::max() / 2);
    return radius >= widest ? static_cast<int32_t>(widest) : static_cast<int32_t>(radius);
}
