/*
 * Ties the parts of the collision system together and controls their lifetime, passing most calls
 * straight to the ground mesh, shapes, kind contexts, cell layers or colliders. Loading runs in
 * dependency order: library, mesh, shapes, contexts and path store, then the layer maps, a full
 * cell refresh and finally a timer callback that sweeps the layers. Release undoes this and runs
 * both before each load and on destruction. The startup settings only affect size shapes built
 * afterwards, so they belong before the load. Place tests answer leniently when the mesh is
 * absent.
 */
#include "ai/collision/CollisionSystemImpl.h"

#include "app/events/EventCallback.h"
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/world/WaterQueries.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

// The object passes itself to the path queries twice, once as the obstacles and once as the ground
// pose. CollisionPathQueries only stores these references during construction, so it doesn't
// matter there that the object is still incomplete.
CollisionSystemImpl::CollisionSystemImpl()
    : CollisionObstacles(ground, shapes, contexts, colliders),
      CollisionPathQueries(ground, contexts, *this, layers, cellTests, *this)
{
}

// The timer callback and the global path store pointer both lead back to this object, so they must
// be withdrawn before it goes.
CollisionSystemImpl::~CollisionSystemImpl()
{
    Release();
}

// Returns true only when the library loaded and the size shapes were built. Without tiles no mesh
// is built here, and the contexts and path store are set up only if the ground has a mesh. The
// timer callback is registered last, so a failed load never leaves one behind.
bool CollisionSystemImpl::LoadPathEngine(int32_t tiles, int32_t verticesPerTileSide,
                                         int32_t cellSize)
{
    // Loading twice is allowed: whatever the earlier load set up is dropped first, including its
    // timer callback.
    Release();
    if (!ground.SetSize(tiles, verticesPerTileSide, cellSize))
    {
        return false;
    }
    // A failed load leaves empty layer tables behind, so the cell layers must stay off.
    const auto fail = [this] {
        ground.MarkFailed();
        return false;
    };
    if (!ground.LoadLibrary())
    {
        return fail();
    }
    if (tiles > 0)
    {
        ground.BuildMesh(tiles, verticesPerTileSide);
    }
    if (!shapes.BuildSizeShapes())
    {
        return fail();
    }
    // BuildLayerShapes uses the path engine without a null check. The successful size shape build
    // above has already shown that the engine exists.
    shapes.BuildLayerShapes(cellSize);
    ground.BuildCellPositions();
    if (ground.Mesh())
    {
        contexts.Build();
        // The store keeps a reference to this mesh, so Release has to drop it before the ground
        // lets the mesh go.
        pathStore = std::make_unique<CollisionPathStore>(*ground.Mesh());
        GameObject::SetPathStore(pathStore.get());
    }
    layers.Allocate();
    LoadFrontierMap();
    LoadRocksideMap();
    LoadWatersideMap();
    LoadWaysideMap();
    LoadWaterMap();
    LoadMudMap();
    LoadLawnMap();
    // Runs once all seven maps are loaded, so the refresh sees the complete set of layers.
    layers.RefreshAllCells();
    EVENTSYSTEM().AddCallback(kTimerCallbackName,
                              std::make_unique<MethodEventCallback<CollisionSystemImpl>>(
                                  this, &CollisionSystemImpl::Update),
                              evtTimer, 0, 0, 1, 2);
    return true;
}

// Can run on a system that was never loaded or is already released, as the first load and the
// destructor may do. The ground goes last because freeing the shapes still needs its mesh to drop
// their preprocess data.
void CollisionSystemImpl::Release()
{
    // The event system may already be gone, for instance at shutdown, and it must not be reached
    // through its accessor then.
    if (Singleton<EventSystem>::Exists())
    {
        EVENTSYSTEM().RemoveCallback(evtTimer, kTimerCallbackName);
    }
    shapes.Release();
    ReleaseObjectAgents();
    layers.Release();
    contexts.Release();
    // The global pointer is cleared only if it still names this store, so a store installed by
    // someone else stays in place.
    if (pathStore && GameObject::GetPathStore() == pathStore.get())
    {
        GameObject::SetPathStore(nullptr);
    }
    pathStore.reset();
    ground.Release();
}

bool CollisionSystemImpl::Update(const EventData&)
{
    layers.SweepTick();
    return false;
}

// An estimate from fixed weights, not a measurement. Each table slot counts as 4, so 50 size
// shapes add 400 through their radius and shape tables together. The sum is capped at the largest
// int32_t so that the cast cannot turn it negative.
int32_t CollisionSystemImpl::GetMemoryUsage() const
{
    const size_t slots = ground.CellPositionSlots() + shapes.GetShapeRadii().size() +
                         shapes.GetSizeShapes().size() + contexts.TableSlots() +
                         layers.TableSlots();
    const size_t bytes = 456 + 12 * ground.PlacedCellPositions() + 4 * slots + layers.BitCount();
    return static_cast<int32_t>(std::min<size_t>(bytes, std::numeric_limits<int32_t>::max()));
}

void CollisionSystemImpl::RefreshAllCells()
{
    layers.RefreshAllCells();
}

bool CollisionSystemImpl::BuildSizeShapes()
{
    return shapes.BuildSizeShapes();
}

iShape* CollisionSystemImpl::ShapeForRadius(float& radius)
{
    return shapes.ShapeForRadius(radius);
}

iShape* CollisionSystemImpl::NewSizeShape(float radius)
{
    return shapes.NewSizeShape(radius);
}

const cPosition& CollisionSystemImpl::GetCellPosition(int32_t cell) const
{
    return ground.GetCellPosition(cell);
}

void CollisionSystemImpl::SetDefaultMaxBaseHeight(std::string_view kind)
{
    contexts.SetDefaultMaxBaseHeight(kind);
}

void CollisionSystemImpl::SetDefaultMinTopHeight(std::string_view kind)
{
    contexts.SetDefaultMinTopHeight(kind);
}

void CollisionSystemImpl::SetSizeShapeRange(int32_t count, float minRadius, float maxRadius)
{
    shapes.SetSizeShapeRange(count, minRadius, maxRadius);
}

void CollisionSystemImpl::ApplyStartupSettings()
{
    // Gives radii 10, 20 and so on up to 500, one for each step of ten that the octagon outline
    // can tell apart. The values take effect at the next BuildSizeShapes.
    SetSizeShapeRange(50, 10.0f, 500.0f);
    GetQueryCallBack().frequency = 5;
    GetQueryCallBack().budget = 10;
    for (const char* kind : {"animal", "wanimal", "visitor", "wvisitor", "staff"})
    {
        SetDefaultMaxBaseHeight(kind);
        SetDefaultMinTopHeight(kind);
    }
}

// This and the six loaders below differ only in the layer they name. LoadPathEngine calls them
// after the layer tables are allocated, and each can also be called alone to reload one map.
void CollisionSystemImpl::LoadFrontierMap()
{
    layers.LoadLayerMap(kFrontier);
}

void CollisionSystemImpl::LoadRocksideMap()
{
    layers.LoadLayerMap(kRockside);
}

void CollisionSystemImpl::LoadWatersideMap()
{
    layers.LoadLayerMap(kWaterside);
}

void CollisionSystemImpl::LoadWaysideMap()
{
    layers.LoadLayerMap(kWayside);
}

void CollisionSystemImpl::LoadWaterMap()
{
    layers.LoadLayerMap(kWater);
}

void CollisionSystemImpl::LoadMudMap()
{
    layers.LoadLayerMap(kMud);
}

void CollisionSystemImpl::LoadLawnMap()
{
    layers.LoadLayerMap(kLawn);
}

// Frontier, rockside, waterside and wayside are edge layers and share one refresh routine,
// selected by the layer constant. Water, mud and lawn each have their own.
void CollisionSystemImpl::RefreshFrontierCell(int32_t cell)
{
    layers.RefreshEdgeLayer(kFrontier, cell);
}

void CollisionSystemImpl::RefreshRocksideCell(int32_t cell)
{
    layers.RefreshEdgeLayer(kRockside, cell);
}

void CollisionSystemImpl::RefreshWatersideCell(int32_t cell)
{
    layers.RefreshEdgeLayer(kWaterside, cell);
}

void CollisionSystemImpl::RefreshWaysideCell(int32_t cell)
{
    layers.RefreshEdgeLayer(kWayside, cell);
}

void CollisionSystemImpl::RefreshWaterCell(int32_t cell)
{
    layers.RefreshWaterCell(cell);
}

void CollisionSystemImpl::RefreshMudCell(int32_t cell)
{
    layers.RefreshMudCell(cell);
}

void CollisionSystemImpl::RefreshLawnCell(int32_t cell)
{
    layers.RefreshLawnCell(cell);
}

void CollisionSystemImpl::RefreshEditedCells(int32_t editKind, const std::set<int32_t>& cells)
{
    layers.RefreshEditedCells(editKind, cells);
}

bool CollisionSystemImpl::HasLayerAt(int32_t cell, int32_t layer) const
{
    return layers.HasLayerAt(cell, layer);
}

float CollisionSystemImpl::GetLayerValue(int32_t cell, int32_t layer) const
{
    return layers.GetLayerValue(cell, layer);
}

iAgent* CollisionSystemImpl::GetLayerAgent(int32_t cell, int32_t layer) const
{
    return layers.GetLayerAgent(cell, layer);
}

GameObjectPtr CollisionSystemImpl::GetLayerMap(int32_t layer) const
{
    return layers.GetLayerMap(layer);
}

iContext* CollisionSystemImpl::GetKindContext(std::string_view kind, bool full)
{
    return contexts.GetKindContext(kind, full);
}

iContext* CollisionSystemImpl::GetQueryContext(std::string_view kind, GameObjectPtr object,
                                               bool own)
{
    return contexts.GetQueryContext(kind, std::move(object), own);
}

void CollisionSystemImpl::ApplyQueryRegion(iContext* context, const cPosition& position)
{
    contexts.ApplyQueryRegion(context, position);
}

iShape* CollisionSystemImpl::CreateObstacleShape(GameObjectPtr object)
{
    return shapes.CreateObstacleShape(std::move(object));
}

void CollisionSystemImpl::AddToKindContexts(iAgent* agent, bool full, GameObjectPtr object)
{
    contexts.AddToKindContexts(agent, full, std::move(object));
}

void CollisionSystemImpl::RemoveFromKindContexts(iAgent* agent, bool full, GameObjectPtr object)
{
    contexts.RemoveFromKindContexts(agent, full, std::move(object));
}

void CollisionSystemImpl::InitColliders(GameObjectPtr object)
{
    colliders.InitColliders(std::move(object));
}

void CollisionSystemImpl::ReleaseColliders(GameObjectPtr object)
{
    colliders.ReleaseColliders(std::move(object));
}

bool CollisionSystemImpl::AreLinkedColliders(GameObjectPtr a, GameObjectPtr b)
{
    return colliders.AreLinkedColliders(std::move(a), std::move(b));
}

void CollisionSystemImpl::LinkColliders(GameObjectPtr a, GameObjectPtr b)
{
    colliders.LinkColliders(std::move(a), std::move(b));
}

void CollisionSystemImpl::UnlinkColliders(GameObjectPtr a, GameObjectPtr b)
{
    colliders.UnlinkColliders(std::move(a), std::move(b));
}

cPosition CollisionSystemImpl::PositionForPoint(int32_t x, int32_t y)
{
    return ground.PositionForPoint(x, y);
}

// Cell -1 marks a position that is off the ground. Without a mesh there is nothing further to
// check, so any other cell passes.
bool CollisionSystemImpl::IsPathPositionValid(const cPosition& position) const
{
    if (position.cell == -1)
    {
        return false;
    }
    const iMesh* mesh = ground.Mesh();
    return !mesh || mesh->isValidPosition(position);
}

// An invalid position is never free. Past that check the test is lenient: if the context, mesh or
// shape is missing, nothing can collide and the place counts as free.
bool CollisionSystemImpl::IsPlaceFree(std::string_view kind, const cPosition& position, bool full)
{
    if (!IsPathPositionValid(position))
    {
        return false;
    }
    iContext* context = contexts.GetKindContext(kind, full);
    const iMesh* mesh = ground.Mesh();
    // Radius 0 lies below every built octagon, so the lookup falls back to the smallest one. The
    // test therefore asks whether the smallest size fits, not whether a particular object does.
    float radius = 0.0f;
    iShape* shape = shapes.ShapeForRadius(radius);
    return !context || !mesh || !shape || !mesh->testPointCollision(shape, context, position);
}

// Looks only at the water depth under the object's x and y; its height plays no part. A null
// object or absent water queries count as dry.
bool CollisionSystemImpl::IsInWater(GameObjectPtr object) const
{
    if (!object)
    {
        return false;
    }
    const WaterQueries* water = PARKSERVICES().water;
    const NiPoint3 place = object->GetVariable<NiPoint3>(TRANSLATION);
    return water && water->GetWaterDepth(place.x, place.y) > 0.0f;
}

cPosition CollisionSystemImpl::PositionForPointF(float x, float y)
{
    return ground.PositionForPointF(x, y);
}

cPosition CollisionSystemImpl::PositionAtDistance(const cPosition& start, float heading,
                                                  float distance)
{
    return ground.PositionAtDistance(start, heading, distance);
}

float CollisionSystemImpl::GetHeadingAlongPath(const GameObjectPtr& object)
{
    // The qualified name selects the inherited version, which takes a reference and so cannot
    // accept null. A null object gets heading 0 here instead.
    return object ? CollisionPathQueries::GetHeadingAlongPath(*object) : 0.0f;
}

GameObjectPtr CollisionSystemImpl::QueryByKind(int32_t layer, int32_t cell)
{
    return layers.QueryByKind(layer, cell);
}
