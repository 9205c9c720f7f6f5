#pragma once
// One entry of the profiler's fixed timer table: the figures of a measured
// section of the frame, in seconds.

#include "core/Strings.h"

#include <cstdint>

struct ProfileTimer
{
    String name;
    float max = 0.0f;
    float last = 0.0f;
    double total = 0.0;
    uint32_t count = 0;

    void Add(double seconds);
    void Clear();
    // total ÷ count, 0 before the first measurement.
    float Average() const;
};
