// Park objects created and removed again, in objects per second: a plain
// decoration, and a visitor whose record lists two default attachments (three
// objects made and taken away per visitor). The objects are activated; the
// neighbour services are recording fakes and no ground mesh is loaded, so the
// numbers cover the creation and removal rules, the schema and the object
// manager rather than the collision system.
#include "core/ErrorImpl.h"
#include "core/SingletonRegistry.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"
#include "support/FakeParkServices.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {
// Gives the bench records their parameters, then the game's schema.
bool LifecycleBenchRecordHook(GameObject& object)
{
    if (object.recordName == u"guest")
    {
        object.AddVariable<bool>("actor", true);
        object.AddVariable<bool>("visitor", true);
        STDvector<String> attachments;
        attachments.emplace_back("hats\\cap");
        attachments.emplace_back("bags\\backpack");
        object.AddVariable("defaultattachmentlist", attachments);
    }
    else if (object.recordName == u"gnome")
    {
        object.AddVariable<bool>("decoration", true);
    }
    else
    {
        // Attachments hang at a node of their owner.
        object.AddVariable<String>("parentnodename", "head");
    }
    AppGameObject::AddApplicationVariables(&object);
    return true;
}

void CreateAndRemove(benchmark::State& state, const char16_t* record, int64_t objectsPerRound)
{
    static const bool quiet = [] {
        ERRORLOG().SetDebugFlag(false);
        ERRORLOG().SetConsoleFlag(false);
        std::atexit([] { SingletonRegistry::Instance().DestroyAll(); });
        return true;
    }();
    benchmark::DoNotOptimize(quiet);
    GameObject::SetVariableHook(&LifecycleBenchRecordHook);
    FakeParkServices fakes;
    GAMEOBJECTMANAGER().RemoveAllObjects();
    int64_t objects = 0;
    for (auto _ : state)
    {
        const GameObjectPtr object = AppGameObject::CreateObject(
            record, u"bench", NiPoint3(100.0f, 100.0f, 0.0f), -1.0f, true, 0, 0, 0);
        benchmark::DoNotOptimize(AppGameObject::RemoveObject(object->id, false, 0, false));
        objects += objectsPerRound;
        // The fakes' call log would otherwise grow with every round.
        fakes.log.Clear();
    }
    state.counters["objects"] =
        benchmark::Counter(static_cast<double>(objects), benchmark::Counter::kIsRate);
    // Objects that removal did not reach; 0 unless something hangs on.
    state.counters["left"] = static_cast<double>(GAMEOBJECTMANAGER().GetObjectCount());
    GAMEOBJECTMANAGER().RemoveAllObjects();
    GameObject::SetVariableHook(nullptr);
}

void BM_CreateAndRemoveDecoration(benchmark::State& state)
{
    CreateAndRemove(state, u"gnome", 1);
}
BENCHMARK(BM_CreateAndRemoveDecoration)->Unit(benchmark::kMicrosecond);

void BM_CreateAndRemoveVisitorWithAttachments(benchmark::State& state)
{
    CreateAndRemove(state, u"guest", 3);
}
BENCHMARK(BM_CreateAndRemoveVisitorWithAttachments)->Unit(benchmark::kMicrosecond);
} // namespace
