// Save and load of parks of 1k, 10k and 30k objects, plain and in the "COMP"
// container: time per save or load, and the file's size in bytes. The replay
// of a recording of 10,000 object updates: recorded updates per second.
#include "ai/AITime.h"
#include "app/events/EventData.h"
#include "core/ErrorImpl.h"
#include "core/Singleton.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "game/level/LoadSaveImpl.h"
#include "game/recording/RecordSystem.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "online/transport/NetDataType.h"
#include "parkdata/AppGameObject.h"
#include "platform/win32/FileSystem.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// Hooked into GameObject by BenchFolder, so that objects made from records also get the
// application's variables.
bool AddGameVariables(GameObject& object)
{
    AppGameObject::AddApplicationVariables(&object);
    return true;
}

// A folder of records and saves for the run, with the data service on it.
const fs::path& BenchFolder()
{
    // The initialiser runs on the first call only, and later calls return the same path. The
    // benchmarks call BenchFolder before FillPark, since the records, the object factory and the
    // variable hook must be in place when objects are registered.
    static const fs::path folder = [] {
        const fs::path path =
            fs::temp_directory_path() / ("tolvenar_savebench_" + std::to_string(::getpid()));
        fs::create_directories(path / "records" / "deco");
        // Declares the type of the one field used by the records: visitor.ini sets it, and
        // bench.ini holds just a comment, giving an object without it.
        std::ofstream(path / "records" / "datatypes.ini") << "visitor = bool\n";
        std::ofstream(path / "records" / "deco" / "bench.ini") << "// plain\n";
        std::ofstream(path / "records" / "deco" / "visitor.ini") << "visitor = 1\n";
        ERRORLOG().SetConsoleFlag(false);
        ERRORLOG().SetDebugFlag(false);
        DataImpl& data = DATA();
        const fs::path module(platform::ToHostPath(data.GetModuleFolder()));
        // The root is handed over as a path relative to the module folder, not as an absolute one.
        const WString root(platform::FromHostPath(fs::relative(path / "records", module).string()));
        data.AddDataRoot(root);
        data.AddTypeRoot(root);
        data.SetObjectFactory(&GameObject::MakeRecordObject);
        data.Init(u".");
        GameObject::SetVariableHook(&AddGameVariables);
        return path;
    }();
    return folder;
}

// Empties the manager first, so the park holds exactly the requested number whatever ran before.
// Every fourth object, starting with the first, is a visitor: 250 of 1,000.
void FillPark(int64_t objects)
{
    GAMEOBJECTMANAGER().RemoveAllObjects();
    for (int64_t i = 0; i < objects; ++i)
    {
        const GameObjectPtr object =
            GAMEOBJECTMANAGER().RegisterObject(u"deco", i % 4 ? u"bench" : u"visitor", 0);
        // Lays the objects out in rows of 300, so positions differ: object 750 stands at (150, 2,
        // 1).
        object->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(float(i % 300), float(i / 300), 1.0f);
    }
}

// The first argument is the number of objects, the second chooses the container (0 plain, 1
// "COMP"). Each iteration writes the same file name, and the size is read from the last save.
void BM_SavePark(benchmark::State& state)
{
    const WString folder = NarrowToWide(BenchFolder().string());
    FillPark(state.range(0));
    LoadSaveImpl& loadSave = LOADSAVE();
    // The setting stays on the shared service after a benchmark ends, so each one sets it for
    // itself.
    loadSave.SetCompress(state.range(1) != 0);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(loadSave.SaveLocation(folder, u"bench.sav", false));
    }
    state.counters["bytes"] = double(fs::file_size(BenchFolder() / "bench.sav"));
    state.SetLabel(state.range(1) ? "COMP" : "plain");
}

void BM_LoadPark(benchmark::State& state)
{
    const WString folder = NarrowToWide(BenchFolder().string());
    FillPark(state.range(0));
    LoadSaveImpl& loadSave = LOADSAVE();
    loadSave.SetCompress(state.range(1) != 0);
    // Saved once, untimed, with the same compression setting as the run, so the loop measures
    // loading alone.
    loadSave.SaveLocation(folder, u"bench.sav", false);
    for (auto _ : state)
    {
        if (!loadSave.LoadLocation(folder, u"bench.sav"))
        {
            state.SkipWithError("the park did not load");
            break;
        }
    }
    state.counters["bytes"] = double(fs::file_size(BenchFolder() / "bench.sav"));
    // Counted after the last load, so it can be compared with the number of objects that was
    // saved.
    state.counters["objects"] = double(GAMEOBJECTMANAGER().GetObjectCount());
    state.SetLabel(state.range(1) ? "COMP" : "plain");
}

// 10,000 moves of the park's 100 objects, ten to a tick, replayed in one step.
void BM_ReplayUpdates(benchmark::State& state)
{
    constexpr int64_t kUpdates = 10000;
    const WString folder = NarrowToWide(BenchFolder().string());
    FillPark(100);
    LOADSAVE().SetCompress(false);
    RecordSystem& records = Singleton<RecordSystem>::Instance();
    records.Initialize();
    // Each record carries one variable, the object's position.
    const std::vector<LocationObjectMessage::Entry> moved = {{NDT_POINT3, TRANSLATION}};
    records.StartRecording(u"bench", folder);
    for (int64_t i = 0; i < kUpdates; ++i)
    {
        // Ten updates share a tick: updates 20 to 29 fall on tick 2, and the last one on tick 999.
        AITIME().SetCount(i / 10);
        // Relies on the objects of the fresh park having the ids 1 to 100; the updates go round
        // them in turn.
        const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(uint32_t(1 + i % 100));
        object->GetVariable<NiPoint3>(TRANSLATION).x = float(i);
        records.AddObjectRecord(object->id, moved);
    }
    if (!records.StopRecording())
    {
        state.SkipWithError("the recording was not written");
        return;
    }
    for (auto _ : state)
    {
        // Opening the file and starting the replay are repeated for every iteration but left out
        // of the time; only Update is measured.
        state.PauseTiming();
        records.OpenRecord(u"bench", folder);
        // Well past the last recorded tick, 999, so that a single Update has the whole recording
        // due.
        AITIME().SetCount(kUpdates);
        records.StartReplay();
        state.ResumeTiming();
        records.Update(EventData());
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
    state.counters["bytes"] = double(fs::file_size(BenchFolder() / "bench.rec"));
}

void ParkSizes(benchmark::internal::Benchmark* bench)
{
    // Three sizes times two containers give six runs of each benchmark.
    bench->ArgsProduct({{1000, 10000, 30000}, {0, 1}})->Unit(benchmark::kMillisecond);
}
} // namespace

BENCHMARK(BM_SavePark)->Apply(ParkSizes);
BENCHMARK(BM_LoadPark)->Apply(ParkSizes);
BENCHMARK(BM_ReplayUpdates)->Unit(benchmark::kMillisecond);
