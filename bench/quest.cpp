// The quest system with 100 running quests of 10 day-change objectives each:
// one Update (every quest checked, none done) and one day-change post that
// reaches all 1,000 handlers; and 200 watchers checking every tick whether
// one of 10,000 objects came near the avatar.
#include "app/EventData.h"
#include "app/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/SingletonRegistry.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "platform/win32/FileSystem.h"
#include "quest/ActorNearObject.h"
#include "quest/Objective.h"
#include "quest/QuestCodes.h"
#include "quest/QuestFactory.h"
#include "quest/QuestSystem.h"

#include "support/FakeParkServices.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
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
        m_bFullfilled = ++m_days >= 360;
        return true;
    }

private:
    int m_days = 0;
};

class RunningQuests
{
public:
    RunningQuests()
    {
        ERRORLOG().SetConsoleFlag(false);
        QuestFactory::RegisterObjective(OBJECTIVE_DAYCHANGE,
                                        &QuestFactory::CreateObjectiveOf<BenchDayObjective>);
        m_root = std::filesystem::temp_directory_path() /
                 ("tolvenar_questbench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_root / "quest");
        std::string text =
            "<quest>\n<objectivelist>\n<count.ul>" + std::to_string(kObjectives) + "</count.ul>\n";
        for (int i = 0; i < kObjectives; ++i)
        {
            text += "<obj" + std::to_string(i) + "><type.st>daychange</type.st></obj" +
                    std::to_string(i) + ">\n";
        }
        text += "</objectivelist>\n</quest>\n";
        std::ofstream(m_root / "quest" / "daily.qst") << text;

        QuestSystem& system = QUESTSYSTEM();
        system.Initialize({WString(platform::FromHostPath(m_root.string()))}, false);
        for (int i = 0; i < kQuests; ++i)
        {
            const std::u16string owner = u"user" + std::u16string(1, char16_t(u'A' + i % 26)) +
                                         std::u16string(1, char16_t(u'a' + i / 26));
            system.GiveQuest(u"", u"daily", WString(owner));
        }
    }
    ~RunningQuests()
    {
        QUESTSYSTEM().Release();
        std::filesystem::remove_all(m_root);
        SingletonRegistry::Instance().DestroyAll();
    }

private:
    std::filesystem::path m_root;
};

void BM_QuestUpdate(benchmark::State& state)
{
    RunningQuests quests;
    QuestSystem& system = QUESTSYSTEM();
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
    state.SetItemsProcessed(state.iterations() * kQuests * kObjectives);
}
BENCHMARK(BM_QuestUpdate);

void BM_DayChangePost(benchmark::State& state)
{
    RunningQuests quests;
    QuestSystem& system = QUESTSYSTEM();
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
        bench->id = 10 + i;
        bench->AddVariable<bool>("active", true);
        bench->AddVariable<NiPoint3>("translation", NiPoint3(20.0f + static_cast<float>(i % 100),
                                                             static_cast<float>(i / 100), 0.0f));
        objects.AddObject(bench);
    }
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
    QuestSystem& system = QUESTSYSTEM();
    system.Initialize({WString(platform::FromHostPath(root.string()))}, false);
    for (int i = 0; i < kWatchers; ++i)
    {
        system.GiveQuest(u"", u"near",
                         WString(u"user" + std::u16string(1, char16_t(u'A' + i % 26)) +
                                 std::u16string(1, char16_t(u'a' + i / 26))));
    }
    if (system.GetRunningQuests().size() != kWatchers)
    {
        state.SkipWithError("quests did not start");
    }
    EventSystem& events = EVENTSYSTEM();
    EventData timer;
    timer.type = evtTimer;
    for (auto _ : state)
    {
        events.PostEvent(timer);
        events.Update(events.GetCurrentTime());
    }
    state.SetItemsProcessed(state.iterations() * kWatchers);
    system.Release();
    events.Reset();
    objects.RemoveAllObjects();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_NearWatchers)->Unit(benchmark::kMillisecond);
} // namespace
