// One terraform step of a raise brush and of the smoothing brush over square
// brushes of 21, 41 and 81 cells a side (441, 1,681 and 6,561 cells, about
// 400, 1,600 and 6,400) on a 249 x 249 terrain of 20-unit cells, with undo
// recording and the refresh of the changed cells. A step must fit in the
// AI's 0.02 s tick.
#include "ai/terrain/TerrainImpl.h"
#include "buildmode/CUndoSystemImpl.h"
#include "buildmode/TerraformSystem.h"
#include "park/ParkServices.h"
#include "support/InstalledService.h"

#include "BenchDataRoot.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr float kBenchCellSize = 20.0f;

bool UseTerraformRecords()
{
    return UseBenchDataRoot(
        {{"datatypes.ini", "autorockcosangle = float\n"
                           "defaultterrainheight = float\n"
                           "minterrainheight = float\n"
                           "maxterrainheight = float\n"
                           "plateaustepheight = float\n"},
         {"terrain.ini", "autorockcosangle = 0.7\ndefaultterrainheight = 0\n"
                         "minterrainheight = -200\n"
                         "maxterrainheight = 10000\nplateaustepheight = 100\n"}});
}

void TerraformStep(benchmark::State& state)
{
    const auto kind = static_cast<int32_t>(state.range(0));
    const auto side = static_cast<int32_t>(state.range(1));
    TerrainImpl& terrain = TERRAIN();
    terrain.SetWaterUnavailable(false);
    if (!UseTerraformRecords() || !terrain.Initialize(31, 9, kBenchCellSize, 1))
    {
        state.SkipWithError("terrain could not be initialised");
        return;
    }
    const int32_t n = terrain.GetVerticesPerSide();
    for (int32_t i = 0; i < n * n; ++i)
    {
        terrain.GetGroundGrid().Surfaces().GetCell(i).flags = SurfaceData::kModifiable;
        terrain.GetGroundGrid().Heights().GetCell(i) =
            std::sin(float(i % n) * 0.2f) * std::cos(float(i / n) * 0.3f) * 0.001f;
    }
    TerraformTool& brush = terrain.GetCurrentTool();
    brush.kind = kind;
    brush.rectangle = true;
    brush.angle = 0.0f;
    brush.baseSize = 1.0f;
    brush.centreX = terrain.GetWorldSize() * 0.5f;
    brush.centreY = terrain.GetWorldSize() * 0.5f;
    brush.extentX = float(side - 1) * 0.5f * kBenchCellSize;
    brush.extentY = brush.extentX;
    brush.strength = 10.0f;
    brush.relaxation = 1.0f;
    InstalledService<TerraformSystem, &ParkServices::terraform> terraform;
    terraform.LoadSettings();
    terraform.SetTerrainToolActive(true);
    terraform.SetMouseHeld(true);
    InstalledService<CUndoSystemImpl, &ParkServices::undo> undo;
    for (auto _ : state)
    {
        undo.BeginRecord();
        terraform.Step(TerraformSystem::kStepLength);
        benchmark::DoNotOptimize(terraform.GroundChanged());
        state.PauseTiming();
        undo.Commit();
        undo.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(side) * side);
}

} // namespace

// Arguments: brush kind (0 raise, 17 smooth), cells per brush side.
BENCHMARK(TerraformStep)
    ->Args({0, 21})
    ->Args({0, 41})
    ->Args({0, 81})
    ->Args({17, 21})
    ->Args({17, 41})
    ->Args({17, 81})
    ->Unit(benchmark::kMicrosecond);
