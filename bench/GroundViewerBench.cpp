// The ground viewer on a 257 x 257 terrain (16 tiles of 17 vertices, cells of
// 4 world units) over rolling ground of mixed surfaces: InvalidateAllTiles
// followed by an Update that brings every tile up to date (no camera, so no
// tile waits), at terrain resolutions 1 and 5; and the surface rebuild of one
// tile. No renderer or shaders: the tiles keep their data, textures and slots
// are filled all the same.
#include "ai/terrain/TerrainImpl.h"
#include "environment/ground/GroundSurfaceManager.h"
#include "environment/ground/GroundViewer.h"

#include "BenchDataRoot.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {
bool UseGroundRecords()
{
    return UseBenchDataRoot({{"datatypes.ini", "defaultterrainheight = float\n"},
                             {"terrain.ini", "defaultterrainheight = 0\n"}});
}

// A terrain of rolling hills painted with six surfaces in patches.
std::unique_ptr<TerrainImpl> MakeBenchTerrain(GroundSurfaceManager& surfaces)
{
    auto terrain = std::make_unique<TerrainImpl>();
    terrain->SetGroundServices(&surfaces, nullptr);
    terrain->SetWaterUnavailable(false);
    if (!UseGroundRecords() || !terrain->Initialize(16, 17, 4.0f, 1))
    {
        return nullptr;
    }
    GroundGrid& ground = terrain->GetGroundGrid();
    const int32_t n = terrain->GetVerticesPerSide();
    for (int32_t i = 0; i < n * n; ++i)
    {
        const int32_t column = i % n;
        const int32_t row = i / n;
        ground.Heights().GetCell(i) = std::sin(static_cast<float>(column) * 0.2f) *
                                      std::cos(static_cast<float>(row) * 0.3f) * 0.01f;
        SurfaceData& cell = ground.Surfaces().GetCell(i);
        cell.shownSurface = (column / 7 + row / 5) % 6;
        cell.surfaceValue = row > n / 2 ? 0.5f : 0.0f;
    }
    ground.ComputeNormals();
    return terrain;
}

// The ground at the resolution of the benchmark's first argument.
struct BenchGround
{
    explicit BenchGround(benchmark::State& state)
        : terrain(MakeBenchTerrain(surfaces)),
          viewer(terrain ? std::make_unique<GroundViewer>(*terrain, surfaces) : nullptr)
    {
        if (!viewer || !viewer->Initialize(static_cast<uint16_t>(state.range(0)), false))
        {
            state.SkipWithError("ground could not be built");
            viewer.reset();
        }
    }
    GroundSurfaceManager surfaces;
    std::unique_ptr<TerrainImpl> terrain;
    std::unique_ptr<GroundViewer> viewer;
};

void InvalidateAndUpdate(benchmark::State& state)
{
    BenchGround ground(state);
    if (!ground.viewer)
    {
        return;
    }
    GroundViewer& viewer = *ground.viewer;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(viewer.InvalidateAllTiles());
        viewer.Update(nullptr);
    }
    state.SetItemsProcessed(state.iterations() * viewer.GetTileCount());
}

void RebuildOneTile(benchmark::State& state)
{
    BenchGround ground(state);
    if (!ground.viewer)
    {
        return;
    }
    GroundViewer& viewer = *ground.viewer;
    const int32_t tile = viewer.GetTileCount() / 2 + viewer.GetTilesPerSide() / 2;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(viewer.RebuildTileSurfaces(tile));
    }
}
} // namespace

// Argument: terrain resolution.
BENCHMARK(InvalidateAndUpdate)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(RebuildOneTile)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);
