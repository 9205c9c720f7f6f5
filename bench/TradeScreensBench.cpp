// The shipped inventory screen rebuilding its grid for an avatar with 500
// items, as every refresh of the economy's inventory does. Graphics go to a
// renderer that only counts its calls.
#include "BenchDataRoot.h"
#include "BenchGui.h"
#include "ShippedMenuLayouts.h"
#include "objects/GameObjectManager.h"
#include "support/FakeParkServices.h"
#include "tradescreens/GuiInventory.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kInventoryItems = 500;

void RebuildInventoryOf500Items(benchmark::State& state)
{
    if (!UseBenchDataRoot(
            {{"datatypes.ini", "price = long\n"}, {"tools/hammer.ini", "price = 100\n"}}))
    {
        state.SkipWithError("no data root");
        return;
    }
    benchgui::BenchGui bench;
    ShippedMenuLayouts layouts;
    FakeParkServices services;
    const GameObjectPtr avatar = GAMEOBJECTMANAGER().RegisterObject(u"tools", u"hammer", 0);
    services.users.avatar = avatar;
    for (int i = 0; i < kInventoryItems; ++i)
    {
        services.inventory.items[avatar->id].push_back(
            GAMEOBJECTMANAGER().RegisterObject(u"tools", u"hammer", 0)->id);
    }
    auto* screen = new GuiInventory();
    screen->SetParent(&gui::GUIMANAGER(), true, true, true, true);
    if (!screen->LoadLayer(false))
    {
        state.SkipWithError("the shipped inventory layer did not load");
        return;
    }
    screen->SetMode(0);
    for (auto _ : state)
    {
        screen->Refresh();
    }
    state.counters["buttons"] = static_cast<double>(screen->GetButtons().size());
    state.SetItemsProcessed(state.iterations() * kInventoryItems);
    GAMEOBJECTMANAGER().RemoveAllObjects();
}
BENCHMARK(RebuildInventoryOf500Items)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
