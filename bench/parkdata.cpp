// The game's variable schema applied to a new visitor and a new animal, in
// microseconds per object (the object's record parameters are given by hand
// outside the timing).
#include "ai/codes/NeedTableView.h"
#include "core/ErrorImpl.h"
#include "core/SingletonRegistry.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKeyCache.h"
#include "parkdata/AppGameObject.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {
// The needs a typical visitor and animal carry, with their list flags.
const std::vector<std::pair<int32_t, std::string>> kNeeds = {
    {17, "forage"}, {18, "fruit"},    {16, "water"},   {10, "rest"},  {8, "play"},
    {35, "toilet"}, {36, "eat"},      {37, "drink"},   {38, "relax"}, {39, "ride"},
    {40, "watch"},  {42, "shopping"}, {68, "sweetie"}, {52, "info"}};

// Both tables are indexed directly by need code, so a lookup made during the timed schema run
// costs one array access and no search.
class BenchNeeds : public NeedTableView
{
public:
    // There are kLastCode + 1 slots so that kLastCode itself is a valid index. Codes that kNeeds
    // leaves out keep an empty name and the key of plain "need".
    BenchNeeds() : m_names(kLastCode + 1), m_keys(kLastCode + 1, HashKeyCache::LookupOrAdd("need"))
    {
        for (const auto& [code, name] : kNeeds)
        {
            m_names[code] = name;
            // Code 17 gets the key of "needforage", the same spelling ApplySchema uses when it
            // adds the need variables by hand.
            m_keys[code] = HashKeyCache::LookupOrAdd("need" + name);
        }
    }
    // There is no range check here or in NeedKey: the code must lie between 0 and kLastCode.
    std::string_view Name(int32_t code) const override { return m_names[code]; }
    HashKey NeedKey(int32_t code) const override { return m_keys[code]; }
    float InitialSatisfaction(int32_t) const override { return 0.85f; }
    bool IsListNeed(int32_t code) const override { return code != 10; }

private:
    std::vector<std::string> m_names;
    std::vector<HashKey> m_keys;
};

const BenchNeeds& Needs()
{
    // Built once, on the first call. The exit handler is registered before this object is
    // complete, so at exit the table is destroyed first and the singletons after it.
    static const BenchNeeds needs = [] {
        ERRORLOG().SetDebugFlag(false);
        ERRORLOG().SetConsoleFlag(false);
        std::atexit([] { SingletonRegistry::Instance().DestroyAll(); });
        return BenchNeeds();
    }();
    return needs;
}

void ApplySchema(benchmark::State& state, const std::vector<const char*>& flags,
                 const std::vector<std::string>& needs)
{
    AppGameObject::Services services;
    services.needs = &Needs();
    AppGameObject::SetServices(services);
    for (auto _ : state)
    {
        state.PauseTiming();
        // Each iteration needs a new object, because the schema adds its variables to the one it
        // is given.
        GameObjectPtr object(NewGameObject(u"bench", u"none"));
        for (const char* flag : flags)
        {
            object->AddVariable<bool>(flag, true);
        }
        for (const std::string& need : needs)
        {
            object->AddVariable<float>("need" + need, 0.01f);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(AppGameObject::AddApplicationVariables(object.Get()));
        state.PauseTiming();
        // Released by hand while the clock is stopped; left to the end of the scope, it would
        // happen after ResumeTiming and be counted.
        object.Release();
        state.ResumeTiming();
    }
}

void BM_SchemaVisitor(benchmark::State& state)
{
    ApplySchema(
        state, {"actor", "visitor", "animated"},
        {"toilet", "eat", "drink", "relax", "ride", "watch", "shopping", "sweetie", "info"});
}
BENCHMARK(BM_SchemaVisitor)->Unit(benchmark::kMicrosecond);

void BM_SchemaAnimal(benchmark::State& state)
{
    ApplySchema(state, {"actor", "animal", "animated"},
                {"forage", "fruit", "water", "rest", "play"});
}
BENCHMARK(BM_SchemaAnimal)->Unit(benchmark::kMicrosecond);
} // namespace
