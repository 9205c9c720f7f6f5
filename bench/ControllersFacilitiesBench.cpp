// One AI step of the soak park with its facilities: 100 doors on the way
// cross that 200 walkers pass, 1,000 plants drawing water and 50 permanent
// emitters, plus an aircraft home with two aircraft, on a 129 x 129-vertex
// terrain. Reports the milliseconds of one AI step (median and 99th
// percentile over the measured frames) at speed 1 (one step a frame) and 4,
// against the 20 ms of one step.
#include "SoakFacilities.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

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
    std::vector<double> stepMs;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        soak.Run(1);
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - start;
        stepMs.push_back(spent.count() / settings.speed);
    }
    std::sort(stepMs.begin(), stepMs.end());
    const auto at = [&](double quantile) {
        return stepMs[static_cast<size_t>(quantile * static_cast<double>(stepMs.size() - 1))];
    };
    state.counters["ms/step p50"] = at(0.5);
    state.counters["ms/step p99"] = at(0.99);
}
BENCHMARK(AIStepOfFacilities)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(100);
} // namespace
