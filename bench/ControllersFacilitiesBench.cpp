// One AI step of the soak park with its facilities: 100 doors on the way
// cross that 200 walkers pass, 1,000 plants drawing water and 50 permanent
// emitters, plus an aircraft home with two aircraft and a dock with two
// boats on the pond, on a 129 x 129-vertex terrain. Reports the milliseconds of one AI step (median
// and 99th percentile over the measured frames) at speed 1 (one step a frame) and 4, against the 20
// ms of one step.
#include "RoundTimes.h"
#include "SoakFacilities.h"

#include <benchmark/benchmark.h>

namespace {
void AIStepOfFacilities(benchmark::State& state)
{
    static const bool records = UseSoakRecords(SOAK_RECORDS);
    if (!records)
    {
        state.SkipWithError("the fixture records could not be read");
        return;
    }
    SoakSettings settings;
    settings.walkers = 200;
    settings.speed = static_cast<int32_t>(state.range(0));
    settings.tiles = 16;
    settings.verticesPerTile = 9;
    FacilitySettings facilities;
    facilities.doors = 100;
    facilities.plants = 1000;
    facilities.emitters = 50;
    SoakFacilities soak(settings, facilities);
    if (!soak.IsReady())
    {
        state.SkipWithError("the soak park could not be set up");
        return;
    }
    soak.Run(20);
    TimeRounds(
        state, settings.speed, [&soak] { soak.Run(1); }, "ms/step");
}
BENCHMARK(AIStepOfFacilities)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(100);
} // namespace
