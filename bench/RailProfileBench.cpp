// The height profile and steepness check of a rail preview, laid on every cursor move, for
// ground paths of 1,000, 3,500 and 7,000 units with a point every 50 units over rolling
// ground. The whole preview layout must fit in a 16 ms frame.
#include "buildmode/rails/RailLayoutChecks.h"
#include "buildmode/rails/RailProfile.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

float RollingGround(float x, float y)
{
    return 40.0f * std::sin(x * 0.004f) + 25.0f * std::cos(y * 0.003f);
}

void RailProfileLayout(benchmark::State& state)
{
    const float length = float(state.range(0));
    std::vector<NiPoint3> path;
    for (float s = 0.0f; s <= length; s += 50.0f)
    {
        const float x = s;
        const float y = 300.0f * std::sin(s * 0.002f);
        path.emplace_back(x, y, RollingGround(x, y));
    }
    RailProfileSettings settings;
    settings.startHeight = 100.0f;
    settings.endHeight = 250.0f;
    for (auto _ : state)
    {
        std::vector<NiPoint3> points = path;
        BuildRailProfile(points, settings, RollingGround);
        benchmark::DoNotOptimize(FindTooSteepRailSegment(points, kDefaultMaxRailPitch));
        benchmark::DoNotOptimize(points.data());
    }
}

} // namespace

BENCHMARK(RailProfileLayout)->Arg(1000)->Arg(3500)->Arg(7000)->Unit(benchmark::kMicrosecond);
