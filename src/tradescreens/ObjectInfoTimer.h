#pragma once
// The timer intervals of the object information panels.

#include <cstdint>

namespace objectinfo {

// The event system's tick count for the period (the period over the tick length,
// truncated), at least 1 and at most the largest interval a callback takes.
uint16_t TimerTicks(float seconds);

} // namespace objectinfo
