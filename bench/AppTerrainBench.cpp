// The game terrain's per-tick work and set-up: one traversal step on a 257 x 257
// terrain in rain, half of it under water, on soluble ground (the timer tick is
// 20 ms, so a step has that much time at most, and should take under 2 ms);
// building the shuffled cell order for 257 and 2049 cells a side; and the
// surroundings of a visitor with radius 1000 among 10,000 objects.
#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "app/events/EventSystem.h"
#include "core/Singleton.h"
#include "environment/ground/GroundSurfaceManager.h"
#include "environment/terrain/AppTerrain.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include "BenchDataRoot.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {
bool UseTerrainRecords()
{
    return UseBenchDataRoot({{"datatypes.ini", "defaultterrainheight = float\n"
                                               "soluble = bool\n"
                                               "waterleakage = float\n"
                                               "defaultirrigation = float\n"},
                             {"terrain.ini", "defaultterrainheight = 0\n"},
                             {"ground/soil.ini", "soluble = true\n"
                                                 "waterleakage = 0.5\n"
                                                 "defaultirrigation = 0.6\n"}});
}

// A flat terrain of tiles x 128 + 1 cells a side and cells of a cell size,
// all of soluble soil, with the game terrain built on it.
bool MakeSoilTerrain(int32_t tiles, float cellSize)
{
    if (!UseTerrainRecords())
    {
        return false;
    }
    WStringList names(25, u"rock");
    names[4] = u"soil";
    GROUNDSURFACEMANAGER().surfaceNames = names;
    TerrainImpl& terrain = TERRAIN();
    terrain.SetWaterUnavailable(false);
    if (!terrain.Initialize(tiles, 129, cellSize, 1))
    {
        return false;
    }
    Grid<SurfaceData>& surfaces = terrain.GetGroundGrid().Surfaces();
    const int32_t n = terrain.GetVerticesPerSide();
    for (int32_t cell = 0; cell < n * n; ++cell)
    {
        surfaces.GetCell(cell).baseSurface = 4;
        surfaces.GetCell(cell).shownSurface = 4;
    }
    return CELLPARTITIONSYSTEM().Initialize(
               {static_cast<int32_t>(HEATRADIATOR), static_cast<int32_t>(COOLINGUNIT)}) &&
           Singleton<AppTerrain>::Instance().Initialize(true);
}

void TraversalStepInRain(benchmark::State& state)
{
    EVENTSYSTEM().SetTimerInterval(0.02f);
    if (!MakeSoilTerrain(2, 1.0f))
    {
        state.SkipWithError("terrain could not be made");
        return;
    }
    // Half the map lies under water; rain falls on the rest.
    TerrainImpl& terrain = TERRAIN();
    const int32_t n = terrain.GetVerticesPerSide();
    for (int32_t cell = 0; cell < n * n; ++cell)
    {
        terrain.GetGroundGrid().Heights().GetCell(cell) = (cell % n < n / 2) ? 0.0f : 0.1f;
    }
    terrain.SetWaterOn(true);
    terrain.SetWaterLevel(5.0f);
    AIWEATHERSYSTEM().temperature = 10.0f;
    AIWEATHERSYSTEM().precipitation = 1.0f;
    GLOBALDATE().SetTicksPerDay(200);
    AITIME().ticksPerTimerEvent = 1;
    AppTerrain& appTerrain = Singleton<AppTerrain>::Instance();
    for (auto _ : state)
    {
        appTerrain.Step();
    }
    state.SetItemsProcessed(state.iterations() * appTerrain.GetCellsPerStep());
}

void CellOrder(benchmark::State& state)
{
    const auto n = static_cast<uint32_t>(state.range(0));
    std::vector<int32_t> order;
    uint32_t seed = 1;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(AppTerrain::MakeCellOrder(n, seed++, order));
    }
    state.SetItemsProcessed(state.iterations() * n * n);
}

void SurroundingsAmongObjects(benchmark::State& state)
{
    if (!MakeSoilTerrain(2, 10.0f))
    {
        state.SkipWithError("terrain could not be made");
        return;
    }
    const float world = TERRAIN().GetWorldSize();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(0.0f, world);
    const char* kinds[] = {"plant", "decoration", "animal", "waste"};
    for (uint32_t id = 1; id <= 10000; ++id)
    {
        GameObjectPtr object = NewGameObject(u"sight", u"bench");
        object->id = id;
        AddVariable<NiPoint3>(*object, "translation", NiPoint3(place(random), place(random), 0.0f));
        AddVariable<NiPoint3>(*object, "dimension", NiPoint3(5.0f, 5.0f, 2.0f));
        AddVariable<NiPoint3>(*object, "rotation", NiPoint3(0.0f, 0.0f, 0.0f));
        AddVariable<GameInt>(*object, "cell", -1);
        AddVariable<bool>(*object, kinds[id % 4], true);
        AddVariable<bool>(*object, "groundfixed", true);
        GAMEOBJECTMANAGER().AddObject(object);
        CELLPARTITIONSYSTEM().AddObject(object);
    }
    GameObjectPtr visitor = NewGameObject(u"visitor", u"bench");
    AddVariable<NiPoint3>(*visitor, "translation", NiPoint3(world * 0.5f, world * 0.5f, 0.0f));
    EnvironmentValues values;
    values.wantPlants = values.wantAnimals = values.wantDecoration = true;
    values.wantRoughness = values.wantDirt = values.wantFreeShare = true;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(
            Singleton<AppTerrain>::Instance().EvaluateEnvironment(visitor, 1000.0f, values));
    }
    GAMEOBJECTMANAGER().RemoveAllObjects();
}
} // namespace

BENCHMARK(TraversalStepInRain)->Unit(benchmark::kMicrosecond);
BENCHMARK(CellOrder)->Arg(257)->Arg(2049)->Unit(benchmark::kMillisecond);
BENCHMARK(SurroundingsAmongObjects)->Unit(benchmark::kMicrosecond);
