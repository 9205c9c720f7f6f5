// The park lists' periodic update over the shipped layers: a refresh that
// reconciles and sorts the rows, then every row's values, for 2,000 visitors
// by satisfaction and 500 facilities by profit. Graphics go to a renderer
// that only counts its calls.
#include "BenchGui.h"
#include "ShippedMenuLayouts.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "panels/GuiObjectListEntry.h"
#include "support/FakeParkServices.h"
#include "tradescreens/GuiFacilityList.h"
#include "tradescreens/GuiVisitorList.h"

#include <benchmark/benchmark.h>

namespace {

GameObjectPtr ListedObject(const char* flag, uint32_t id)
{
    GameObjectPtr object(new GameObject(u"bench", u"listed"));
    object->id = id;
    object->AddVariable<bool>(flag, true);
    object->AddVariable<bool>("active", true);
    object->AddVariable<float>("satisfaction", float(id % 97) / 97.0f);
    object->AddVariable<int32_t>("income", int32_t(id % 500));
    object->AddVariable<int64_t>("incometotal", int64_t(id) * 1000);
    object->AddVariable<int64_t>("maintenancetotal", int64_t(id % 13) * 700);
    object->AddVariable<WString>("objectname", u"Object " + ToWString(id));
    GAMEOBJECTMANAGER().AddObject(object);
    return object;
}

template <typename List>
void UpdateList(benchmark::State& state, List& list, HashKey flag, const char* flagName,
                ObjectListSort sort)
{
    benchgui::BenchGui bench;
    ShippedMenuLayouts layouts;
    FakeParkServices services;
    GAMEOBJECTMANAGER().AddCategoryFlag(flag);
    const auto count = static_cast<uint32_t>(state.range(0));
    for (uint32_t id = 1; id <= count; ++id)
    {
        ListedObject(flagName, id);
    }
    // The caller deletes the list; the bench GUI's root must not delete it again.
    list.SetAutoDelete(false);
    list.SetParent(&gui::GUIMANAGER(), true, true, true, true);
    if (!list.LoadLayer(false))
    {
        state.SkipWithError("the shipped list layer did not load");
        return;
    }
    list.SetSort(sort, true);
    list.Show();
    for (auto _ : state)
    {
        // What the periodic update does, without its check that the GUI is active.
        list.Refresh();
        for (GuiObjectListEntry* row : list.GetRows())
        {
            row->UpdateEntry();
        }
    }
    state.counters["rows"] = static_cast<double>(list.GetRows().size());
    state.SetItemsProcessed(state.iterations() * count);
    list.Hide();
    GAMEOBJECTMANAGER().RemoveAllObjects();
    GAMEOBJECTMANAGER().ClearCategoryFlags();
}

void UpdateVisitorList(benchmark::State& state)
{
    auto* list = new GuiVisitorList();
    UpdateList(state, *list, VISITOR, "visitor", ObjectListSort::Satisfaction);
    delete list;
}
BENCHMARK(UpdateVisitorList)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(10);

void UpdateFacilityListByProfit(benchmark::State& state)
{
    auto* list = new GuiFacilityList();
    UpdateList(state, *list, OPEN, "open", ObjectListSort::Profit);
    delete list;
}
BENCHMARK(UpdateFacilityListByProfit)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
