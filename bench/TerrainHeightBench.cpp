// Height queries on a 249 x 249 terrain (31 tiles of 9 vertices, cells of 2 world
// units) at detail levels 1, 2 and 4, over rolling ground. The detail field is
// filled lazily, so the first pass over the grid computes samples and later
// passes reuse them.
#include "ai/terrain/TerrainImpl.h"
#include "objects/GameObject.h"

#include "BenchDataRoot.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {
// A data root holding only the terrain settings record.
bool UseSettingsRecord()
{
    return UseBenchDataRoot({{"datatypes.ini", "defaultterrainheight = float\n"},
                             {"terrain.ini", "defaultterrainheight = 0\n"}});
}

void HeightQueries(benchmark::State& state)
{
    const auto detail = static_cast<uint16_t>(state.range(0));
    TerrainImpl terrain;
    terrain.SetWaterUnavailable(false);
    if (!UseSettingsRecord() || !terrain.Initialize(31, 9, 2.0f, detail))
    {
        state.SkipWithError("terrain could not be initialised");
        return;
    }
    const int32_t n = terrain.GetVerticesPerSide();
    for (int32_t i = 0; i < n * n; ++i)
    {
        terrain.GetGroundGrid().Heights().GetCell(i) = std::sin(static_cast<float>(i % n) * 0.2f) *
                                                       std::cos(static_cast<float>(i / n) * 0.3f) *
                                                       0.01f;
    }
    const float world = terrain.GetWorldSize();
    const bool coarse = state.range(1) != 0;
    float x = 0.0f;
    float y = 0.0f;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(terrain.GetHeight(x, y, coarse));
        // Walks the grid on a stride that visits every cell eventually.
        x += 1.37f;
        if (x >= world)
        {
            x -= world;
            y = y + 0.91f >= world ? 0.0f : y + 0.91f;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
} // namespace

// Arguments: detail level, coarse (1) or detail (0) query.
BENCHMARK(HeightQueries)->Args({1, 1})->Args({1, 0})->Args({2, 0})->Args({4, 0});
