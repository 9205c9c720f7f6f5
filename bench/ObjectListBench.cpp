// The park lists' periodic update over the shipped layers: a refresh that
// reconciles and sorts the rows, then every row's values, for 2,000 visitors
// by satisfaction, 500 facilities by profit, and 100 and 1,000 staff by each
// of the staff list's keys. Graphics go to a renderer that only counts its
// calls.
#include "BenchGui.h"
#include "ShippedMenuLayouts.h"
#include "ai/codes/NeedCodes.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/NeedCode.h"
#include "panels/objectlist/GuiObjectListEntry.h"
#include "support/FakeParkServices.h"
#include "tradescreens/parklists/GuiFacilityList.h"
#include "tradescreens/parklists/GuiStaffList.h"
#include "tradescreens/parklists/GuiVisitorList.h"

#include <benchmark/benchmark.h>

#include <memory>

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
    object->AddVariable<int32_t>("salary", int32_t(id * 7919 % 1000));
    object->AddVariable<String>("kind", id % 3 == 0 ? String("gardener") : String("mechanic"));
    object->AddVariable<STDvector<float>>("skillprogresslist",
                                          STDvector<float>{1.0f, float(id % 10) / 10.0f});
    if (NeedCodes::NeedKey.size() > size_t(NEED_WORK))
    {
        object->AddVariable<float>(MakeNeedName(NEED_WORK), float(id % 89) / 89.0f);
    }
    GAMEOBJECTMANAGER().AddObject(object);
    return object;
}

// The list is made and deleted while the bench's GUI lives: the GUI owns its widgets.
template <typename List>
void UpdateList(benchmark::State& state, HashKey flag, const char* flagName, ObjectListSort sort)
{
    if (!benchgui::RestoreKeywordHandles())
    {
        state.SkipWithError("the keyword handles name other keys");
        return;
    }
    benchgui::BenchGui bench;
    auto owned = std::make_unique<List>();
    List& list = *owned;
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
    list.SetParent(bench.manager.get(), true, true, true, true);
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
    // A list that listed nothing measured nothing: no figure then.
    if (list.GetRows().empty())
    {
        state.SkipWithError("the list listed no rows");
    }
    state.counters["rows"] = static_cast<double>(list.GetRows().size());
    state.SetItemsProcessed(state.iterations() * count);
    list.Hide();
    GAMEOBJECTMANAGER().RemoveAllObjects();
    GAMEOBJECTMANAGER().ClearCategoryFlags();
}

void UpdateVisitorList(benchmark::State& state)
{
    UpdateList<GuiVisitorList>(state, VISITOR, "visitor", ObjectListSort::Satisfaction);
}
BENCHMARK(UpdateVisitorList)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(10);

void UpdateFacilityListByProfit(benchmark::State& state)
{
    UpdateList<GuiFacilityList>(state, OPEN, "open", ObjectListSort::Profit);
}
BENCHMARK(UpdateFacilityListByProfit)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(10);

// The staff list, by the key given as the second argument: its rows read the need "work".
void UpdateStaffList(benchmark::State& state)
{
    // The need keys go into the cache after the keywords.
    benchgui::RestoreKeywordHandles();
    NeedCodes::Build();
    const ObjectListSort sorts[] = {ObjectListSort::Name, ObjectListSort::WorkSatisfaction,
                                    ObjectListSort::Salary, ObjectListSort::Attractiveness};
    UpdateList<GuiStaffList>(state, STAFF, "staff", sorts[state.range(1)]);
    NeedCodes::Release();
}
BENCHMARK(UpdateStaffList)
    ->ArgsProduct({{100, 1000}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace
