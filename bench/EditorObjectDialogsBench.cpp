// The editor dialogs' lists over many objects and records: the object-set
// editor's selection list and object combo over 10,000 placed objects, and
// the customizer's attachment candidates over 5,000 records.

#include "BenchDataRoot.h"
#include "editor/DialogSystem.h"
#include "objects/GameObjectManager.h"
#include "objects/Multiselection.h"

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
    DialogSystem& dialogs = DIALOGSYSTEM();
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
    DialogSystem& dialogs = DIALOGSYSTEM();
    for (auto _ : state)
    {
        dialogs.Toggle(DialogSystem::kCustomizer);
        dialogs.CloseIfOpen(DialogSystem::kCustomizer);
    }
}
BENCHMARK(BM_CustomizerAttachmentCandidates)->Unit(benchmark::kMillisecond);
} // namespace
