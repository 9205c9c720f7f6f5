// The quest system with 100 running quests of 10 day-change objectives each:
// one Update (every quest checked, none done) and one day-change post that
// reaches all 1,000 handlers.
#include "app/EventData.h"
#include "core/ErrorImpl.h"
#include "core/SingletonRegistry.h"
#include "platform/win32/FileSystem.h"
#include "quest/Objective.h"
#include "quest/QuestCodes.h"
#include "quest/QuestFactory.h"
#include "quest/QuestSystem.h"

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
} // namespace
