// The economy's daily step in a park of 10,000 and 50,000 objects (it charges
// the interest on a negative deposit and re-evaluates every account's block,
// whatever the park holds); the statistics' daily update over parks of the
// same sizes (it must fit in a 0.02 s AI tick at 10,000); one market step
// with 1,000 offers and 100 objects for sale; and 10,000 visitors paying a
// facility's fee: the judgement and booking that visitors run on every visit.
#include "BenchDataRoot.h"

#include "ai/CDateImpl.h"
#include "core/Singleton.h"
#include "economy/EcoSimImpl.h"
#include "economy/Statistic.h"
#include "economy/market/MarketplaceController.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <vector>

namespace {
// The bank as the program installs it: one instance, reached through its slot.
bool InstallBank()
{
    EcoSimImpl& bank = Singleton<EcoSimImpl>::Instance();
    PARKSERVICES().ecoSim = &bank;
    return bank.Init();
}

// The statistics the daily update is measured on, made once like the program's.
Statistic& Statistics()
{
    static Statistic statistics;
    return statistics;
}

bool EconomyReady()
{
    static const bool ready =
        UseBenchDataRoot({{"datatypes.ini", "accounttypelist = string_vector\n"
                                            "accountlimitlist = long_vector\n"
                                            "accountdelimitlist = long_vector\n"
                                            "interestrate = float\n"
                                            "visitorweighting = float\n"
                                            "attractivenessweighting = float\n"
                                            "maxparkvalue = float\n"
                                            "animal = bool\n"
                                            "maxmarketvolume = ulong\n"
                                            "maxprice = ulong\n"
                                            "minprice = ulong\n"
                                            "marketpricevariation = float\n"},
                          {"marketing/default_level1.ini", "animal = 0\n"},
                          {"statistic.ini", "visitorweighting = 0.2\n"
                                            "attractivenessweighting = 0.5\n"
                                            "maxparkvalue = 100\n"},
                          {"animalmarket/foal.ini", "animal = 1\nmaxmarketvolume = 255\n"
                                                    "maxprice = 1000\nminprice = 200\n"
                                                    "marketpricevariation = 0.1\n"},
                          {"ecosim.ini", "accounttypelist = construction, ground, animal, plant, "
                                         "animalsale, facilitysale, entrancefee, interest\n"
                                         "accountlimitlist = -10000, -10000, -10000, -10000, 0, "
                                         "0, 0, 0\n"
                                         "accountdelimitlist = 0, 0, 0, 0, 0, 0, 0, 0\n"
                                         "interestrate = 0.1\n"}}) &&
        InstallBank() && Statistics().Initialize();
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
    EcoSimLink& eco = *PARKSERVICES().ecoSim;
    for (auto _ : state)
    {
        eco.SetDeposit(-1000000);
        eco.UpdateDay();
        benchmark::DoNotOptimize(eco.GetDeposit());
    }
    manager.RemoveAllObjects();
}
BENCHMARK(BM_EcoSimUpdateDay)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// A park of the size: a tenth each visitors, staff, rides, plants and
// decorations and facilities open with maintenance, the rest bare.
void FillStatisticPark(int64_t size)
{
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    for (const HashKey flag : {OPEN, VISITOR, STAFF, RIDE, PLANT, DECORATION})
    {
        manager.AddCategoryFlag(flag);
    }
    const char* kinds[] = {"visitor", "staff", "ride", "plant", "decoration", "open"};
    for (int64_t i = 0; i < size; ++i)
    {
        GameObjectPtr object(NewGameObject(u"bare", u"none"));
        object->id = static_cast<uint32_t>(i + 1);
        BenchSet<bool>(*object, "active", true);
        const size_t kind = static_cast<size_t>(i % 10);
        if (kind < std::size(kinds))
        {
            BenchSet<bool>(*object, kinds[kind], true);
            BenchSet<float>(*object, "satisfaction", 0.5f);
            BenchSet<int32_t>(*object, "maintenance", 30);
            BenchSet<int32_t>(*object, "maintenancemonth", 0);
            BenchSet<int32_t>(*object, "price", 100);
        }
        manager.AddObject(object);
    }
}

void BM_StatisticUpdateDay(benchmark::State& state)
{
    if (!EconomyReady())
    {
        state.SkipWithError("no economy record");
        return;
    }
    FillStatisticPark(state.range(0));
    Statistic& statistic = Statistics();
    for (auto _ : state)
    {
        statistic.UpdateDay();
        benchmark::DoNotOptimize(statistic.GetRating());
    }
    GAMEOBJECTMANAGER().RemoveAllObjects();
    GAMEOBJECTMANAGER().ClearCategoryFlags();
}
BENCHMARK(BM_StatisticUpdateDay)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// One market step: a draw for removal, the recount of 1,000 offers, the supply
// test of every item and sale offers for 100 objects. No offer is added or
// removed (the level's settings are those of a reset park), so every step is alike.
void BM_MarketStep(benchmark::State& state)
{
    if (!EconomyReady())
    {
        state.SkipWithError("no economy record");
        return;
    }
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    MarketplaceController* controller = new MarketplaceController();
    controller->IncRefCount();
    controller->Initialize();
    GameObjectPtr market = manager.RegisterObject(u"special", u"market", 0);
    STDvector<uint32_t> offers;
    STDvector<uint32_t> sales;
    for (int64_t i = 0; i < state.range(0) + 100; ++i)
    {
        GameObjectPtr foal = manager.RegisterObject(u"animalmarket", u"foal", 0);
        BenchSet<int32_t>(*foal, "saleprice", 0);
        BenchSet<int32_t>(*foal, "saleoffer", -1);
        (i < state.range(0) ? offers : sales).push_back(foal->id);
    }
    BenchSet<STDvector<uint32_t>>(*market, "inventorylist", offers);
    BenchSet<STDvector<uint32_t>>(*market, "selllist", sales);
    BenchSet<bool>(*market, "marketchanged", false);
    for (auto _ : state)
    {
        controller->Update(market);
    }
    controller->DecRefCount();
    manager.RemoveAllObjects();
}
BENCHMARK(BM_MarketStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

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
    EcoSimLink& eco = *PARKSERVICES().ecoSim;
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
