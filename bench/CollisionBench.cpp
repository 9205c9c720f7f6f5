// The collision system's cell layers on a park-sized grid: 8 tiles of 32 vertices per side,
// 249 x 249 cells of 200 units, with a locked border, a lake, paths and rock patches, so that
// every layer holds somewhere. Update is one timer tick (497 cells); RefreshAllCells is the
// full sweep that follows each load.
#include "ai/AISystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/FakeGroundServices.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "objects/GameObject.h"

#include "BenchDataRoot.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int32_t kCollisionTiles = 8;
constexpr int32_t kCollisionVerticesPerTile = 32;
constexpr int32_t kCollisionCellSize = 200;

// A data root with the terrain settings and one layer map record.
bool UseCollisionRecords()
{
    return UseBenchDataRoot({{"datatypes.ini", "defaultterrainheight = float\nsize = vec3float\n"
                                               "collisioncontextadd = string_vector\n"},
                             {"terrain.ini", "defaultterrainheight = 0\n"},
                             {"environment/cellfrontier.ini",
                              "size = 200, 200, 50\ncollisioncontextadd = visitor, staff\n"}});
}

// Loads the collision system over a terrain with every kind of layer; false on failure.
bool LoadPark(FakeSurfaceManager& surfaces)
{
    TerrainImpl& terrain = TERRAIN();
    terrain.SetGroundServices(&surfaces, nullptr);
    terrain.SetWaterOn(true);
    terrain.SetWaterUnavailable(false);
    if (!UseCollisionRecords() ||
        !terrain.Initialize(kCollisionTiles, kCollisionVerticesPerTile, kCollisionCellSize, 1))
    {
        return false;
    }
    terrain.LockBorderCells();
    const int32_t n = terrain.GetVerticesPerSide();
    for (int32_t i = 0; i < n * n; ++i)
    {
        const int32_t column = i % n;
        const int32_t row = i / n;
        // Rolling ground between -60 and 60; the lake is wherever it lies below 0.
        const float height = 60.0f * std::sin(float(column) * 0.05f) * std::cos(float(row) * 0.07f);
        terrain.GetGroundGrid().Heights().GetCell(i) = height * terrain.GetInverseWorldSize();
        SurfaceData& surface = terrain.GetGroundGrid().Surfaces().GetCell(i);
        const int32_t kind = column % 17 == 0                  ? 8
                             : (column / 9 + row / 9) % 5 == 0 ? 31
                             : (column + row) % 11 == 0        ? 11
                                                               : 7;
        surface.baseSurface = kind;
        surface.shownSurface = kind;
    }
    terrain.SetWaterLevel(0.0f);
    CollisionSystemImpl& system = COLLISIONSYSTEM();
    system.SetSizeShapeRange(50, 10.0f, 500.0f);
    system.SetGroundSurfaces(&surfaces);
    return system.LoadPathEngine(kCollisionTiles, kCollisionVerticesPerTile, kCollisionCellSize);
}

// The services the load made, destroyed again before the next benchmark.
void ReleaseCollisionPark()
{
    Singleton<CollisionSystemImpl>::Destroy();
    Singleton<AISystemImpl>::Destroy();
    Singleton<EventSystem>::Destroy();
    Singleton<TerrainImpl>::Destroy();
}

// Loads the park for a benchmark, or marks the benchmark skipped and cleans up.
bool StartPark(benchmark::State& state, FakeSurfaceManager& surfaces)
{
    if (LoadPark(surfaces))
    {
        return true;
    }
    state.SkipWithError("collision system could not be loaded");
    ReleaseCollisionPark();
    return false;
}

void CollisionUpdate(benchmark::State& state)
{
    FakeSurfaceManager surfaces;
    if (!StartPark(state, surfaces))
    {
        return;
    }
    CollisionSystemImpl& system = COLLISIONSYSTEM();
    const EventData tick;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(system.Update(tick));
    }
    state.SetItemsProcessed(state.iterations() * (system.GetCellCount() / 125 + 1));
    ReleaseCollisionPark();
}

void CollisionRefreshAllCells(benchmark::State& state)
{
    FakeSurfaceManager surfaces;
    if (!StartPark(state, surfaces))
    {
        return;
    }
    CollisionSystemImpl& system = COLLISIONSYSTEM();
    for (auto _ : state)
    {
        system.RefreshAllCells();
    }
    state.SetItemsProcessed(state.iterations() * system.GetCellCount());
    ReleaseCollisionPark();
}

} // namespace

BENCHMARK(CollisionUpdate);
BENCHMARK(CollisionRefreshAllCells)->Unit(benchmark::kMillisecond);
