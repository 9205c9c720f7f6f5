// Path searches and object scans on a 33 x 33 vertex park of 200-unit cells with one object on
// every vertex. FindPath runs with the start-up search budget (10 checks every 5 steps) across
// a field of walls; the full object scan visits the 31 x 31 cells around a scanner, the
// one-step scan the 31 cells that enter its square.
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/controllers/ObjectScanController.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventSystem.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include "BenchDataRoot.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kScanTiles = 4;
constexpr int32_t kScanVerticesPerTile = 9;
constexpr int32_t kScanCellSize = 200;
constexpr int32_t kSide = kScanTiles * (kScanVerticesPerTile - 1) + 1;
constexpr uint32_t kGridIdBase = 1000;

// A data root with the terrain settings only.
bool UseScanRecords()
{
    return UseBenchDataRoot({{"datatypes.ini", "defaultterrainheight = float\n"},
                             {"terrain.ini", "defaultterrainheight = 0\n"}});
}

bool LoadPark()
{
    TerrainImpl& terrain = TERRAIN();
    terrain.SetWaterUnavailable(false);
    if (!UseScanRecords() ||
        !terrain.Initialize(kScanTiles, kScanVerticesPerTile, kScanCellSize, 1) ||
        !CELLPARTITIONSYSTEM().Initialize({}))
    {
        return false;
    }
    CollisionSystemImpl& system = COLLISIONSYSTEM();
    system.SetSizeShapeRange(50, 10.0f, 500.0f);
    system.GetQueryCallBack().frequency = 5;
    system.GetQueryCallBack().budget = 10;
    return system.LoadPathEngine(kScanTiles, kScanVerticesPerTile, kScanCellSize);
}

void ReleaseScanPark()
{
    GAMEOBJECTMANAGER().RemoveAllObjects();
    Singleton<CollisionSystemImpl>::Destroy();
    Singleton<CCellPartitionSystemImpl>::Destroy();
    Singleton<EventSystem>::Destroy();
    Singleton<TerrainImpl>::Destroy();
}

// Loads the park for a benchmark, or marks the benchmark skipped and cleans up.
bool StartPark(benchmark::State& state)
{
    if (LoadPark())
    {
        return true;
    }
    state.SkipWithError("collision system could not be loaded");
    ReleaseScanPark();
    return false;
}

// A registered object at (x, y) with the variables the collision system and the scans read.
GameObjectPtr MakeObject(uint32_t id, float x, float y, float halfX, float halfY)
{
    GameObjectPtr object = NewGameObject(u"plain", u"bench");
    object->id = id;
    object->AddVariable<NiPoint3>("translation", NiPoint3(x, y, 0.0f));
    object->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 0.0f));
    object->AddVariable<NiPoint3>("dimension", NiPoint3(halfX, halfY, 50.0f));
    object->AddVariable<cPosition>("position", COLLISIONSYSTEM().PositionForPointF(x, y));
    object->AddVariable<float>("fineposx", 0.0f);
    object->AddVariable<float>("fineposy", 0.0f);
    object->AddVariable<GameInt>("cell", -1);
    GAMEOBJECTMANAGER().AddObject(object);
    return object;
}

// An object of the collision kind "visitor" (actor) or a ground-fixed wall that blocks it.
GameObjectPtr MakeCollisionObject(uint32_t id, float x, float y, float halfX, float halfY,
                                  bool actor)
{
    GameObjectPtr object = MakeObject(id, x, y, halfX, halfY);
    object->AddVariable<bool>(actor ? "actor" : "groundfixed", true);
    object->AddVariable<bool>("obstacle", !actor);
    object->AddVariable<String>("collisiontype", String(actor ? "visitor" : "standard"));
    object->AddVariable<STDvector<String>>("collisioncontextadd", {String("visitor")});
    object->AddVariable<STDvector<uint32_t>>("colliderlist", {});
    COLLISIONSYSTEM().AddObject(object);
    return object;
}

void FindPathBudget10(benchmark::State& state)
{
    if (!StartPark(state))
    {
        return;
    }
    // Staggered walls across the park between the walker and its target.
    uint32_t id = 1;
    for (int32_t column = 2; column < kSide - 2; column += 3)
    {
        for (int32_t row = 1 + column % 2; row < kSide - 1; row += 4)
        {
            MakeCollisionObject(id++, float(column * kScanCellSize), float(row * kScanCellSize),
                                40.0f, 220.0f, false);
        }
    }
    CollisionSystemImpl& system = COLLISIONSYSTEM();
    GameObjectPtr walker = MakeCollisionObject(id, 150.5f, 3300.5f, 20.0f, 20.0f, true);
    const cPosition target = system.PositionForPoint(6250, 3100);
    int64_t found = 0;
    for (auto _ : state)
    {
        if (iPath* path = system.FindPath(walker, "visitor", false, target))
        {
            ++found;
            path->destroy();
        }
    }
    state.counters["found"] = benchmark::Counter(double(found), benchmark::Counter::kAvgIterations);
    walker.Release();
    ReleaseScanPark();
}

// One object per vertex and a scanner in the middle.
GameObjectPtr FillPark()
{
    for (int32_t cell = 0; cell < kSide * kSide; ++cell)
    {
        CELLPARTITIONSYSTEM().AddObject(
            MakeObject(kGridIdBase + uint32_t(cell), float(cell % kSide * kScanCellSize),
                       float(cell / kSide * kScanCellSize), 10.0f, 10.0f));
    }
    GameObjectPtr scanner =
        MakeObject(1, 16.0f * kScanCellSize, 16.0f * kScanCellSize, 10.0f, 10.0f);
    scanner->AddVariable<GameInt>("objectscancenter", -1);
    scanner->AddVariable<bool>("colliding", false);
    scanner->AddVariable<STDvector<uint32_t>>("newinteractorlist", {});
    scanner->AddVariable<STDvector<GameInt>>("newcelllist", {});
    CELLPARTITIONSYSTEM().AddObject(scanner);
    return scanner;
}

void FullObjectScan(benchmark::State& state)
{
    if (!StartPark(state))
    {
        return;
    }
    GameObjectPtr scanner = FillPark();
    ObjectScanController scan;
    for (auto _ : state)
    {
        ObjectScanController::ResetScanCenter(scanner);
        scanner->GetVariable<STDvector<uint32_t>>(NEWINTERACTORLIST).clear();
        scan.Update(scanner);
    }
    state.SetItemsProcessed(state.iterations() * 31 * 31);
    scanner.Release();
    ReleaseScanPark();
}

void OneStepObjectScan(benchmark::State& state)
{
    if (!StartPark(state))
    {
        return;
    }
    GameObjectPtr scanner = FillPark();
    ObjectScanController scan;
    scan.Update(scanner);
    float x = 16.0f * kScanCellSize;
    for (auto _ : state)
    {
        x = x == 16.0f * kScanCellSize ? 17.0f * kScanCellSize : 16.0f * kScanCellSize;
        CELLPARTITIONSYSTEM().MoveObject(NiPoint3(x, 16.0f * kScanCellSize, 0.0f), scanner);
        scanner->GetVariable<STDvector<uint32_t>>(NEWINTERACTORLIST).clear();
        scan.Update(scanner);
    }
    state.SetItemsProcessed(state.iterations() * 31);
    scanner.Release();
    ReleaseScanPark();
}

} // namespace

BENCHMARK(FindPathBudget10);
BENCHMARK(FullObjectScan);
BENCHMARK(OneStepObjectScan);
