// One AI step of the soak park on a 129 x 129-vertex terrain: walkers that a
// walker kind sends to random places, moved by the navigation controller.
// Reports the milliseconds of one AI step (median and 99th percentile over the
// measured frames), the walks sent per step and the path searches the
// collision system ran per step, at speed 1 (one step a frame) and 4. The
// budget is 10,000 actors in one 0.02 s tick on one core. The actor variant
// runs animals of the actor kind with needs, candidate lists and need places
// instead, and the visitor variant visitors of the visitor controller.
#include "RoundTimes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "controllers/SoakPark.h"
#include "controllers/SoakVisitors.h"
#include "objects/DataRef.h"
#include "objects/GameObjectManager.h"
#include "objects/variables/HashKeyCache.h"

#include <benchmark/benchmark.h>

namespace {
void AIStepOfWalkers(benchmark::State& state)
{
    static const bool records = UseSoakRecords(SOAK_RECORDS);
    if (!records)
    {
        state.SkipWithError("the fixture records could not be read");
        return;
    }
    SoakSettings settings;
    settings.walkers = static_cast<int32_t>(state.range(0));
    settings.speed = static_cast<int32_t>(state.range(1));
    settings.tiles = 16;
    settings.verticesPerTile = 9;
    SoakPark park(settings);
    if (!park.IsReady())
    {
        state.SkipWithError("the soak park could not be set up");
        return;
    }
    // Every walker has planned once before the measured frames.
    park.Run(20);
    const int64_t plansBefore = park.TargetsChosen();
    const int64_t searchesBefore = COLLISIONSYSTEM().GetPathSearchCount();
    TimeRounds(
        state, settings.speed, [&park] { park.Run(1); }, "ms/step");
    const double steps = static_cast<double>(state.iterations()) * settings.speed;
    state.counters["plans/step"] = static_cast<double>(park.TargetsChosen() - plansBefore) / steps;
    state.counters["searches/step"] =
        static_cast<double>(COLLISIONSYSTEM().GetPathSearchCount() - searchesBefore) / steps;
}
BENCHMARK(AIStepOfWalkers)
    ->ArgsProduct({{2000, 10000}, {1, 4}})
    ->Args({30000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

// Times one AI step per iteration: the milliseconds of a step (median and
// 99th percentile) and the path searches per step.
void TimeAISteps(benchmark::State& state, SoakPark& park)
{
    const int64_t searchesBefore = COLLISIONSYSTEM().GetPathSearchCount();
    TimeRounds(
        state, 1.0, [&park] { park.Run(1); }, "ms/step");
    state.counters["path searches/step"] =
        static_cast<double>(COLLISIONSYSTEM().GetPathSearchCount() - searchesBefore) /
        static_cast<double>(state.iterations());
}

void AIStepOfActors(benchmark::State& state)
{
    static const bool records = UseSoakRecords(SOAK_RECORDS);
    if (!records)
    {
        state.SkipWithError("the fixture records could not be read");
        return;
    }
    SoakSettings settings;
    settings.walkers = 0;
    settings.animals = static_cast<int32_t>(state.range(0));
    settings.troughs = 32;
    settings.tiles = 16;
    settings.verticesPerTile = 9;
    SoakPark park(settings);
    if (!park.IsReady())
    {
        state.SkipWithError("the soak park could not be set up");
        return;
    }
    // Every actor has listed what it met and started deciding.
    park.Run(20);
    TimeAISteps(state, park);
}
BENCHMARK(AIStepOfActors)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(50);

// How many of the benchmark's visitors the object manager still holds.
int32_t VisitorsInPark(const SoakVisitors& visitors)
{
    int32_t count = 0;
    GameObjectPtr object;
    for (const uint32_t id : visitors.Visitors())
    {
        count += GAMEOBJECTMANAGER().GetObject(id, object) ? 1 : 0;
    }
    return count;
}

// Lets the visitors accept any satisfaction, so that all of them stay in the
// park for the measured steps. The park's four facilities cannot serve
// thousands: their satisfaction soon falls below what the fixture's visitors
// accept, and most of them would leave within the first 70 steps. The
// benchmark's park is built without the game's object lifecycle hooks, so the
// controllers would go on stepping the removed visitors, whose steps are
// cheaper: the step measured would not be that of a park holding its crowd.
bool KeepVisitorsInPark()
{
    const DataRef config(u"visitorai", u"controller");
    float* accepted = config.GetObject() ? config.GetObject()->FindVariableQuiet<float>(
                                               HashKeyCache::LookupOrAdd("acceptedsatisfaction"))
                                         : nullptr;
    if (!accepted)
    {
        return false;
    }
    *accepted = 0.0f;
    return true;
}

// Visitors of the visitor controller with their needs, candidate lists and the
// kiosk, bench, toilet and bin they use. None of them leaves.
void AIStepOfVisitors(benchmark::State& state)
{
    static const bool records = UseSoakRecords(SOAK_RECORDS) && KeepVisitorsInPark();
    if (!records)
    {
        state.SkipWithError("the fixture records could not be read");
        return;
    }
    SoakSettings settings;
    settings.walkers = 0;
    settings.tiles = 16;
    settings.verticesPerTile = 9;
    SoakPark park(settings);
    if (!park.IsReady())
    {
        state.SkipWithError("the soak park could not be set up");
        return;
    }
    SoakVisitors visitors(park, static_cast<int32_t>(state.range(0)));
    // Every visitor has started, listed the facilities and decided once.
    park.Run(20);
    TimeAISteps(state, park);
    state.counters["visitors in park"] = static_cast<double>(VisitorsInPark(visitors));
}
BENCHMARK(AIStepOfVisitors)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(50);
} // namespace
