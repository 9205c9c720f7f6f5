// One update of each object information page: the header and the page's rows for the kind of
// object that offers it (a visitor's need pages, a ride's performance, a shop's accounts and
// visitors, an animal's age and needs), with the texts of a loaded text database.
#include "ai/CDateImpl.h"
#include "ai/codes/NeedCodes.h"
#include "core/LanguageImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/variables/HashKeyCache.h"
#include "tradescreens/objectinfo/ObjectInfoHeader.h"
#include "tradescreens/objectinfo/ObjectInfoPageBody.h"

#include <benchmark/benchmark.h>

namespace {

// Builds one registered object with a fixed set of variables and times computing its header and
// filling one page from it. Each capture at the end pairs the flag that marks the object's kind
// with a page number, and InfoPageUpdate turns that pair into setup, timed loop and teardown. The
// need key table, the date service and the object manager are shared by the whole process, so what
// one case registers or builds is taken down again before the next case runs.
GameObjectPtr BenchInfoObject(const char* flag)
{
    GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"bench", u"info", 0);
    object->AddVariable<bool>(flag, true);
    object->AddVariable<WString>("objectname", WString(u"Bench object"));
    object->AddVariable<float>("satisfaction", 0.4f);
    object->AddVariable<int32_t>("maintenance", 40);
    object->AddVariable<int32_t>("income", 250);
    object->AddVariable<int32_t>("interactorcount", 12);
    object->AddVariable<int64_t>("incometotal", 90000);
    object->AddVariable<int64_t>("maintenancetotal", 20000);
    object->AddVariable<int64_t>("lifecount", 40000);
    object->AddVariable<float>("maxmountedvelocity", 12.34f);
    object->AddVariable<float>("decay", 0.2f);
    for (NeedCode code : {NeedCode(5), NeedCode(8), NeedCode(10), NeedCode(35), NeedCode(36)})
    {
        // A need code without a key is passed over. The cache turns the key back into its name,
        // because the variable is added by name here.
        if (const HashKey key = NeedCodes::NeedKey[size_t(code)])
        {
            object->AddVariable<float>(HashKeyCache::GetName(key), 0.5f);
        }
    }
    return object;
}

void InfoPageUpdate(benchmark::State& state, const char* flag, int32_t page)
{
    // The need keys must stand before BenchInfoObject runs, since it reads NeedKey to name the
    // need variables.
    NeedCodes::_Initialize();
    NeedCodes::Build();
    GLOBALDATE().SetTicksPerDay(100);
    GameObjectPtr object = BenchInfoObject(flag);
    ObjectInfoHeader::Context context;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(ObjectInfoHeader::Compute(*object, context));
        benchmark::DoNotOptimize(ObjectInfoPageBody::Fill(*object, page, true, false));
    }
    // The bench's own reference goes first, so that it does not keep the object alive past the
    // manager's clearing.
    object = nullptr;
    GAMEOBJECTMANAGER().RemoveAllObjects();
    NeedCodes::Release();
}

BENCHMARK_CAPTURE(InfoPageUpdate, animal_needs, "animal", 2);
BENCHMARK_CAPTURE(InfoPageUpdate, shop_accounts, "building", 4);
BENCHMARK_CAPTURE(InfoPageUpdate, visitor_service, "visitor", 8);
BENCHMARK_CAPTURE(InfoPageUpdate, visitor_global, "visitor", 9);
BENCHMARK_CAPTURE(InfoPageUpdate, ride_performance, "ride", 10);
BENCHMARK_CAPTURE(InfoPageUpdate, shop_visitors, "building", 11);
BENCHMARK_CAPTURE(InfoPageUpdate, visitor_fun, "visitor", 12);
BENCHMARK_CAPTURE(InfoPageUpdate, visitor_rides, "visitor", 13);
BENCHMARK_CAPTURE(InfoPageUpdate, visitor_park, "visitor", 14);

} // namespace
