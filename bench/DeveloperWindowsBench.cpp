// The developer windows over a large park: the folder browser's and the
// object browser's rebuild at 10,000 and 50,000 objects in 40 folders, and
// the object editor's reload of an object of 500 variables (rows filled from
// the object, then the table rebuilt from pooled widgets). Graphics go to a
// renderer that only counts its calls.
#include "BenchGui.h"
#include "core/StringConvert.h"
#include "devtools/BrowserFolder.h"
#include "devtools/BrowserObject.h"
#include "devtools/EditObject.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"

#include <benchmark/benchmark.h>

namespace {

// Each benchmark fills the object manager, creates and shows a window, and then times only the
// refresh calls inside the state loop. A BenchGui is built before any window is touched and lives
// until the benchmark returns. The manager is reached through a global accessor, so each benchmark
// empties it at the end; the next one adds objects from id 1 again.
void AddParkObjects(uint32_t count)
{
    for (uint32_t id = 1; id <= count; ++id)
    {
        // Names repeat every 600 ids: ids 1 and 601 both become record1 in folder1, so only the id
        // tells them apart. At 10,000 objects each folder holds 250.
        GameObjectPtr object(
            new GameObject(u"record" + ToWString(id % 300), u"folder" + ToWString(id % 40)));
        object->id = id;
        object->AddVariable<bool>("active", true);
        GAMEOBJECTMANAGER().AddObject(object);
    }
}

void RebuildFolderBrowser(benchmark::State& state)
{
    benchgui::BenchGui bench;
    AddParkObjects(static_cast<uint32_t>(state.range(0)));
    gui::BrowserFolder& folders = gui::GUIBROWSERFOLDER();
    folders.Create();
    folders.Show();
    for (auto _ : state)
    {
        folders.RefreshFolderList();
    }
    state.counters["rows"] = static_cast<double>(folders.GetRows().size());
    // Counts objects, not rows, so the reported rate is park objects handled per second of
    // refreshing.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    GAMEOBJECTMANAGER().RemoveAllObjects();
}
BENCHMARK(RebuildFolderBrowser)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void RebuildObjectBrowser(benchmark::State& state)
{
    benchgui::BenchGui bench;
    AddParkObjects(static_cast<uint32_t>(state.range(0)));
    // The folder browser is created but not shown here, and the loop refreshes the object list
    // alone.
    gui::GUIBROWSERFOLDER().Create();
    gui::BrowserObject& objects = gui::GUIBROWSEROBJECT();
    objects.Create();
    objects.Show();
    for (auto _ : state)
    {
        objects.RefreshList();
    }
    state.counters["rows"] = static_cast<double>(objects.GetRows().size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    GAMEOBJECTMANAGER().RemoveAllObjects();
}
BENCHMARK(RebuildObjectBrowser)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void ReloadObjectEditor(benchmark::State& state)
{
    benchgui::BenchGui bench;
    GameObjectPtr object(new GameObject(u"lion", u"animals"));
    object->id = 1;
    for (int i = 0; i < 500; ++i)
    {
        const String name = "variable" + ToString(i);
        // The five types take turns, giving 100 variables of each. For example, i = 7 leaves 2, so
        // variable7 is the point (1, 2, 7).
        switch (i % 5)
        {
        case 0:
            object->AddVariable<int32_t>(name, i);
            break;
        case 1:
            object->AddVariable<float>(name, float(i) / 3.0f);
            break;
        case 2:
            object->AddVariable<NiPoint3>(name, NiPoint3(1.0f, 2.0f, float(i)));
            break;
        case 3:
            object->AddVariable<String>(name, "text" + ToString(i));
            break;
        default:
            object->AddVariable<STDvector<int32_t>>(name, {i, i + 1, i + 2});
            break;
        }
    }
    GAMEOBJECTMANAGER().AddObject(object);
    gui::EditObject& editor = gui::GUIEDITOBJECT();
    editor.Create();
    editor.Show();
    // The editor is given the id, so the object must already be in the manager under id 1.
    editor.SetObjectById(1);
    for (auto _ : state)
    {
        editor.LoadRows(*object);
        editor.RebuildTable();
    }
    state.counters["rows"] = static_cast<double>(editor.GetFields().size());
    GAMEOBJECTMANAGER().RemoveAllObjects();
}
BENCHMARK(ReloadObjectEditor)->Unit(benchmark::kMillisecond);

} // namespace
