#pragma once
// Conversions and sums that stay within an integer type: figures read from
// saves or computed from them may be out of range, not-a-number or infinite,
// and must never make the conversion undefined.

#include <cmath>
#include <cstdint>
#include <limits>

// The value truncated toward zero; NaN gives 0, values beyond the type its limit.
template <typename Int> Int SaturatingTruncate(double value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    constexpr Int lowest = std::numeric_limits<Int>::lowest();
    constexpr Int highest = std::numeric_limits<Int>::max();
    if (value <= static_cast<double>(lowest))
    {
        return lowest;
    }
    // The largest 64-bit value rounds up to 2^63 as a double, which is out of range already.
    if (value >= static_cast<double>(highest))
    {
        return highest;
    }
    return static_cast<Int>(value);
}

// a + b held at the limits of int64_t.
inline int64_t SaturatingAdd(int64_t a, int64_t b)
{
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
    {
        return b < 0 ? std::numeric_limits<int64_t>::lowest() : std::numeric_limits<int64_t>::max();
    }
    return sum;
}
