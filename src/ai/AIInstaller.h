#pragma once
// The world the AI runs on: the worker threads, the cell partition, the
// collision and AI systems, the object manager, the AI weather and its part of
// saves, and the calendar and terrain clock on the AI clock.
#include <cstdint>

class AIInstaller
{
public:
    // The AI clock's ticks in a game day: the calendar's and the variable schema's.
    static constexpr int64_t kTicksPerDay = 500;

    static void Install();
};
