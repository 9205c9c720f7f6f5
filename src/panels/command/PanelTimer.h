#pragma once
// The once-a-second timer of the command panels, in ticks of the event system.

#include "app/events/EventSystem.h"

#include <cstdint>

inline uint16_t TicksPerSecond()
{
    const float tick = EVENTSYSTEM().GetTimerInterval();
    return tick > 0.0f ? static_cast<uint16_t>(1.0f / tick) : 0;
}
