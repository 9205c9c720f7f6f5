// The decision of an actor over its candidate list: ChooseNeedTarget walks the
// first 20 (100 for staff) entries of the eat list, each an object that offers
// food but stands outside the actor's influence, so every entry is rated and
// none leads to a path search; and the rating pass ChooseNeed of one actor over
// 20 and 100 candidate objects, each offering three of its five needs.
#include "actors/actor/ActorController.h"
#include "actors/actor/ActorNeeds.h"
#include "ai/codes/AnimCodes.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
constexpr uint32_t kActorId = 1;
constexpr uint32_t kCandidateIdBase = 100;
const NeedCode kNeeds[] = {NEED_EAT, NEED_DRINK, NEED_REST, NEED_PLAY, NEED_WATER};

GameObjectPtr MakeBenchObject(uint32_t id, int32_t x, int32_t y)
{
    GameObjectPtr object = NewGameObject(u"plain", u"bench");
    object->id = id;
    object->AddVariable<cPosition>("position", cPosition{x, y, 0});
    object->AddVariable<bool>("active", true);
    GAMEOBJECTMANAGER().AddObject(object);
    return object;
}

// The hungry actor at the origin, influence 100, with the candidates in its
// eat list; candidates stand 1000 away.
GameObjectPtr MakePark(uint32_t candidates, bool staff)
{
    AnimCodes::Build();
    NeedCodes::Build();
    GameObjectPtr actor = MakeBenchObject(kActorId, 0, 0);
    actor->AddVariable<bool>("actor", true);
    actor->AddVariable<bool>("staff", staff);
    actor->AddVariable<float>("influenceradius", 100.0f);
    STDvector<NeedCode> needs(std::begin(kNeeds), std::end(kNeeds));
    actor->AddVariable<STDvector<NeedCode>>("needlist", needs);
    for (const NeedCode need : needs)
    {
        actor->AddVariable<float>(MakeNeedName(need), 1.0f);
        actor->AddVariable<float>(MakeSatName(need), need == NEED_EAT ? 0.1f : 0.9f);
    }
    STDvector<uint32_t> ids;
    for (uint32_t n = 0; n < candidates; ++n)
    {
        GameObjectPtr candidate = MakeBenchObject(kCandidateIdBase + n, 1000, int32_t(n));
        for (size_t k = 0; k < 3; ++k)
        {
            candidate->AddVariable<float>(MakeOfferName(kNeeds[(n + k) % 5]), 0.5f);
        }
        ids.push_back(candidate->id);
    }
    actor->AddVariable<STDvector<uint32_t>>("listeatactor", ids);
    actor->AddVariable<STDvector<float>>("listeatactorvalue", STDvector<float>(ids.size(), 1.0f));
    actor->AddVariable<uint32_t>("listeatactorpos", 0);
    return actor;
}

void ReleaseActorsPark()
{
    GAMEOBJECTMANAGER().RemoveAllObjects();
    Singleton<CollisionSystemImpl>::Destroy();
    NeedCodes::Release();
    AnimCodes::Release();
}

void ChooseNeedTargetOverTheList(benchmark::State& state)
{
    const bool staff = state.range(0) == 100;
    GameObjectPtr actor = MakePark(static_cast<uint32_t>(state.range(0)), staff);
    ActorController controller;
    for (auto _ : state)
    {
        NeedCode need = NEED_NONE;
        benchmark::DoNotOptimize(controller.ChooseNeedTarget(actor, need, false));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    actor = GameObjectPtr();
    ReleaseActorsPark();
}
BENCHMARK(ChooseNeedTargetOverTheList)->Arg(20)->Arg(100);

void RatingPassOverCandidates(benchmark::State& state)
{
    GameObjectPtr actor = MakePark(static_cast<uint32_t>(state.range(0)), false);
    std::vector<GameObjectPtr> candidates;
    for (uint32_t n = 0; n < state.range(0); ++n)
    {
        candidates.push_back(GAMEOBJECTMANAGER().FindObject(kCandidateIdBase + n));
    }
    ActorController controller;
    for (auto _ : state)
    {
        float best = -1.0f;
        for (const GameObjectPtr& candidate : candidates)
        {
            float urgency = 0.0f;
            benchmark::DoNotOptimize(controller.ChooseNeed(actor, candidate, urgency));
            best = std::max(best, urgency);
        }
        benchmark::DoNotOptimize(best);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    candidates.clear();
    actor = GameObjectPtr();
    ReleaseActorsPark();
}
BENCHMARK(RatingPassOverCandidates)->Arg(20)->Arg(100);
} // namespace
