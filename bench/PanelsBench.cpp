// The need status panel's decision of one timer tick outdoors, with 200
// shamans in the park: the avatar serves nobody, so the panel goes through
// every shaman and its patient before it finds none healing (the worst case),
// or finds the last one healing.
#include "actors/actor/ParkActorActions.h"
#include "ai/codes/NeedCodes.h"
#include "objects/GameObjectManager.h"
#include "panels/status/GuiNeedStatus.h"
#include "park/ParkServices.h"
#include "park/online/LocationStatesLink.h"

#include <benchmark/benchmark.h>

namespace {

class OutdoorState final : public LocationStatesLink
{
public:
    bool FindPortalId(const WString&, const String&, uint32_t&) const override { return false; }
    bool GetCurrentLocation(WString& location) const override
    {
        location = u"bench";
        return true;
    }
    String GetCurrentStateName() const override { return "outdoor"; }
    bool NamesLocationState(const String&) const override { return true; }
    bool GetStateLocation(const String&, WString&) const override { return false; }
};

void NeedStatusTickWithShamans(benchmark::State& state)
{
    NeedCodes::Build();
    ParkActorActions actors;
    OutdoorState outdoor;
    PARKSERVICES().actors = &actors;
    PARKSERVICES().locationStates = &outdoor;
    const bool lastHeals = state.range(0) != 0;
    for (int i = 0; i < 200; ++i)
    {
        GameObjectPtr patient = GAMEOBJECTMANAGER().RegisterObject(u"animals", u"zebra", 0);
        GameObjectPtr shaman = GAMEOBJECTMANAGER().RegisterObject(u"npc", u"shaman", 0);
        shaman->AddVariable<uint32_t>("interactorid", patient->id);
        shaman->AddVariable<AnimCode>("animation", AnimCode(lastHeals && i == 199 ? 302 : 1));
    }
    // Not loaded: the panel decides, but shows nothing.
    GuiNeedStatus panel;
    for (auto _ : state)
    {
        panel.UpdateTarget();
        benchmark::ClobberMemory();
    }
    PARKSERVICES() = ParkServices();
    GAMEOBJECTMANAGER().RemoveAllObjects();
    NeedCodes::Release();
}

BENCHMARK(NeedStatusTickWithShamans)->Arg(0)->Arg(1);

} // namespace
