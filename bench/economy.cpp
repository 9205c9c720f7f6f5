// The economy's daily step in a park of 10,000 and 50,000 objects (it charges
// the interest on a negative deposit and re-evaluates every account's block,
// whatever the park holds), and 10,000 visitors paying a facility's fee:
// the judgement and booking that visitors run on every visit.
#include "BenchDataRoot.h"

#include "economy/EcoSimImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/HashKeyCache.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
bool EconomyReady()
{
    static const bool ready =
        UseBenchDataRoot({{"datatypes.ini", "accounttypelist = string_vector\n"
                                            "accountlimitlist = long_vector\n"
                                            "accountdelimitlist = long_vector\n"
                                            "interestrate = float\n"},
                          {"ecosim.ini", "accounttypelist = construction, ground, animal, plant, "
                                         "animalsale, facilitysale, entrancefee, interest\n"
                                         "accountlimitlist = -10000, -10000, -10000, -10000, 0, "
                                         "0, 0, 0\n"
                                         "accountdelimitlist = 0, 0, 0, 0, 0, 0, 0, 0\n"
                                         "interestrate = 0.1\n"}}) &&
        ECOSIM().Init();
    return ready;
}

template <typename T> void BenchSet(GameObject& object, const char* name, const T& value)
{
    object.AddVariable<T>(name, value);
}

void BM_EcoSimUpdateDay(benchmark::State& state)
{
    if (!EconomyReady())
    {
        state.SkipWithError("no economy record");
        return;
    }
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    for (int64_t i = 0; i < state.range(0); ++i)
    {
        manager.RegisterObject(u"none", u"bare", 0);
    }
    EcoSimImpl& eco = ECOSIM();
    for (auto _ : state)
    {
        eco.SetDeposit(-1000000);
        eco.UpdateDay();
        benchmark::DoNotOptimize(eco.GetDeposit());
    }
    manager.RemoveAllObjects();
}
BENCHMARK(BM_EcoSimUpdateDay)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_VisitorPaysFee(benchmark::State& state)
{
    if (!EconomyReady())
    {
        state.SkipWithError("no economy record");
        return;
    }
    GameObjectPtr facility(NewGameObject(u"kiosk", u"none"));
    BenchSet<int32_t>(*facility, "fee", 4);
    BenchSet<int32_t>(*facility, "maxfee", 10);
    BenchSet<int32_t>(*facility, "income", 0);
    BenchSet<String>(*facility, "accounttype", "facilitysale");
    std::vector<GameObjectPtr> visitors;
    for (int64_t i = 0; i < state.range(0); ++i)
    {
        GameObjectPtr visitor(NewGameObject(u"visitor", u"none"));
        BenchSet<int32_t>(*visitor, "money", 1 << 30);
        BenchSet<int32_t>(*visitor, "moneyexpensed", 0);
        visitors.push_back(visitor);
    }
    EcoSimImpl& eco = ECOSIM();
    for (auto _ : state)
    {
        for (const GameObjectPtr& visitor : visitors)
        {
            benchmark::DoNotOptimize(eco.PayFacilityFee(visitor, facility));
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VisitorPaysFee)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace
