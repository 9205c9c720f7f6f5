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

CollisionSystemImpl::CollisionSystemImpl() = default;

CollisionSystemImpl::~CollisionSystemImpl()
{
    Release();
}

bool CollisionSystemImpl::LoadPathEngine(int32_t tiles, int32_t verticesPerTileSide,
                                         int32_t cellSize)
{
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
    shapes.BuildLayerShapes(cellSize);
    ground.BuildCellPositions();
    if (ground.Mesh())
    {
        contexts.Build();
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
    layers.RefreshAllCells();
    EVENTSYSTEM().AddCallback(kTimerCallbackName,
                              std::make_unique<MethodEventCallback<CollisionSystemImpl>>(
                                  this, &CollisionSystemImpl::Update),
                              evtTimer, 0, 0, 1, 2);
    return true;
}

void CollisionSystemImpl::Release()
{
    if (Singleton<EventSystem>::Exists())
    {
        EVENTSYSTEM().RemoveCallback(evtTimer, kTimerCallbackName);
    }
    shapes.Release();
    obstacles.ReleaseObjectAgents();
    layers.Release();
    contexts.Release();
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
    SetSizeShapeRange(50, 10.0f, 500.0f);
    GetQueryCallBack().frequency = 5;
    GetQueryCallBack().budget = 10;
    for (const char* kind : {"animal", "wanimal", "visitor", "wvisitor", "staff"})
    {
        SetDefaultMaxBaseHeight(kind);
        SetDefaultMinTopHeight(kind);
    }
}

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

bool CollisionSystemImpl::AddObject(GameObjectPtr object)
{
    return obstacles.AddObject(std::move(object));
}

bool CollisionSystemImpl::RemoveObject(uint32_t id)
{
    return obstacles.RemoveObject(id);
}

GameObjectPtr CollisionSystemImpl::SetObstacleRotation(GameObjectPtr object, float heading)
{
    return obstacles.SetObstacleRotation(std::move(object), heading);
}

bool CollisionSystemImpl::PlaceObjectAt(GameObjectPtr object, float x, float y, float z)
{
    return obstacles.PlaceObjectAt(std::move(object), x, y, z);
}

bool CollisionSystemImpl::PlaceObjectAtXY(GameObjectPtr object, float x, float y)
{
    return obstacles.PlaceObjectAtXY(std::move(object), x, y);
}

bool CollisionSystemImpl::UpdateObjectCell(GameObjectPtr object, const cPosition& position,
                                           float fineX, float fineY)
{
    return obstacles.UpdateObjectCell(std::move(object), position, fineX, fineY);
}

bool CollisionSystemImpl::TestAgentCollision(std::string_view kind, GameObjectPtr object, bool full)
{
    return obstacles.TestAgentCollision(kind, std::move(object), full);
}

bool CollisionSystemImpl::TestAgentCollisionAt(std::string_view kind, GameObjectPtr object,
                                               const cPosition& position, bool full)
{
    return obstacles.TestAgentCollisionAt(kind, std::move(object), position, full);
}

bool CollisionSystemImpl::TestAgentCollisionTo(std::string_view kind, GameObjectPtr object,
                                               const cPosition& target, bool full)
{
    return obstacles.TestAgentCollisionTo(kind, std::move(object), target, full);
}

bool CollisionSystemImpl::AgentsOverlap(GameObjectPtr a, GameObjectPtr b)
{
    return obstacles.AgentsOverlap(std::move(a), std::move(b));
}

bool CollisionSystemImpl::AgentOverlapsShapeAt(GameObjectPtr object, const cPosition& position,
                                               iShape* shape)
{
    return obstacles.AgentOverlapsShapeAt(std::move(object), position, shape);
}

GameObjectPtr CollisionSystemImpl::FirstColliderTowards(std::string_view kind, GameObjectPtr object,
                                                        const cPosition& target, float size,
                                                        bool full)
{
    return obstacles.FirstColliderTowards(kind, std::move(object), target, size, full);
}

GameObjectPtr CollisionSystemImpl::FirstColliderBetween(std::string_view kind, GameObjectPtr object,
                                                        const cPosition& start,
                                                        const cPosition& target, float size,
                                                        bool full)
{
    return obstacles.FirstColliderBetween(kind, std::move(object), start, target, size, full);
}

bool CollisionSystemImpl::CollectCollidingObjects(std::string_view kind, GameObjectPtr object,
                                                  std::set<int32_t>& ids, bool full)
{
    return obstacles.CollectCollidingObjects(kind, std::move(object), ids, full);
}

bool CollisionSystemImpl::CollectOverlappingObjects(GameObjectPtr object, std::set<int32_t>& ids,
                                                    bool selector, bool exact)
{
    return obstacles.CollectOverlappingObjects(std::move(object), ids, selector, exact);
}

bool CollisionSystemImpl::CollectShapeCollidersAt(GameObjectPtr object, const NiPoint3& point,
                                                  std::set<int32_t>& ids, bool selector, bool flag)
{
    return obstacles.CollectShapeCollidersAt(std::move(object), point, ids, selector, flag);
}

bool CollisionSystemImpl::CollectInShape(float radius, iShape* shape, const NiPoint3& point,
                                         std::set<int32_t>& ids)
{
    return obstacles.CollectInShape(radius, shape, point, ids);
}

bool CollisionSystemImpl::IsNearestCollider(GameObjectPtr object, const NiPoint3& point,
                                            bool selector, bool flag)
{
    return obstacles.IsNearestCollider(std::move(object), point, selector, flag);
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

void CollisionSystemImpl::MoveToFixedSets(GameObjectPtr object)
{
    obstacles.MoveToFixedSets(std::move(object));
}

void CollisionSystemImpl::MoveToFullContexts(GameObjectPtr object)
{
    obstacles.MoveToFullContexts(std::move(object));
}

void CollisionSystemImpl::FixToGround(GameObjectPtr object)
{
    obstacles.FixToGround(std::move(object));
}

void CollisionSystemImpl::ReleaseFromGround(GameObjectPtr object)
{
    obstacles.ReleaseFromGround(std::move(object));
}

bool CollisionSystemImpl::RemoveObjectAgents(GameObjectPtr object)
{
    return obstacles.RemoveObjectAgents(std::move(object));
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

bool CollisionSystemImpl::IsPathPositionValid(const cPosition& position) const
{
    if (position.cell == -1)
    {
        return false;
    }
    const iMesh* mesh = ground.Mesh();
    return !mesh || mesh->isValidPosition(position);
}

bool CollisionSystemImpl::IsPlaceFree(std::string_view kind, const cPosition& position, bool full)
{
    if (!IsPathPositionValid(position))
    {
        return false;
    }
    iContext* context = contexts.GetKindContext(kind, full);
    const iMesh* mesh = ground.Mesh();
    float radius = 0.0f;
    iShape* shape = shapes.ShapeForRadius(radius);
    return !context || !mesh || !shape || !mesh->testPointCollision(shape, context, position);
}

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

bool CollisionSystemImpl::GetInteractionPoint(GameObjectPtr actor, GameObjectPtr object,
                                              int32_t side, int32_t slot, int32_t atEdge,
                                              cPosition& position, float& heading)
{
    return queries.GetInteractionPoint(std::move(actor), std::move(object), side, slot, atEdge,
                                       position, heading);
}

iPath* CollisionSystemImpl::FindPath(GameObjectPtr object, std::string_view kind, bool own,
                                     const cPosition& target)
{
    return queries.FindPath(std::move(object), kind, own, target);
}

bool CollisionSystemImpl::MeasurePathTo(GameObjectPtr object, std::string_view kind,
                                        const cPosition& target, float& length)
{
    return queries.MeasurePathTo(std::move(object), kind, target, length);
}

iPath* CollisionSystemImpl::FindPathAway(GameObjectPtr object, std::string_view kind, bool own,
                                         const cPosition& awayFrom, float distance)
{
    return queries.FindPathAway(std::move(object), kind, own, awayFrom, distance);
}

bool CollisionSystemImpl::FindFreePosition(GameObjectPtr object, std::string_view kind, bool full,
                                           cPosition& position, float radius)
{
    return queries.FindFreePosition(std::move(object), kind, full, position, radius);
}

void CollisionSystemImpl::CurvePath(GameObjectPtr object, std::string_view kind, bool own,
                                    bool useRotation, bool useTargetDirection,
                                    int32_t sectionLength, float turnRatio1, float turnRatio2)
{
    queries.CurvePath(std::move(object), kind, own, useRotation, useTargetDirection, sectionLength,
                      turnRatio1, turnRatio2);
}

cPosition CollisionSystemImpl::GetPathEnd(iPath* path, bool& found)
{
    return queries.GetPathEnd(path, found);
}

float CollisionSystemImpl::GetPathEndHeading(iPath* path, bool& found)
{
    return queries.GetPathEndHeading(path, found);
}

float CollisionSystemImpl::GetPathLength(iPath* path)
{
    return queries.GetPathLength(path);
}

float CollisionSystemImpl::GetPathLengthUpTo(iPath* path, float limit)
{
    return queries.GetPathLengthUpTo(path, limit);
}

float CollisionSystemImpl::GetHeadingAlongPath(const GameObjectPtr& object)
{
    return object ? queries.GetHeadingAlongPath(*object) : 0.0f;
}

bool CollisionSystemImpl::MoveBy(GameObjectPtr object, std::string_view kind, bool own, float dx,
                                 float dy, bool testOnly, float& slidDx, float& slidDy,
                                 GameObjectPtr& blocker)
{
    return queries.MoveBy(std::move(object), kind, own, dx, dy, testOnly, slidDx, slidDy, blocker);
}

bool CollisionSystemImpl::AdvanceAlongPath(GameObjectPtr object, std::string_view kind, bool own,
                                           float distance, GameObjectPtr& blocker)
{
    return queries.AdvanceAlongPath(std::move(object), kind, own, distance, blocker);
}

bool CollisionSystemImpl::CanEnterCell(GameObjectPtr object, int32_t cell, float heading,
                                       int32_t animCode, std::string_view kind, bool full,
                                       float& outHeading)
{
    return queries.CanEnterCell(std::move(object), cell, heading, animCode, kind, full, outHeading);
}

bool CollisionSystemImpl::FindNeighbourCell(GameObjectPtr object, float heading, int32_t animCode,
                                            std::string_view kind, bool full, int32_t& cell,
                                            float& outHeading)
{
    return queries.FindNeighbourCell(std::move(object), heading, animCode, kind, full, cell,
                                     outHeading);
}

GameObjectPtr CollisionSystemImpl::QueryByKind(int32_t layer, int32_t cell)
{
    return layers.QueryByKind(layer, cell);
}
