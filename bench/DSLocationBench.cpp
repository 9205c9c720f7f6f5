// Saving a park of 2,000 objects as a DS location file and reading it back
// into a plain park (objects made from their names, as the handheld edition's
// sections name them), one file of each per iteration.
#include "core/StringConvert.h"
#include "editor/ds/DSManager.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "support/PlainDSScene.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {
constexpr uint32_t kDSBenchObjects = 2000;

void FillDSBenchPark(PlainDSScene& scene)
{
    scene.RemoveAllObjects();
    for (uint32_t index = 0; index < kDSBenchObjects; ++index)
    {
        const float at = static_cast<float>(index % 400);
        GameObjectPtr object =
            scene.CreateObject(index % 10 == 0 ? u"gate" : u"rock", u"ds\\props",
                               NiPoint3(at, static_cast<float>(index / 400), 0.0F));
        object->GetVariable<NiPoint3>(ROTATION).z = 0.001F * static_cast<float>(index);
        if (index % 10 == 0)
        {
            object->AddVariable<bool>("portal", true);
            object->AddVariable<String>("targetlocation", "village");
        }
    }
}

void BM_DSSave(benchmark::State& state)
{
    PlainDSScene scene;
    DSMANAGER().SetScene(&scene);
    FillDSBenchPark(scene);
    const TempFolder folder;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(DSMANAGER().SaveDSLocation(folder.Wide("park")));
    }
    state.SetItemsProcessed(state.iterations() * kDSBenchObjects);
    scene.RemoveAllObjects();
    DSMANAGER().SetScene(nullptr);
}
BENCHMARK(BM_DSSave)->Unit(benchmark::kMillisecond);

void BM_DSLoad(benchmark::State& state)
{
    PlainDSScene scene;
    DSMANAGER().SetScene(&scene);
    FillDSBenchPark(scene);
    const TempFolder folder;
    DSMANAGER().SaveDSLocation(folder.Wide("park"));
    for (auto _ : state)
    {
        // Each load starts from an empty park.
        state.PauseTiming();
        scene.RemoveAllObjects();
        scene.calls.clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(DSMANAGER().LoadDSLocation(folder.Wide("park")));
    }
    state.SetItemsProcessed(state.iterations() * kDSBenchObjects);
    scene.RemoveAllObjects();
    DSMANAGER().SetScene(nullptr);
}
BENCHMARK(BM_DSLoad)->Unit(benchmark::kMillisecond);
} // namespace
