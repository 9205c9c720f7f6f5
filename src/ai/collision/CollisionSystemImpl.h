#pragma once
// The one collision and pathfinding service of the game world. It loads the pathfinding
// library, builds a flat ground mesh over the terrain, makes the shapes that actors and
// obstacles use, keeps one obstacle set and two contexts (fixed: the set only; full: the set
// plus the obstacles that are not ground-fixed) per collision kind, holds one mesh position
// per terrain vertex ("cell") and keeps seven per-cell layers (frontier, rockside, waterside,
// wayside, water, mud, lawn) that the timer callback refreshes a few cells per tick.
//
// The service is the one face of its parts (ground mesh, shapes, kind contexts, collider
// links, cell tests and layers, obstacles, path queries, ground pose) and runs their set-up
// and release in order. Library objects are owned by the system (or by the game object that
// holds them) and freed with their own destroy operation. Main thread only.

#include "ai/collision/CollisionCellLayers.h"
#include "ai/collision/CollisionCellTests.h"
#include "ai/collision/CollisionColliderLinks.h"
#include "ai/collision/CollisionGroundMesh.h"
#include "ai/collision/CollisionGroundPose.h"
#include "ai/collision/CollisionKindContexts.h"
#include "ai/collision/CollisionNames.h"
#include "ai/collision/CollisionObstacles.h"
#include "ai/collision/CollisionPathQueries.h"
#include "ai/collision/CollisionPathStore.h"
#include "ai/collision/CollisionShapes.h"
#include "core/Singleton.h"
#include "objects/GameObjectPtr.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

struct EventData;
class GroundSurfaceQueries;

// The ground pose and terrain line queries are the service's own: they keep no state. The
// obstacle calls and path queries are reached straight through their parts, which the system
// builds over its own ground mesh, shapes, contexts, layers and cell tests.
class CollisionSystemImpl : public CollisionNames,
                            public CollisionGroundPose,
                            public CollisionObstacles,
                            public CollisionPathQueries
{
public:
    // The name under which the timer callback is registered with the event system.
    static constexpr std::string_view kTimerCallbackName = "CollisionSystemImpl::Update";

    // ---------------------------------------------------------------------------------------
    // Set-up and timer
    // ---------------------------------------------------------------------------------------
    CollisionSystemImpl();
    virtual ~CollisionSystemImpl();
    CollisionSystemImpl(const CollisionSystemImpl&) = delete;
    CollisionSystemImpl& operator=(const CollisionSystemImpl&) = delete;

    // Releases the previous load, then loads the library, builds the ground mesh for the
    // terrain's numbers, the shapes, cell positions, kind sets and contexts and the cell
    // layers, and registers the timer callback. False on the first step that fails.
    bool LoadPathEngine(int32_t tiles, int32_t verticesPerTileSide, int32_t cellSize);
    // Frees every library object of the system; the library itself stays loaded.
    void Release();
    // The timer callback: refreshes the layers of the next few cells. Always false.
    bool Update(const EventData& event);
    // Refreshes every layer of every cell.
    void RefreshAllCells();
    // Makes the size-graded octagons; false when the size settings are unusable.
    bool BuildSizeShapes();
    // The largest size shape whose radius is at most radius (else the smallest); radius is set
    // to the shape's radius. Null without size shapes. The shape stays the system's.
    iShape* ShapeForRadius(float& radius);
    // A new octagon for the radius, without preprocess, owned by the caller; null on failure.
    iShape* NewSizeShape(float radius);
    // The mesh position of a cell; a position with cell -1 for any other index.
    const cPosition& GetCellPosition(int32_t cell) const;
    // The standing-height limits of the height rule for a kind: 200 and 5.
    void SetDefaultMaxBaseHeight(std::string_view kind);
    void SetDefaultMinTopHeight(std::string_view kind);

    // Start-up settings of the size shapes, used by the next load.
    void SetSizeShapeRange(int32_t count, float minRadius, float maxRadius);
    // The settings the program starts with: 50 size shapes from radius 10 to 500, a limited
    // path search checked every 5 steps and given up after 10 checks, and the default height
    // limits of the walking kinds. Without them no ground can be loaded.
    void ApplyStartupSettings();

    iPathEngine* GetPathEngine() const { return ground.PathEngine(); }
    iMesh* GetMesh() const { return ground.Mesh(); }
    int32_t GetGridSide() const { return ground.GridSide(); }
    int32_t GetCellCount() const { return ground.CellCount(); }
    int32_t GetCellSize() const { return ground.CellSize(); }
    bool IsLoaded() const { return ground.IsLoaded(); }
    int32_t GetSizeShapeCount() const { return shapes.GetSizeShapeCount(); }
    const std::vector<float>& GetShapeRadii() const { return shapes.GetShapeRadii(); }
    const std::vector<iShape*>& GetSizeShapes() const { return shapes.GetSizeShapes(); }
    iShape* GetLayerShape(int32_t edgeLayer) const { return shapes.GetLayerShape(edgeLayer); }
    int32_t GetRefreshCursor() const { return layers.GetRefreshCursor(); }

    // The range and centre of the path searches' query region; callers set them around a
    // series of queries and restore them afterwards.
    int32_t GetQueryRange() const { return contexts.GetQueryRange(); }
    void SetQueryRange(int32_t range) { contexts.SetQueryRange(range); }
    const cPosition& GetQueryCentre() const { return contexts.GetQueryCentre(); }
    void SetQueryCentre(const cPosition& centre) { contexts.SetQueryCentre(centre); }

    // ---------------------------------------------------------------------------------------
    // Cell layers
    // ---------------------------------------------------------------------------------------
    // The layer map objects, made from their records in the data folder "environment".
    void LoadFrontierMap();
    void LoadRocksideMap();
    void LoadWatersideMap();
    void LoadWaysideMap();
    void LoadWaterMap();
    void LoadMudMap();
    void LoadLawnMap();

    // Bring one layer up to date at one cell; nothing while not loaded.
    void RefreshFrontierCell(int32_t cell);
    void RefreshRocksideCell(int32_t cell);
    void RefreshWatersideCell(int32_t cell);
    void RefreshWaysideCell(int32_t cell);
    void RefreshWaterCell(int32_t cell);
    void RefreshMudCell(int32_t cell);
    void RefreshLawnCell(int32_t cell);

    // The terrain's edit notification: edit kinds 1 and 4 refresh the edge layers of the cells.
    void RefreshEditedCells(int32_t editKind, const std::set<int32_t>& cells);
    // Whether the layer (1..7) holds at the cell.
    bool HasLayerAt(int32_t cell, int32_t layer) const;

    // The renderer's ground surface manager, which names the rock surfaces; not owned, may be
    // null (then no cell counts as rock).
    void SetGroundSurfaces(const GroundSurfaceQueries* surfaces)
    {
        cellTests.SetGroundSurfaces(surfaces);
    }

    // Stored per-cell values: an edge layer's heading (layers 1..4) or the water depth (5).
    float GetLayerValue(int32_t cell, int32_t layer) const;
    // The agent of an edge layer (1..4) at the cell, or null.
    iAgent* GetLayerAgent(int32_t cell, int32_t layer) const;
    // The map object of a layer (1..7); empty when its record was missing.
    GameObjectPtr GetLayerMap(int32_t layer) const;

    // A new octagon of the radius, owned by the caller (released through its destroy); null
    // without a ground mesh or when the library refuses it.
    iShape* CreateOctagonShape(float radius) const { return shapes.NewSizeShape(radius); }

    // ---------------------------------------------------------------------------------------
    // Context membership and colliders
    // ---------------------------------------------------------------------------------------
    iContext* GetKindContext(std::string_view kind, bool full);
    iContext* GetQueryContext(std::string_view kind, GameObjectPtr object, bool own);
    void ApplyQueryRegion(iContext* context, const cPosition& position);
    iShape* CreateObstacleShape(GameObjectPtr object);
    void AddToKindContexts(iAgent* agent, bool full, GameObjectPtr object);
    void RemoveFromKindContexts(iAgent* agent, bool full, GameObjectPtr object);
    void InitColliders(GameObjectPtr object);
    void ReleaseColliders(GameObjectPtr object);
    bool AreLinkedColliders(GameObjectPtr a, GameObjectPtr b);
    void LinkColliders(GameObjectPtr a, GameObjectPtr b);
    void UnlinkColliders(GameObjectPtr a, GameObjectPtr b);

    // ---------------------------------------------------------------------------------------
    // Queries
    // ---------------------------------------------------------------------------------------
    cPosition PositionForPoint(int32_t x, int32_t y);
    // Whether the ground mesh accepts the position (any position without a mesh) and its cell
    // is not -1.
    bool IsPathPositionValid(const cPosition& position) const;
    // Whether a new object of the kind may stand at the position: the position is valid and,
    // when the kind has a context, the smallest size shape placed there meets nothing of it
    // (full: the obstacles that are not ground-fixed count too).
    bool IsPlaceFree(std::string_view kind, const cPosition& position, bool full);
    // Whether a water surface lies above the ground at the object's TRANSLATION.
    bool IsInWater(GameObjectPtr object) const;
    cPosition PositionForPointF(float x, float y);
    cPosition PositionAtDistance(const cPosition& start, float heading, float distance);
    // Asked twice a walking step: the object is not copied. 0 for no object.
    float GetHeadingAlongPath(const GameObjectPtr& object);
    int32_t LayerKindFromUserData(int32_t userData) const
    {
        return CollisionCellLayers::LayerKindFromUserData(userData);
    }
    // The layer's map object placed at the cell, or empty when the layer does not hold there.
    GameObjectPtr QueryByKind(int32_t layer, int32_t cell);
    // The cell lies on the terrain and its surface is one of the way surfaces.
    bool IsWayCell(int32_t cell) const { return cellTests.IsWayCell(cell); }
    // The neighbour of a cell in direction 0..3 (east, north, west, south), or -1.
    int32_t NeighbourCell(int32_t cell, int32_t direction) const
    {
        return cellTests.NeighbourCell(cell, direction);
    }
    int32_t GetMemoryUsage() const;

private:
    // Declared in the order in which each part needs the ones before it. The obstacle and
    // path query bases are given references to these parts before they are built and use them
    // only once the system is.
    CollisionGroundMesh ground;
    CollisionShapes shapes{ground};
    CollisionKindContexts contexts{ground};
    CollisionColliderLinks colliders{ground};
    CollisionCellTests cellTests{ground};
    CollisionCellLayers layers{ground, shapes, contexts, cellTests};
    // Installed for the game objects while the ground mesh exists.
    std::unique_ptr<CollisionPathStore> pathStore;
};

inline CollisionSystemImpl& COLLISIONSYSTEM()
{
    return Singleton<CollisionSystemImpl>::Instance();
}
