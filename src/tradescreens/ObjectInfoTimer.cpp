#include "tradescreens/ObjectInfoTimer.h"

#include "app/EventSystem.h"

#include <algorithm>
#include <limits>

namespace objectinfo {

uint16_t TimerTicks(float seconds)
{
    const float tick = EVENTSYSTEM().GetTimerInterval();
    const float ticks = tick > 0.0f ? seconds / tick : 1.0f;
    // A tick length of 0 or NaN would give no usable interval: once a tick then.
    if (!(ticks >= 1.0f))
    {
        return 1;
    }
    return static_cast<uint16_t>(std::min(ticks, float(std::numeric_limits<uint16_t>::max())));
}

} // namespace objectinfo
