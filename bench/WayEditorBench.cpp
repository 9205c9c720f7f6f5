// 5,000 decorations loaded while the way editor is open: each creation asks
// the dialog for its target list again, as the object creation does, and the
// requests are answered by one rebuild when the messages are read.
#include "core/StringConvert.h"
#include "economy/WayManager.h"
#include "editor/DialogSystem.h"
#include "editor/ways/CWayEditorDialog.h"
#include "objects/GameObjectManager.h"
#include "park/ParkServices.h"
#include "support/InstalledDialogs.h"

#include <benchmark/benchmark.h>

namespace {
constexpr uint32_t kWayBenchDecorations = 5000;

void BM_DecorationsLoadedWithWayEditorOpen(benchmark::State& state)
{
    WayManager ways;
    PARKSERVICES().ways = &ways;
    InstalledDialogs dialogs;
    dialogs.Toggle(DialogSystem::kWayEditor);
    for (auto _ : state)
    {
        state.PauseTiming();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        state.ResumeTiming();
        for (uint32_t id = 1; id <= kWayBenchDecorations; ++id)
        {
            GameObjectPtr object = new GameObject(u"bench", u"props");
            object->id = id;
            object->AddVariable<bool>("decoration", true);
            object->AddVariable<WString>("objectname",
                                         u"Bench " + NarrowToWide(std::to_string(id)));
            GAMEOBJECTMANAGER().AddObject(object);
            dialogs.RefreshTargetObjects();
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        {
            DispatchMessageW(&message);
        }
    }
    state.SetItemsProcessed(state.iterations() * kWayBenchDecorations);
    dialogs.CloseAll();
    GAMEOBJECTMANAGER().RemoveAllObjects();
    PARKSERVICES().ways = nullptr;
}
BENCHMARK(BM_DecorationsLoadedWithWayEditorOpen)->Unit(benchmark::kMillisecond);
} // namespace
