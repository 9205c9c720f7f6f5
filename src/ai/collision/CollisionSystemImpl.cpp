#include "ai/collision/CollisionSystemImpl.h"

#include "ai/collision/PathEngineLoading.h"
#include "ai/terrain/TerrainImpl.h"
#include "ai/collision/cErrorHandler.h"
#include "ai/collision/cPartitionedSquare.h"
#include "app/EventCallback.h"
#include "app/EventData.h"
#include "app/EventSystem.h"
#include "core/ErrorImpl.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr char16_t kCollisionSystemLogSource[] = u"Source\\CollisionSystem";

// Level values beyond these would ask for absurd per-cell tables or overflow the world
// coordinates of the mesh.
constexpr int64_t kCollisionMaxGridSide = TerrainImpl::kMaxVerticesPerSide;
constexpr int64_t kCollisionMaxWorldExtent = int64_t(1) << 30;

// The standing-height limits that start-up gives the walking kinds.
constexpr float kCollisionDefaultMaxBaseHeight = 200.0f;
constexpr float kCollisionDefaultMinTopHeight = 5.0f;

// A square of 248 cells of 200 units, used when the partitioned ground cannot be built.
constexpr char kCollisionGroundMeshText[] =
    "<mesh><mesh3D><verts><vert x=\"0\" y=\"49600\"/><vert x=\"49600\" y=\"49600\"/>"
    "<vert x=\"0\" y=\"0\"/><vert x=\"49600\" y=\"0\"/></verts><tris>"
    "<tri edge0StartVert=\"0\" edge1StartVert=\"1\" edge2StartVert=\"2\"/>"
    "<tri edge0StartVert=\"1\" edge1StartVert=\"3\" edge2StartVert=\"2\" edge2Connection=\"0\"/>"
    "</tris></mesh3D></mesh>";
static_assert(sizeof(kCollisionGroundMeshText) - 1 == 296);

// The height from which cell positions are dropped onto the ground mesh.
constexpr int32_t kCollisionDropHeight = 10000000;

// Each timer tick refreshes cellCount / this + 1 cells: a full sweep takes about this many ticks.
constexpr int32_t kCollisionSweepTicks = 125;

const cPosition kCollisionNoPosition{0, 0, -1};

} // namespace

CollisionSystemImpl::CollisionSystemImpl()
{
    for (std::string_view kind : kKinds)
    {
        maxBaseHeight.emplace(kind, 0.0f);
        minTopHeight.emplace(kind, 0.0f);
    }
}

CollisionSystemImpl::~CollisionSystemImpl()
{
    Release();
}

void CollisionSystemImpl::SetSizeShapeRange(int32_t count, float minRadius, float maxRadius)
{
    sizeShapeCount = count;
    minShapeRadius = minRadius;
    maxShapeRadius = maxRadius;
}

void CollisionSystemImpl::SetDefaultMaxBaseHeight(std::string_view kind)
{
    maxBaseHeight[std::string(kind)] = kCollisionDefaultMaxBaseHeight;
}

void CollisionSystemImpl::SetDefaultMinTopHeight(std::string_view kind)
{
    minTopHeight[std::string(kind)] = kCollisionDefaultMinTopHeight;
}

bool CollisionSystemImpl::LoadPathEngine(int32_t tiles, int32_t verticesPerTileSide,
                                         int32_t cellSize_)
{
    Release();
    const int64_t side = int64_t(tiles) * (int64_t(verticesPerTileSide) - 1) + 1;
    if (tiles < 0 || verticesPerTileSide < 2 || cellSize_ < 1 || side > kCollisionMaxGridSide ||
        (int64_t(verticesPerTileSide) - 1) * cellSize_ > kCollisionMaxWorldExtent ||
        (side - 1) * cellSize_ > kCollisionMaxWorldExtent)
    {
        ERRORLOG()
            .At(kCollisionSystemLogSource, __LINE__)
            .Debug(u"Collision system size is invalid (numtiles #, numcellspertileside #, "
                   u"cellsize #)!",
                   tiles, verticesPerTileSide, cellSize_);
        loaded = false;
        return false;
    }
    gridSide = int32_t(side);
    cellCount = gridSide * gridSide;
    cellSize = cellSize_;
    loaded = true;

    // A failed load leaves empty layer tables behind, so the cell layers must stay off.
    const auto fail = [this] {
        loaded = false;
        return false;
    };

    cErrorHandler& handler = GetErrorHandler();
    pathEngine = LoadPathEngineLibrary(&handler);
    if (!pathEngine)
    {
        return fail();
    }
    if (pathEngine->majorVersion() != kPathEngineMajorVersion ||
        pathEngine->minorVersion() < kPathEngineMinorVersion)
    {
        handler.handle("Fatal",
                       "LoadPathEngine: pathengine version is incompatible with headers used for "
                       "compilation.",
                       nullptr);
        return fail();
    }
    if (!RunPathEngineSelfTest(pathEngine, &handler))
    {
        return fail();
    }
    if (tiles > 0)
    {
        BuildGroundMesh(tiles, verticesPerTileSide, cellSize_);
    }
    if (!BuildSizeShapes())
    {
        return fail();
    }
    BuildLayerShapes(cellSize_);
    BuildCellPositions();
    if (mesh)
    {
        BuildKindContexts();
    }
    for (auto& agents : layerAgents)
    {
        agents.assign(size_t(cellCount), nullptr);
    }
    for (auto& values : layerValues)
    {
        values.assign(size_t(cellCount), 0.0f);
    }
    mudCells.assign(size_t(cellCount), false);
    lawnCells.assign(size_t(cellCount), false);
    LoadFrontierMap();
    LoadRocksideMap();
    LoadWatersideMap();
    LoadWaysideMap();
    LoadWaterMap();
    LoadMudMap();
    LoadLawnMap();
    RefreshAllCells();
    EVENTSYSTEM().AddCallback(kTimerCallbackName,
                              std::make_unique<MethodEventCallback<CollisionSystemImpl>>(
                                  this, &CollisionSystemImpl::Update),
                              evtTimer, 0, 0, 1, 2);
    return true;
}

void CollisionSystemImpl::BuildGroundMesh(int32_t tiles, int32_t verticesPerTileSide,
                                          int32_t cellSize_)
{
    // The square spans (gridSide - 1) x cellSize units in tiles x 10 partitions.
    cPartitionedSquare square(cellSize_ * (verticesPerTileSide - 1) / 10, tiles * 10);
    const iFaceVertexMesh* const meshes[] = {&square};
    const char* const buildAttributes[] = {"allowCollisionWithoutPreprocess", "true",
                                           "useIdentityMapping", "true", nullptr};
    mesh = pathEngine->buildMesh(meshes, 1, buildAttributes);
    if (!mesh)
    {
        const char* const loadAttributes[] = {"useIdentityMapping", "true", nullptr};
        mesh = pathEngine->loadMeshFromBuffer("xml", kCollisionGroundMeshText, 296, loadAttributes);
    }
}

bool CollisionSystemImpl::BuildSizeShapes()
{
    if (!pathEngine)
    {
        return false;
    }
    const size_t count = size_t(std::max(sizeShapeCount, 0));
    sizeShapes.assign(count, nullptr);
    shapeRadii.assign(count, 0.0f);
    if (sizeShapeCount <= 1 || minShapeRadius <= 0.01f)
    {
        return false;
    }
    shapeRadiusStep = (maxShapeRadius - minShapeRadius) / float(sizeShapeCount - 1);
    if (!(shapeRadiusStep > 0.0f))
    {
        return false;
    }
    float radius = minShapeRadius;
    for (size_t i = 0; i < count; ++i, radius += shapeRadiusStep)
    {
        iShape* shape = MakeOctagon(radius);
        if (!shape)
        {
            continue;
        }
        if (mesh)
        {
            mesh->preprocessCollision(shape, nullptr);
            mesh->preprocessPathfinding(shape, nullptr);
        }
        sizeShapes[i] = shape;
        shapeRadii[i] = radius;
    }
    return true;
}

iShape* CollisionSystemImpl::MakeOctagon(float radius)
{
    // Radii beyond the library's coordinates are refused like any bad outline.
    if (!pathEngine || !(std::fabs(radius) < 1.0e8f))
    {
        return nullptr;
    }
    const int32_t k = int32_t(radius) / 10;
    const int32_t outline[] = {4 * k,  9 * k,  9 * k,  4 * k,  9 * k,  -4 * k, 4 * k,  -9 * k,
                               -4 * k, -9 * k, -9 * k, -4 * k, -9 * k, 4 * k,  -4 * k, 9 * k};
    if (!pathEngine->isValidShape(8, outline))
    {
        return nullptr;
    }
    return pathEngine->newShape(8, outline);
}

iShape* CollisionSystemImpl::NewSizeShape(float radius)
{
    return MakeOctagon(radius);
}

iShape* CollisionSystemImpl::ShapeForRadius(float& radius)
{
    if (sizeShapes.empty() || sizeShapeCount <= 1)
    {
        return nullptr;
    }
    for (size_t i = sizeShapes.size(); i-- > 0;)
    {
        if (shapeRadii[i] <= radius)
        {
            radius = shapeRadii[i];
            return sizeShapes[i];
        }
    }
    radius = shapeRadii[0];
    return sizeShapes[0];
}

void CollisionSystemImpl::BuildLayerShapes(int32_t cellSize_)
{
    const int32_t e = (cellSize_ >> 1) - 1;
    const int32_t outline[] = {e, e, e, -e, -e, -e, -e, e};
    if (!pathEngine->isValidShape(4, outline))
    {
        return;
    }
    for (iShape*& shape : layerShapes)
    {
        shape = pathEngine->newShape(4, outline);
    }
}

void CollisionSystemImpl::BuildCellPositions()
{
    cellPositions.assign(size_t(cellCount), kCollisionNoPosition);
    if (!mesh)
    {
        return;
    }
    const TerrainImpl& terrain = TERRAIN();
    const int32_t width = terrain.GetVerticesPerSide();
    const int32_t terrainCells = width * width;
    const float terrainCellSize = terrain.GetCellSize();
    for (int32_t i = 0; i < cellCount; ++i)
    {
        // Cells beyond the terrain's own grid lie off the mesh.
        const bool onTerrain = i < terrainCells;
        const float column = onTerrain ? float(i % width) : -1.0f;
        const float row = onTerrain ? float(i / width) : -1.0f;
        float x = column * terrainCellSize;
        float y = row * terrainCellSize;
        // The mesh's outer edge at 0 would put the point off the ground.
        if (x == 0.0f)
        {
            x = 1.0f;
        }
        if (y == 0.0f)
        {
            y = 1.0f;
        }
        cellPositions[size_t(i)] =
            mesh->positionFor3DPoint(int32_t(x), int32_t(y), kCollisionDropHeight);
    }
}

void CollisionSystemImpl::BuildKindContexts()
{
    for (std::string_view kind : kKinds)
    {
        obstacleSets[std::string(kind)] = mesh->newObstacleSet();
    }
    for (std::string_view kind : kKinds)
    {
        fixedContexts[std::string(kind)] = mesh->newContext();
    }
    for (std::string_view kind : kKinds)
    {
        fullContexts[std::string(kind)] = mesh->newContext();
    }
    for (std::string_view kind : kKinds)
    {
        const std::string key(kind);
        iObstacleSet* set = obstacleSets[key];
        fullContexts[key]->addObstacleSet(set);
        fixedContexts[key]->addObstacleSet(set);
    }
}

const cPosition& CollisionSystemImpl::GetCellPosition(int32_t cell) const
{
    // The table is checked itself: a failed load can leave it shorter than cellCount.
    if (cell < 0 || cell >= cellCount || size_t(cell) >= cellPositions.size())
    {
        return kCollisionNoPosition;
    }
    return cellPositions[size_t(cell)];
}

bool CollisionSystemImpl::Update(const EventData&)
{
    if (cellCount <= 0)
    {
        return false;
    }
    const int32_t perTick = std::max(cellCount / kCollisionSweepTicks, 1) + 1;
    for (int32_t i = 0; i < perTick; ++i)
    {
        if (++refreshCursor >= cellCount)
        {
            refreshCursor = 0;
        }
        if (loaded)
        {
            RefreshCell(refreshCursor);
        }
    }
    return false;
}

void CollisionSystemImpl::RefreshAllCells()
{
    if (!loaded)
    {
        return;
    }
    for (int32_t cell = 0; cell < cellCount; ++cell)
    {
        RefreshCell(cell);
    }
}

void CollisionSystemImpl::RefreshCell(int32_t cell)
{
    RefreshFrontierCell(cell);
    RefreshWatersideCell(cell);
    RefreshRocksideCell(cell);
    RefreshWaysideCell(cell);
    RefreshWaterCell(cell);
    RefreshMudCell(cell);
    RefreshLawnCell(cell);
}

void CollisionSystemImpl::ReleaseObjectAgents()
{
    if (!Singleton<GameObjectManager>::Exists())
    {
        return;
    }
    for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
    {
        if (!object)
        {
            continue;
        }
        object->SetPath(nullptr);
        if (object->colliderContext)
        {
            object->colliderContext->destroy();
            object->colliderContext = nullptr;
        }
        if (object->agent)
        {
            object->agent->destroy();
            object->agent = nullptr;
        }
        if (object->obstacleShape)
        {
            object->obstacleShape->destroy();
            object->obstacleShape = nullptr;
        }
    }
}

void CollisionSystemImpl::Release()
{
    if (Singleton<EventSystem>::Exists())
    {
        EVENTSYSTEM().RemoveCallback(evtTimer, kTimerCallbackName);
    }
    for (iShape* shape : sizeShapes)
    {
        if (!shape)
        {
            continue;
        }
        if (mesh)
        {
            mesh->releasePathfindingPreprocess(shape);
            mesh->releasePreprocess(shape);
        }
        shape->destroy();
    }
    sizeShapes.clear();
    shapeRadii.clear();
    for (iShape*& shape : layerShapes)
    {
        if (shape)
        {
            shape->destroy();
            shape = nullptr;
        }
    }
    cellPositions.clear();
    ReleaseObjectAgents();
    DestroyLayerAgents();
    for (std::string_view kind : kKinds)
    {
        const std::string key(kind);
        const auto set = obstacleSets.find(key);
        if (set == obstacleSets.end() || !set->second)
        {
            continue;
        }
        if (iContext* context = fullContexts[key])
        {
            context->removeObstacleSet(set->second);
        }
        if (iContext* context = fixedContexts[key])
        {
            context->removeObstacleSet(set->second);
        }
    }
    for (auto& [kind, set] : obstacleSets)
    {
        if (set)
        {
            set->destroy();
        }
    }
    obstacleSets.clear();
    for (auto* map : {&fixedContexts, &fullContexts})
    {
        for (auto& [kind, context] : *map)
        {
            if (context)
            {
                context->destroy();
            }
        }
        map->clear();
    }
    if (mesh)
    {
        mesh->destroy();
        mesh = nullptr;
    }
    if (pathEngine)
    {
        pathEngine->releaseAll();
    }
    cellCount = 0;
    pathEngine = nullptr;
}
