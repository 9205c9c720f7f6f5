// The editor dialogs' lists over many objects and records: the object-set
// editor's selection list and object combo over 10,000 placed objects, and
// the customizer's attachment candidates over 5,000 records; and one tick of
// the customizer's preview (render, read back, paint) on the GL renderer.

#include "BenchDataRoot.h"
#include "editor/CDialog.h"
#include "editor/DialogSystem.h"
#include "editor/objects/CCustomizerDialog.h"
#include "graphics/focus/CFocusSystemImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/links/Multiselection.h"
#include "park/ParkServices.h"
#include "support/InstalledDialogs.h"
#include "support/InstalledService.h"
#include "support/PreviewScene.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {
constexpr uint32_t kPlacedObjects = 10000;
constexpr int kCandidateRecords = 5000;

bool UseEditorBenchData()
{
    static const bool ready = [] {
        const std::filesystem::path folder = BenchDataFolder() / "attachments";
        std::filesystem::create_directories(folder);
        for (int record = 0; record < kCandidateRecords; ++record)
        {
            // Every other record hangs on a parent node.
            std::ofstream(folder / ("piece" + std::to_string(record) + ".ini"))
                << (record % 2 == 0 ? "parentnodename = hand\n" : "price = 1\n");
        }
        return UseBenchDataRoot({{"datatypes.ini", "parentnodename = string\nprice = long\n"}});
    }();
    return ready;
}

void PlaceObjects()
{
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    if (objects.GetObjectCount() >= kPlacedObjects)
    {
        return;
    }
    for (uint32_t id = 1000; id < 1000 + kPlacedObjects; ++id)
    {
        GameObjectPtr object(NewGameObject(u"bench", id % 3 == 0 ? u"props" : u"trees"));
        object->id = id;
        object->AddVariable<bool>("active", true);
        object->AddVariable<WString>("indicationlayergeomvisualisation", WString());
        objects.AddObject(object);
        if (id % 10 == 0)
        {
            MultiselectionAdd(id);
        }
    }
}

void BM_ObjectSetEditorLists(benchmark::State& state)
{
    if (!UseEditorBenchData())
    {
        state.SkipWithError("bench data not readable");
        return;
    }
    PlaceObjects();
    InstalledDialogs dialogs;
    dialogs.Toggle(DialogSystem::kObjectSetEditor);
    for (auto _ : state)
    {
        dialogs.RefreshSelectionList();
    }
    dialogs.CloseIfOpen(DialogSystem::kObjectSetEditor);
}
BENCHMARK(BM_ObjectSetEditorLists)->Unit(benchmark::kMillisecond);

// Opening the customizer fills its candidates from every record once.
void BM_CustomizerAttachmentCandidates(benchmark::State& state)
{
    if (!UseEditorBenchData())
    {
        state.SkipWithError("bench data not readable");
        return;
    }
    InstalledDialogs dialogs;
    for (auto _ : state)
    {
        dialogs.Toggle(DialogSystem::kCustomizer);
        dialogs.CloseIfOpen(DialogSystem::kCustomizer);
    }
}
BENCHMARK(BM_CustomizerAttachmentCandidates)->Unit(benchmark::kMillisecond);

// The preview timer's tick with the window shown: the selected box drawn into
// the 256 x 256 target, copied to system memory and painted as a bitmap.
void BM_CustomizerPreviewTick(benchmark::State& state)
{
    const PreviewGLRenderer gl;
    if (!gl.Get())
    {
        state.SkipWithError("no GL renderer");
        return;
    }
    PreviewGraphics graphics;
    graphics.renderer = gl.Get();
    CCustomizerDialog::SetGraphicsHost(&graphics);
    GameObjectPtr box(NewGameObject(u"box", u"bench"));
    box->id = 77;
    GAMEOBJECTMANAGER().AddObject(box);
    graphics.registered[77] = new PreviewTestGraphic(
        MakePreviewBox(NiPoint3(-20.0f, -20.0f, -20.0f), NiPoint3(20.0f, 20.0f, 20.0f),
                       NiColor(1.0f, 0.0f, 0.0f)));
    InstalledService<CFocusSystemImpl, &ParkServices::focus> focus;
    focus.SetFocusList({77}, 0);
    InstalledDialogs dialogs;
    dialogs.Toggle(DialogSystem::kCustomizer);
    const HWND window = dialogs.GetSlot(DialogSystem::kCustomizer)->GetWindow();
    SendMessageW(window, WM_TIMER, CCustomizerDialog::kTrackTimer, 0);
    SendMessageW(window, WM_COMMAND, CCustomizerDialog::kShowPreview, 0);
    for (auto _ : state)
    {
        SendMessageW(window, WM_TIMER, CCustomizerDialog::kPreviewTimer, 0);
    }
    dialogs.CloseIfOpen(DialogSystem::kCustomizer);
    CCustomizerDialog::SetGraphicsHost(nullptr);
    graphics.registered.clear();
    GAMEOBJECTMANAGER().RemoveObject(77);
}
BENCHMARK(BM_CustomizerPreviewTick)->Unit(benchmark::kMillisecond);
} // namespace
