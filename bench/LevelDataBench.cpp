// The terrain section of a level: Save of a 257 x 257 terrain with varied
// cells into a level file, and Load of that file back, which also brings the
// world's services to the new terrain. The counter "bytes" is the file's size.
#include "ai/CDateImpl.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "core/Singleton.h"
#include "core/xml/XMLDocument.h"
#include "environment/ground/GroundSurfaceManager.h"
#include "environment/terrain/AppTerrain.h"
#include "objects/Keywords.h"
#include "platform/win32/FileSystem.h"

#include "BenchDataRoot.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace {
// A terrain of 257 cells a side whose cells differ in height, surface, snow,
// irrigation and decay, as a played park's do.
bool MakeVariedTerrain()
{
    if (!UseBenchDataRoot({{"datatypes.ini", "defaultterrainheight = float\n"},
                           {"terrain.ini", "defaultterrainheight = 0\n"}}))
    {
        return false;
    }
    GROUNDSURFACEMANAGER().surfaceNames = {u"gras", u"sand", u"rock", u"soil", u"snow"};
    TerrainImpl& terrain = TERRAIN();
    terrain.SetWaterUnavailable(false);
    if (!terrain.Initialize(2, 129, 1.0f, 1))
    {
        return false;
    }
    // A played park has a calendar date; the level file stores it.
    GLOBALDATE().SetDate(2012, 1, 1);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    GroundGrid& grid = terrain.GetGroundGrid();
    const int32_t n = terrain.GetVerticesPerSide();
    for (int32_t cell = 0; cell < n * n; ++cell)
    {
        grid.Heights().GetCell(cell) = unit(random) * 0.01f;
        SurfaceData& data = grid.Surfaces().GetCell(cell);
        data.baseSurface = data.shownSurface = static_cast<int32_t>(random() % 5);
        data.surfaceValue = unit(random);
        data.surfaceProperty = unit(random);
        data.value4 = unit(random);
    }
    return CELLPARTITIONSYSTEM().Initialize(
               {static_cast<int32_t>(HEATRADIATOR), static_cast<int32_t>(COOLINGUNIT)}) &&
           Singleton<AppTerrain>::Instance().Initialize(true);
}

WString LevelPath()
{
    return WString(platform::FromHostPath((BenchDataFolder() / "level.xml").string()));
}

void SaveTerrainSection(benchmark::State& state)
{
    if (!MakeVariedTerrain())
    {
        state.SkipWithError("terrain could not be made");
        return;
    }
    for (auto _ : state)
    {
        XMLDocument document;
        const bool saved = document.Open(LevelPath(), XMLDocument::kCreate) &&
                           Singleton<AppTerrain>::Instance().Save(document) && document.Close();
        if (!saved)
        {
            state.SkipWithError("the section could not be saved");
            return;
        }
    }
    state.counters["bytes"] =
        static_cast<double>(std::filesystem::file_size(BenchDataFolder() / "level.xml"));
}
BENCHMARK(SaveTerrainSection)->Unit(benchmark::kMillisecond);

void LoadTerrainSection(benchmark::State& state)
{
    XMLDocument written;
    if (!MakeVariedTerrain() || !written.Open(LevelPath(), XMLDocument::kCreate) ||
        !Singleton<AppTerrain>::Instance().Save(written) || !written.Close())
    {
        state.SkipWithError("the section could not be saved");
        return;
    }
    for (auto _ : state)
    {
        XMLDocument document;
        if (!document.Open(LevelPath(), XMLDocument::kRead) ||
            !Singleton<AppTerrain>::Instance().Load(document, 0))
        {
            state.SkipWithError("the section could not be loaded");
            return;
        }
    }
    state.counters["bytes"] =
        static_cast<double>(std::filesystem::file_size(BenchDataFolder() / "level.xml"));
}
BENCHMARK(LoadTerrainSection)->Unit(benchmark::kMillisecond);
} // namespace
