// Events dispatched per second by the event system with 100 listeners on the
// event's type, none of which handles it, so every event visits every listener.
#include "app/events/EventSystem.h"

#include <benchmark/benchmark.h>

namespace {
int g_calls = 0;

bool Listen(const EventData&)
{
    ++g_calls;
    return false;
}

void EventsDispatched(benchmark::State& state)
{
    Singleton<EventSystem>::Destroy();
    EventSystem& events = EVENTSYSTEM();
    // No timer events: only the posted ones are dispatched.
    events.SetTimerInterval(0.0f);
    for (int i = 0; i < 100; ++i)
    {
        events.AddCallback("Bench::Listen", std::make_unique<FunctionCallback1Param>(&Listen),
                           evtMouseWheel, 0, 0, 1, static_cast<uint16_t>(i % 4));
    }
    constexpr int kEventsPerUpdate = 64;
    EventData wheel;
    wheel.type = evtMouseWheel;
    wheel.value = 120;
    float time = 0.0f;
    for (auto _ : state)
    {
        for (int i = 0; i < kEventsPerUpdate; ++i)
        {
            events.PostEvent(wheel);
        }
        time += 0.02f;
        events.Update(time);
    }
    benchmark::DoNotOptimize(g_calls);
    state.SetItemsProcessed(state.iterations() * kEventsPerUpdate);
    Singleton<EventSystem>::Destroy();
}
BENCHMARK(EventsDispatched);
} // namespace
