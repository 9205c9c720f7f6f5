// One AI tick (clock step and the timed update of every controller) with the
// objects spread over 30 controllers that all update at the same interval, so
// about objects / interval updates run per tick.
#include "ai/AISystemImpl.h"
#include "ai/AITime.h"
#include "ai/controllers/AIController.h"
#include "objects/GameObjectManager.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
uint64_t g_updates = 0;

class CountingController : public AIController
{
public:
    explicit CountingController(int32_t interval) { m_updateInterval = interval; }
    void Update(GameObjectPtr) override { ++g_updates; }
};

void AITick(benchmark::State& state)
{
    constexpr int kControllers = 30;
    const auto objects = static_cast<int>(state.range(0));
    const auto interval = static_cast<int32_t>(state.range(1));
    Singleton<AISystemImpl>::Destroy();
    GAMEOBJECTMANAGER().RemoveAllObjects();
    AISystemImpl& ai = AISYSTEM();
    ai.Initialize();
    for (int c = 0; c < kControllers; ++c)
    {
        // Registration would read the record "controller<c>": there is none, so
        // the interval set here stays.
        ai.AddController("controller" + std::to_string(c), new CountingController(interval), 0);
    }
    for (int i = 0; i < objects; ++i)
    {
        const GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"bench", u"thing", 0);
        ai.GetController("controller" + std::to_string(i % kControllers))
            ->AddObjectById(object->id);
    }
    g_updates = 0;
    for (auto _ : state)
    {
        AITIME().IncCount();
        ai.Update();
    }
    state.counters["updates/tick"] = benchmark::Counter(static_cast<double>(g_updates) /
                                                        static_cast<double>(state.iterations()));
    Singleton<AISystemImpl>::Destroy();
    GAMEOBJECTMANAGER().RemoveAllObjects();
}
BENCHMARK(AITick)->ArgsProduct({{1000, 10000}, {1, 4, 10}})->Unit(benchmark::kMicrosecond);
} // namespace
