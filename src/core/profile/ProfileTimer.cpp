/*
 * Accumulates measured seconds for one timer; Clear zeroes the figures and keeps the name, so the
 * table stays labelled.
 */
#include "core/profile/ProfileTimer.h"

#include <algorithm>

void ProfileTimer::Add(double seconds)
{
    last = static_cast<float>(seconds);
    max = std::max(max, last);
    total += seconds;
    ++count;
}

void ProfileTimer::Clear()
{
    max = 0.0f;
    last = 0.0f;
    total = 0.0;
    count = 0;
}

float ProfileTimer::Average() const
{
    return count == 0 ? 0.0f : static_cast<float>(total / count);
}
