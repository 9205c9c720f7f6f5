// The quest system with 100 running quests of 10 day-change objectives each:
// one Update (every quest checked, none done) and one day-change post that
// reaches all 1,000 handlers; 200 watchers checking every tick whether one of
// 10,000 objects came near the avatar; the live tests of a ring and a gate
// over a network of 10,000 linked objects; a comparison of 10,000 objects
// selected by kind for each datatype; and a command setting a variable on
// 10,000 objects.
#include "BenchLogFolder.h"
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/SingletonRegistry.h"
#include "core/xml/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/links/ObjectLinks.h"
#include "platform/win32/FileSystem.h"
#include "quest/Objective.h"
#include "quest/QuestCodes.h"
#include "quest/QuestFactory.h"
#include "quest/QuestSystem.h"
#include "quest/commands/object/ObjectSetParameter.h"
#include "quest/objectives/actor/ActorNearObject.h"
#include "quest/objectives/object/ContainsGate.h"
#include "quest/objectives/object/IsRing.h"
#include "quest/objectives/object/ObjectParameterCompare.h"

#include "support/FakeParkServices.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <type_traits>
#include <unistd.h>

namespace {
constexpr int kQuests = 100;
constexpr int kObjectives = 10;

// Counts the days it was told of; done after a year.
class BenchDayObjective final : public Objective
{
public:
    BenchDayObjective() : Objective(OBJECTIVE_DAYCHANGE) {}
    bool Evaluate(const Objective& /*event*/) override
    {
        // The count goes up before the test, so the 360th call is the first to set the flag.
        m_bFullfilled = ++m_days >= 360;
        return true;
    }

private:
    int m_days = 0;
};

// Writes one quest file to a temporary folder and gives that quest to 100 different users. The
// destructor takes down the quests, the folder and the singletons, so each benchmark run builds
// everything again.
class RunningQuests
{
public:
    RunningQuests()
    {
        // The services of the run before were destroyed with it.
        UseBenchLogFolder();
        ERRORLOG().SetConsoleFlag(false);
        // Registered before any quest is given, so that the "daychange" entries in the file below
        // become BenchDayObjective instances.
        QuestFactory::RegisterObjective(OBJECTIVE_DAYCHANGE,
                                        &QuestFactory::CreateObjectiveOf<BenchDayObjective>);
        // The process id in the name keeps two benchmark processes running at once from sharing,
        // or deleting, each other's folder.
        m_root = std::filesystem::temp_directory_path() /
                 ("tolvenar_questbench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_root / "quest");
        // The count has to agree with the entries that follow, which are numbered from zero: obj0
        // to obj9 for ten objectives.
        std::string text =
            "<quest>\n<objectivelist>\n<count.ul>" + std::to_string(kObjectives) + "</count.ul>\n";
        for (int i = 0; i < kObjectives; ++i)
        {
            text += "<obj" + std::to_string(i) + "><type.st>daychange</type.st></obj" +
                    std::to_string(i) + ">\n";
        }
        text += "</objectivelist>\n</quest>\n";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Initialize is pointed at the folder.
        std::ofstream(m_root / "quest" / "daily.qst") << text;

        m_system.Initialize({WString(platform::FromHostPath(m_root.string()))}, false);
        for (int i = 0; i < kQuests; ++i)
        {
            // Two letters make each owner distinct: i = 0 gives userAa, i = 27 gives userBb and i
            // = 99 gives userVd. The scheme yields 676 different names before the second letter
            // leaves the alphabet.
            const std::u16string owner = u"user" + std::u16string(1, char16_t(u'A' + i % 26)) +
                                         std::u16string(1, char16_t(u'a' + i / 26));
            m_system.GiveQuest(u"", u"daily", WString(owner));
        }
    }
    ~RunningQuests()
    {
        // The member m_system is destructed only after this body, when the singletons are already
        // gone, so it has to let go of its quests here, first.
        m_system.Release();
        std::filesystem::remove_all(m_root);
        SingletonRegistry::Instance().DestroyAll();
    }

    QuestSystem& System() { return m_system; }

private:
    std::filesystem::path m_root;
    QuestSystem m_system;
};

void BM_QuestUpdate(benchmark::State& state)
{
    RunningQuests quests;
    QuestSystem& system = quests.System();
    // Without this check a quest file that failed to load would show up as a very fast Update over
    // an empty list.
    if (system.GetRunningQuests().size() != kQuests)
    {
        state.SkipWithError("quests did not start");
        return;
    }
    const EventData timer;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(system.Update(timer));
    }
    // An item is one objective, so an iteration counts 100 * 10 = 1000 items.
    state.SetItemsProcessed(state.iterations() * kQuests * kObjectives);
}
BENCHMARK(BM_QuestUpdate);

void BM_DayChangePost(benchmark::State& state)
{
    RunningQuests quests;
    QuestSystem& system = quests.System();
    // The event is itself an objective: its type, set by the constructor, says what happened, and
    // BenchDayObjective::Evaluate reads nothing else from it.
    const BenchDayObjective event;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(system.NotifyObjective(&event));
    }
    state.SetItemsProcessed(state.iterations() * kQuests * kObjectives);
}
BENCHMARK(BM_DayChangePost);

// 200 quests, each watching every tick for a "bench" within 10 units of the
// avatar, among 10,000 benches that all stand further away.
void BM_NearWatchers(benchmark::State& state)
{
    constexpr int kWatchers = 200;
    constexpr uint32_t kObjects = 10000;
    ERRORLOG().SetConsoleFlag(false);
    FakeParkServices services;
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    services.users.avatar = GameObjectPtr(NewGameObject(u"anna", u"avatar"));
    services.users.avatar->id = 1;
    services.users.avatar->AddVariable<NiPoint3>("translation", NiPoint3());
    objects.AddObject(services.users.avatar);
    for (uint32_t i = 0; i < kObjects; ++i)
    {
        GameObjectPtr bench(NewGameObject(u"bench", u"deco"));
        // Ids start at 10 to stay clear of the avatar's id 1.
        bench->id = 10 + i;
        bench->AddVariable<bool>("active", true);
        // The benches form a grid of 100 columns and 100 rows, one unit apart: i = 250 stands at
        // (70, 2, 0). The smallest x is 20, twice the watched distance of 10, so no watcher
        // finishes and drops out during the run.
        bench->AddVariable<NiPoint3>("translation", NiPoint3(20.0f + static_cast<float>(i % 100),
                                                             static_cast<float>(i / 100), 0.0f));
        objects.AddObject(bench);
    }
    // As in RunningQuests, the objective type must be known before the quests that use it are
    // given.
    QuestFactory::RegisterObjective(OBJECTIVE_ACTORNEAROBJECT,
                                    &QuestFactory::CreateObjectiveOf<ActorNearObject>);
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("tolvenar_watchbench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "quest");
    std::ofstream(root / "quest" / "near.qst")
        << "<quest><objectivelist><count.ul>1</count.ul><obj0><type.st>actornearobject</type.st>"
           "<objectname.st>bench</objectname.st><objectfolder.st>deco</objectfolder.st>"
           "<distance.f>10</distance.f><updateticks.us>1</updateticks.us></obj0>"
           "</objectivelist></quest>\n";
    QuestSystem system;
    system.Initialize({WString(platform::FromHostPath(root.string()))}, false);
    for (int i = 0; i < kWatchers; ++i)
    {
        // The same two-letter owner names as in RunningQuests; the last one, i = 199, is userRh.
        system.GiveQuest(u"", u"near",
                         WString(u"user" + std::u16string(1, char16_t(u'A' + i % 26)) +
                                 std::u16string(1, char16_t(u'a' + i / 26))));
    }
    // There is no return here on purpose of the cleanup: after SkipWithError the loop below runs
    // no iterations, and control still reaches the release of quests, events, objects and files.
    if (system.GetRunningQuests().size() != kWatchers)
    {
        state.SkipWithError("quests did not start");
    }
    EventSystem& events = EVENTSYSTEM();
    EventData timer;
    timer.type = evtTimer;
    for (auto _ : state)
    {
        // One iteration is one tick. The watchers are driven through the event system here, not by
        // calling QuestSystem::Update as BM_QuestUpdate does.
        events.PostEvent(timer);
        events.Update(events.GetCurrentTime());
    }
    state.SetItemsProcessed(state.iterations() * kWatchers);
    // The quests go first, while the event system and the objects they watch still exist; then the
    // events are reset and the objects removed. The services, declared at the top, outlive all of
    // this.
    system.Release();
    events.Reset();
    objects.RemoveAllObjects();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_NearWatchers)->Unit(benchmark::kMillisecond);

// 10,000 fences of "ways" linked one to the next: a closed ring when asked,
// else an open chain with a gate at its far end. Fence 1 is named "start".
class LinkedFences
{
public:
    // All fences are added before any link is made, because LinkObjectsById is given only ids and
    // both ends must already be in the manager.
    LinkedFences(bool closed)
    {
        ERRORLOG().SetConsoleFlag(false);
        GameObjectManager& objects = GAMEOBJECTMANAGER();
        for (uint32_t id = 1; id <= kFences; ++id)
        {
            GameObjectPtr fence(NewGameObject(id == 1 ? u"start" : u"fence", u"ways"));
            fence->id = id;
            fence->AddVariable<bool>("closed", true);
            // Only the open chain has a gate, and it is fence 10000, the farthest from "start". A
            // walk along the links from "start" meets it last.
            fence->AddVariable<bool>("gate", !closed && id == kFences);
            fence->AddVariable<STDvector<uint32_t>>("linkedobjects", STDvector<uint32_t>());
            objects.AddObject(fence);
        }
        // This loop makes 9999 links, from 1-2 to 9999-10000. The ring needs one more, from the
        // last fence back to the first.
        for (uint32_t id = 1; id < kFences; ++id)
        {
            LinkObjectsById(id, id + 1);
        }
        if (closed)
        {
            LinkObjectsById(kFences, 1);
        }
    }
    // The object manager is shared by the whole process, so fences left behind would be found by
    // the next benchmark.
    ~LinkedFences() { GAMEOBJECTMANAGER().RemoveAllObjects(); }

    static constexpr uint32_t kFences = 10000;
};

// Builds an objective or a command from XML text the way a quest file would supply it, without
// writing a file. The caller owns the result and must check it for null, which is what unparsable
// text gives.
template <typename T> std::unique_ptr<T> LoadFromElement(const std::string& body)
{
    XMLDocument xml;
    // The body is wrapped in one root element, and that element is opened so the factory finds the
    // body's tags directly beneath the current position.
    if (!xml.OpenFromMemory("<e>" + body + "</e>\n", u"bench.qst") || !xml.OpenTag("e", true))
    {
        return nullptr;
    }
    // The choice is made at compile time, so the factory function for the other family is never
    // instantiated with T.
    if constexpr (std::is_base_of_v<Objective, T>)
    {
        // The factory hands back a pointer to the base class. The cast needs no runtime check
        // because the creator was instantiated with this same T, and a null pointer stays null
        // through it.
        return std::unique_ptr<T>(
            static_cast<T*>(QuestFactory::CreateObjectiveOf<T>(&xml).release()));
    }
    else
    {
        return std::unique_ptr<T>(
            static_cast<T*>(QuestFactory::CreateCommandOf<T>(&xml).release()));
    }
}

template <typename T> void BM_LinkNetworkTest(benchmark::State& state)
{
    FakeParkServices services;
    // IsRing gets the closed ring and ContainsGate the open chain with its gate, so each test is
    // run on a network where it should succeed.
    LinkedFences fences(std::is_same_v<T, IsRing>);
    const auto objective = LoadFromElement<T>("<objectname.st>start</objectname.st>"
                                              "<objectfolder.st>ways</objectfolder.st>"
                                              "<hashkey.st>closed</hashkey.st>");
    // One untimed evaluation first proves that the network gives a positive answer; a test that
    // failed early would otherwise be measured as a fast one.
    if (!objective || !objective->IsFulfilled())
    {
        state.SkipWithError("the network test failed");
        return;
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(objective->IsFulfilled());
    }
    // Items are fences, so the reported rate is per linked object and not per call.
    state.SetItemsProcessed(state.iterations() * LinkedFences::kFences);
}
BENCHMARK_TEMPLATE(BM_LinkNetworkTest, IsRing)->Name("BM_IsRing")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LinkNetworkTest, ContainsGate)
    ->Name("BM_ContainsGate")
    ->Unit(benchmark::kMicrosecond);

// 10,000 animals of one kind with a variable of every compared datatype.
class KindHerd
{
public:
    KindHerd()
    {
        ERRORLOG().SetConsoleFlag(false);
        GameObjectManager& objects = GAMEOBJECTMANAGER();
        for (uint32_t i = 0; i < kAnimals; ++i)
        {
            GameObjectPtr animal(NewGameObject(u"zebra", u"animal"));
            animal->id = 10 + i;
            animal->AddVariable<bool>("active", true);
            animal->AddVariable<String>("kind", "striped");
            // Weights run from 100 to 149 and ages from 0 to 19. The limits in
            // BM_ObjectParameterCompareByKind lie below these ranges, so new values here must stay
            // above them.
            animal->AddVariable<float>("weight", 100.0f + static_cast<float>(i % 50));
            animal->AddVariable<int32_t>("age", static_cast<int32_t>(i % 20));
            animal->AddVariable<String>("mood", "calm");
            objects.AddObject(animal);
        }
    }
    ~KindHerd() { GAMEOBJECTMANAGER().RemoveAllObjects(); }

    static constexpr uint32_t kAnimals = 10000;
};

// Argument: 0 compares a float, 1 a long, 2 a string.
void BM_ObjectParameterCompareByKind(benchmark::State& state)
{
    // Each row is variable, datatype and limit, chosen so that "greater" holds for the whole herd:
    // the lowest weight 100 is above 50, the lowest age 0 is above -1, and "calm" sorts after
    // "angry". No animal can end the comparison early by failing it.
    static const char* const kVariables[][3] = {
        {"weight", "float", "50"}, {"age", "long", "-1"}, {"mood", "string", "angry"}};
    // The argument is used as an index without a check; DenseRange(0, 2) at the registration
    // matches the three rows and has to grow with them.
    const char* const* variable = kVariables[state.range(0)];
    FakeParkServices services;
    KindHerd herd;
    // The first piece is made a std::string so that + joins text; two plain character pointers
    // cannot be added.
    const auto compare = LoadFromElement<ObjectParameterCompare>(
        std::string("<objectname.st>zebra</objectname.st><objectfolder.st>animal</objectfolder.st>"
                    "<objectkind.st>striped</objectkind.st><hashkey.st>") +
        variable[0] + "</hashkey.st><datatype.st>" + variable[1] + "</datatype.st><value.st>" +
        variable[2] + "</value.st><operator.st>greater</operator.st>");
    if (!compare || !compare->Compare())
    {
        state.SkipWithError("the comparison failed");
        return;
    }
    state.SetLabel(variable[1]);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(compare->Compare());
    }
    state.SetItemsProcessed(state.iterations() * KindHerd::kAnimals);
}
BENCHMARK(BM_ObjectParameterCompareByKind)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_ObjectSetParameter(benchmark::State& state)
{
    FakeParkServices services;
    KindHerd herd;
    // No kind is given here, unlike in the comparison above: the animals are selected by name and
    // folder alone.
    const auto set = LoadFromElement<ObjectSetParameter>(
        "<objectname.st>zebra</objectname.st><objectfolder.st>animal</objectfolder.st>"
        "<hashkey.st>age</hashkey.st><datatype.st>long</datatype.st><value.st>7</value.st>");
    // This untimed call already sets every age to 7, so each timed call writes the value that is
    // there and all iterations do the same work.
    if (!set || !set->Execute())
    {
        state.SkipWithError("the command failed to load");
        return;
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(set->Execute());
    }
    state.SetItemsProcessed(state.iterations() * KindHerd::kAnimals);
}
BENCHMARK(BM_ObjectSetParameter)->Unit(benchmark::kMillisecond);
} // namespace
