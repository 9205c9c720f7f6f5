// The camera editor refilling its look-at and chase lists (sorted combo boxes)
// over 10,000 objects, a third of them actors, and the fog dialog's 25 ms tick
// (swatch, statistic and the write to the weather system), both on the
// headless dialog stand-in.
#include "core/StringConvert.h"
#include "editor/DialogSystem.h"
#include "editor/level/CDialogCameraEditor.h"
#include "editor/level/CFogDialog.h"
#include "environment/weather/CWeatherSystemImpl.h"
#include "game/camera/DirectCameraControllerImpl.h"
#include "graphics/scene/CameraSystem.h"
#include "objects/GameObjectManager.h"
#include "park/ParkServices.h"
#include "support/InstalledCameraController.h"
#include "support/InstalledDialogs.h"
#include "support/InstalledService.h"
#include "support/MasterCameraLink.h"

#include <benchmark/benchmark.h>

namespace {
constexpr uint32_t kBenchObjects = 10000;

// Object 1 is the one camera, filed under its own folder name and carrying the number that
// BM_CameraEditorLists passes to SetMaster. Actors are the ids divisible by 3, so 3, 6 and so on
// up to 9999 give 3,333 of them.
void FillBenchObjects()
{
    GAMEOBJECTMANAGER().RemoveAllObjects();
    for (uint32_t id = 1; id <= kBenchObjects; ++id)
    {
        GameObjectPtr object = new GameObject(u"record", id == 1 ? u"camera" : u"bench");
        object->id = id;
        object->AddVariable<WString>("objectname", u"Object " + NarrowToWide(std::to_string(id)));
        object->AddVariable<bool>("actor", id % 3 == 0);
        object->AddVariable<bool>("camera", id == 1);
        GAMEOBJECTMANAGER().AddObject(object);
    }
}

void BM_CameraEditorLists(benchmark::State& state)
{
    FillBenchObjects();
    InstalledService<CameraSystem, &ParkServices::cameras> cameras;
    cameras.SetMaster(1);
    CameraSystemMasterLink link;
    // SetLink is given the address of a local, so the link has to stay in scope until the pointer
    // is reset at the end of the function.
    DirectCameraControllerImpl::SetLink(&link);
    const InstalledCameraController controller;
    InstalledDialogs dialogs;
    dialogs.Toggle(DialogSystem::kCameraEditor);
    // The cast is unchecked: it relies on the Toggle just before having put the camera editor in
    // this slot.
    auto* editor = static_cast<CDialogCameraEditor*>(dialogs.GetSlot(DialogSystem::kCameraEditor));
    for (auto _ : state)
    {
        editor->ReloadCamera();
    }
    // One reload counts as 10,000 items, so the reported rate is objects per second and not
    // reloads per second.
    state.SetItemsProcessed(state.iterations() * kBenchObjects);
    // The dialog goes first, while the link and the objects its lists were filled from still
    // exist.
    dialogs.CloseAll();
    DirectCameraControllerImpl::SetLink(nullptr);
    GAMEOBJECTMANAGER().RemoveAllObjects();
}
BENCHMARK(BM_CameraEditorLists)->Unit(benchmark::kMillisecond);

void BM_FogTick(benchmark::State& state)
{
    InstalledService<CWeatherSystemImpl, &ParkServices::weather> weather;
    InstalledDialogs dialogs;
    dialogs.Toggle(DialogSystem::kFog);
    const HWND fog = dialogs.GetSlot(DialogSystem::kFog)->GetWindow();
    for (auto _ : state)
    {
        // SendMessageW returns only after the window procedure has handled the message, so the
        // whole tick falls inside the iteration, and no time is spent waiting for the real timer.
        SendMessageW(fog, WM_TIMER, CFogDialog::kTimer, 0);
    }
    dialogs.CloseAll();
}
BENCHMARK(BM_FogTick)->Unit(benchmark::kMicrosecond);
} // namespace
