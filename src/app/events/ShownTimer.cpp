#include "app/events/ShownTimer.h"

#include "app/events/EventSystem.h"
#include "core/Singleton.h"

#include <algorithm>
#include <limits>

ShownTimer::~ShownTimer()
{
    Stop();
}

void ShownTimer::Start(std::unique_ptr<EventCallback> callback, uint16_t interval,
                       uint16_t priority)
{
    if (!m_running)
    {
        m_running = EVENTSYSTEM().AddCallback(m_name, std::move(callback), evtTimer, 0, 0, interval,
                                              priority);
    }
}

void ShownTimer::Stop()
{
    // An event system already torn down took the callback with it; asking for
    // it here would make a new one.
    if (m_running && Singleton<EventSystem>::Exists())
    {
        EVENTSYSTEM().RemoveCallback(evtTimer, m_name);
    }
    m_running = false;
}

uint16_t ShownTimer::TicksIn(float seconds)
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
