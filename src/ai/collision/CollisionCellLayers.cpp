/*
 * Keeps per-cell tables for seven layers in step with the terrain. A refresh asks the cell tests
 * whether a layer holds, or how deep the water is, and compares the answer with the stored entry;
 * on a difference it updates the entry and tells the AI system's scans. Edge layers also place or
 * destroy an agent on the ground mesh. Allocate has to size the tables before a refresh or query
 * indexes them. A layer has one map object for all its cells, so it is moved to the cell just
 * before it is handed over.
 */
#include "ai/collision/CollisionCellLayers.h"

#include "ai/AISystemImpl.h"
#include "ai/collision/CollisionCellTests.h"
#include "ai/collision/CollisionGroundMesh.h"
#include "ai/collision/CollisionKindContexts.h"
#include "ai/collision/CollisionShapes.h"
#include "ai/terrain/TerrainImpl.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"

#include <algorithm>

namespace {

struct LayersDefinition
{
    const char16_t* record;
    int32_t tag;
};

// By layer number - 1: the map record in the folder "environment" and the tag that is the map
// object's id and the user data of the layer's agents.
constexpr LayersDefinition kLayersDefinitions[CollisionNames::kLayerCount] = {
    {u"cellfrontier", -5}, {u"cellrockside", -1}, {u"cellwaterside", -2}, {u"cellwayside", -3},
    {u"cellwater", -4},    {u"cellmud", -6},      {u"celllawn", -7}};

constexpr int32_t kLayersWaterStep = 40;
constexpr float kLayersMaxRocksideDepth = 50.0f;
constexpr float kLayersMaxSoftGroundDepth = 30.0f;

// Each timer tick refreshes cellCount / this + 1 cells: a full sweep takes about this many ticks.
constexpr int32_t kLayersSweepTicks = 125;

template <typename T> void LayersSetVariable(GameObject& object, HashKey key, const T& value)
{
    // The record may or may not define the variable already. Adding one takes a name, so the key
    // is turned back into its name.
    if (object.HasVariable<T>(key))
    {
        object.GetVariable<T>(key) = value;
    }
    else
    {
        object.AddVariable<T>(HashKeyCache::GetName(key), value);
    }
}

} // namespace

CollisionCellLayers::CollisionCellLayers(const CollisionGroundMesh& ground,
                                         const CollisionShapes& shapes,
                                         const CollisionKindContexts& contexts,
                                         const CollisionCellTests& cells)
    : ground(ground), shapes(shapes), contexts(contexts), cells(cells)
{
}

// Release has to come first when agents are still placed, since assign overwrites their pointers
// without destroying them.
void CollisionCellLayers::Allocate()
{
    const size_t count = size_t(ground.CellCount());
    for (auto& agents : layerAgents)
    {
        agents.assign(count, nullptr);
    }
    for (auto& values : layerValues)
    {
        values.assign(count, 0.0f);
    }
    mudCells.assign(count, false);
    lawnCells.assign(count, false);
}

void CollisionCellLayers::Release()
{
    for (auto& agents : layerAgents)
    {
        for (iAgent* agent : agents)
        {
            if (agent)
            {
                agent->destroy();
            }
        }
        agents.clear();
    }
    for (auto& values : layerValues)
    {
        values.clear();
    }
    mudCells.clear();
    lawnCells.clear();
    for (GameObjectPtr& map : layerMaps)
    {
        map = nullptr;
    }
}

// ---- Map objects --------------------------------------------------------------------------

void CollisionCellLayers::LoadLayerMap(int32_t layer)
{
    const LayersDefinition& definition = kLayersDefinitions[layer - 1];
    GameObjectPtr& map = layerMaps[size_t(layer - 1)];
    map = NewGameObject(definition.record, u"environment");
    // A layer without a map object still works: edge agents are placed and values stored, and only
    // the scan calls are skipped.
    if (!map)
    {
        return;
    }
    // The negative tag wraps around in the unsigned id: -5 becomes 4294967291.
    map->id = uint32_t(definition.tag);
    LayersSetVariable<bool>(*map, ACTIVE, true);
    const HashKey sizeKey = HashKeyCache::LookupOrAdd("size");
    if (map->HasVariable<NiPoint3>(sizeKey))
    {
        LayersSetVariable<NiPoint3>(*map, DIMENSION, map->GetVariable<NiPoint3>(sizeKey) * 0.5f);
    }
}

GameObjectPtr CollisionCellLayers::GetLayerMap(int32_t layer) const
{
    if (layer < kFrontier || layer > kLawn)
    {
        return {};
    }
    return layerMaps[size_t(layer - 1)];
}

// Dereferences the map object unchecked, so the callers test it for null first. Although the
// method is const, it changes the object that the layer's other cells share.
void CollisionCellLayers::PlaceLayerMap(int32_t layer, int32_t cell) const
{
    GameObject& map = *layerMaps[size_t(layer - 1)];
    LayersSetVariable<cPosition>(map, POSITION, ground.GetCellPosition(cell));
    LayersSetVariable<GameInt>(map, CELL, cell);
}

// ---- Edge tests -----------------------------------------------------------------------------

bool CollisionCellLayers::TestEdge(int32_t layer, int32_t cell, float& heading) const
{
    switch (layer)
    {
    case kFrontier:
        return TestFrontier(cell, heading);
    case kRockside:
        return TestRockside(cell, heading);
    case kWaterside:
        return TestWaterside(cell, heading);
    default:
        return TestWayside(cell, heading);
    }
}

template <typename Test>
bool CollisionCellLayers::FirstNeighbour(int32_t cell, Test test, float& heading) const
{
    // Directions are tried in the order 0 to 3, so among several matches the lowest one gives the
    // heading. Without a match the heading stays as it was.
    for (int32_t direction = 0; direction < 4; ++direction)
    {
        if (test(cells.NeighbourCell(cell, direction)))
        {
            heading = CollisionCellTests::NeighbourHeading(direction);
            return true;
        }
    }
    return false;
}

bool CollisionCellLayers::TestFrontier(int32_t cell, float& heading) const
{
    // Off the grid counts as unlocked, so a locked cell on the rim of a grid that does not wrap
    // holds even if its other neighbours are locked.
    const auto unlocked = [this](int32_t other) { return other < 0 || !cells.IsCellLocked(other); };
    return cells.IsCellLocked(cell) && FirstNeighbour(cell, unlocked, heading);
}

bool CollisionCellLayers::TestRockside(int32_t cell, float& heading) const
{
    if (cells.IsCellLocked(cell) || cells.CellWaterDepth(cell) >= kLayersMaxRocksideDepth ||
        !cells.IsRockCell(cell))
    {
        return false;
    }
    // The layer holds when at least one neighbour on the terrain is not rock, but the heading goes
    // to the highest neighbour above the cell, which may be a different one. For a cell at height
    // 10 with neighbours at 12, 15, 9 and 15, direction 1 wins, because the second 15 is not
    // strictly higher. If none is higher, the caller's heading stays.
    bool holds = false;
    const TerrainImpl& terrain = TERRAIN();
    float highest = terrain.GetVertexHeight(cell);
    for (int32_t direction = 0; direction < 4; ++direction)
    {
        const int32_t neighbour = cells.NeighbourCell(cell, direction);
        if (neighbour < 0 || !CollisionCellTests::IsTerrainVertex(neighbour))
        {
            continue;
        }
        holds = holds || !cells.IsRockCell(neighbour);
        const float height = terrain.GetVertexHeight(neighbour);
        if (height > highest)
        {
            highest = height;
            heading = CollisionCellTests::NeighbourHeading(direction);
        }
    }
    return holds;
}

bool CollisionCellLayers::TestWaterside(int32_t cell, float& heading) const
{
    const auto dry = [this](int32_t other) { return other < 0 || !cells.IsCellUnderWater(other); };
    return cells.IsCellUnderWater(cell) && FirstNeighbour(cell, dry, heading);
}

bool CollisionCellLayers::TestWayside(int32_t cell, float& heading) const
{
    // Unlike in the frontier and waterside tests, a step off the grid does not count as a match.
    const auto way = [this](int32_t other) { return other >= 0 && cells.IsWayCell(other); };
    return !cells.IsCellLocked(cell) && !cells.IsWayCell(cell) &&
           FirstNeighbour(cell, way, heading);
}

// ---- Refreshes ------------------------------------------------------------------------------

void CollisionCellLayers::RefreshEdgeLayer(int32_t layer, int32_t cell)
{
    if (!ground.IsCell(cell))
    {
        return;
    }
    float heading = 0.0f;
    const bool holds = TestEdge(layer, cell, heading);
    const size_t edge = size_t(layer - 1);
    // A reference into the table, so that assigning it below changes the entry itself. A null
    // entry means that the layer does not hold here.
    iAgent*& agent = layerAgents[edge][size_t(cell)];
    float& storedHeading = layerValues[edge][size_t(cell)];
    const GameObjectPtr& map = layerMaps[edge];
    if (holds && agent)
    {
        // An unchanged cell costs no library call.
        storedHeading = heading;
        return;
    }
    if (holds)
    {
        iMesh* mesh = ground.Mesh();
        iShape* shape = shapes.GetLayerShape(int32_t(edge));
        // The entry is still null at this return, so the next refresh of the cell tries again. The
        // same goes for a failed placement below.
        if (!mesh || !shape)
        {
            return;
        }
        const cPosition position = ground.GetCellPosition(cell);
        agent = mesh->placeAgent(shape, position);
        if (!agent)
        {
            return;
        }
        agent->moveTo(position);
        agent->setUserData(kLayersDefinitions[edge].tag);
        storedHeading = heading;
        contexts.AddToKindContexts(agent, false, map);
        if (map)
        {
            PlaceLayerMap(layer, cell);
            AISYSTEM().AddScanObject(map);
        }
        return;
    }
    if (agent)
    {
        // The contexts take the agent as an argument, so it has to leave them before it is
        // destroyed. The stored heading is not reset and counts only while an agent is there.
        contexts.RemoveFromKindContexts(agent, false, map);
        agent->destroy();
        agent = nullptr;
        if (map)
        {
            PlaceLayerMap(layer, cell);
            AISYSTEM().RemoveScanObject(map);
        }
    }
}

void CollisionCellLayers::RefreshWaterCell(int32_t cell)
{
    if (!ground.IsCell(cell))
    {
        return;
    }
    // The fraction is cut, then the integer division rounds down to a full step: 95.7 becomes 95,
    // then 2 steps, then 80, and a depth below 40 becomes 0. CellWaterDepth caps the depth, so it
    // fits the integer, and multiples of 40 up to that cap are exact in a float, which makes the
    // equality test below reliable.
    const int32_t depth = int32_t(cells.CellWaterDepth(cell));
    const float value = float(depth / kLayersWaterStep * kLayersWaterStep);
    float& stored = layerValues[kWater - 1][size_t(cell)];
    if (stored == value)
    {
        return;
    }
    // Has to be worked out before the stored value is overwritten. A rise from 40 to 80 makes the
    // add call, a drop from 80 to 40 the remove call.
    const bool deeper = stored < value;
    stored = value;
    const GameObjectPtr& map = layerMaps[kWater - 1];
    if (!map)
    {
        return;
    }
    PlaceLayerMap(kWater, cell);
    if (deeper)
    {
        AISYSTEM().AddScanCellObject(map);
    }
    else
    {
        AISYSTEM().RemoveScanCellObject(map);
    }
}

void CollisionCellLayers::RefreshBitCell(std::vector<bool>& bits, int32_t layer, int32_t cell,
                                         bool holds)
{
    if (bits[size_t(cell)] == holds)
    {
        return;
    }
    bits[size_t(cell)] = holds;
    const GameObjectPtr& map = layerMaps[size_t(layer - 1)];
    if (!map)
    {
        return;
    }
    PlaceLayerMap(layer, cell);
    // Unlike mud, a lawn cell is announced to the scans when its bit is cleared, too.
    if (holds || layer == kLawn)
    {
        AISYSTEM().AddScanObject(map);
    }
    else
    {
        AISYSTEM().RemoveScanObject(map);
    }
}

void CollisionCellLayers::RefreshMudCell(int32_t cell)
{
    if (!ground.IsCell(cell))
    {
        return;
    }
    bool holds = !cells.IsCellLocked(cell) && cells.IsMudSurfaceCell(cell) &&
                 cells.CellWaterDepth(cell) < kLayersMaxSoftGroundDepth;
    // Mud needs mud on all four sides, so a shallow, unlocked patch of 3 by 3 cells marks only its
    // centre. A neighbour off the grid is -1 and fails the test, which keeps mud off the rim of a
    // grid that does not wrap.
    for (int32_t direction = 0; holds && direction < 4; ++direction)
    {
        holds = cells.IsMudSurfaceCell(cells.NeighbourCell(cell, direction));
    }
    RefreshBitCell(mudCells, kMud, cell, holds);
}

void CollisionCellLayers::RefreshLawnCell(int32_t cell)
{
    if (!ground.IsCell(cell))
    {
        return;
    }
    // Only the cell itself has to be lawn; the neighbours are not asked, as they are for mud.
    const bool holds = !cells.IsCellLocked(cell) && cells.IsLawnSurfaceCell(cell) &&
                       cells.CellWaterDepth(cell) < kLayersMaxSoftGroundDepth;
    RefreshBitCell(lawnCells, kLawn, cell, holds);
}

void CollisionCellLayers::RefreshCell(int32_t cell)
{
    RefreshEdgeLayer(kFrontier, cell);
    RefreshEdgeLayer(kWaterside, cell);
    RefreshEdgeLayer(kRockside, cell);
    RefreshEdgeLayer(kWayside, cell);
    RefreshWaterCell(cell);
    RefreshMudCell(cell);
    RefreshLawnCell(cell);
}

void CollisionCellLayers::RefreshAllCells()
{
    if (!ground.IsLoaded())
    {
        return;
    }
    for (int32_t cell = 0; cell < ground.CellCount(); ++cell)
    {
        RefreshCell(cell);
    }
}

void CollisionCellLayers::SweepTick()
{
    const int32_t cellCount = ground.CellCount();
    if (cellCount <= 0)
    {
        return;
    }
    // This gives at least two cells per tick, however small the grid. With 10000 cells it is 80 +
    // 1 = 81, so a full sweep takes 124 ticks; with 50 cells it is 2, so 25 ticks.
    const int32_t perTick = std::max(cellCount / kLayersSweepTicks, 1) + 1;
    for (int32_t i = 0; i < perTick; ++i)
    {
        // Release does not reset the cursor, so it may lie beyond the end of a smaller new grid;
        // comparing with >= brings it back to 0. It also moves on while the ground is not loaded.
        if (++refreshCursor >= cellCount)
        {
            refreshCursor = 0;
        }
        if (ground.IsLoaded())
        {
            RefreshCell(refreshCursor);
        }
    }
}

void CollisionCellLayers::RefreshEditedCells(int32_t editKind, const std::set<int32_t>& edited)
{
    if ((editKind != 1 && editKind != 4) || !ground.IsLoaded())
    {
        return;
    }
    for (const int32_t cell : edited)
    {
        if (cell < 0 || cell >= ground.CellCount())
        {
            continue;
        }
        // Just the edge layers follow an edit at once; water, mud and lawn catch up when the sweep
        // reaches the cell.
        RefreshEdgeLayer(kFrontier, cell);
        RefreshEdgeLayer(kWaterside, cell);
        RefreshEdgeLayer(kRockside, cell);
        RefreshEdgeLayer(kWayside, cell);
    }
}

// ---- Queries of the tables ----------------------------------------------------------------

bool CollisionCellLayers::HasLayerAt(int32_t cell, int32_t layer) const
{
    if (!ground.IsCell(cell))
    {
        return false;
    }
    switch (layer)
    {
    case kFrontier:
    case kRockside:
    case kWaterside:
    case kWayside:
        // The agent decides, not the test: where the layer's condition is met but no agent could
        // be placed, the answer is false.
        return layerAgents[size_t(layer - 1)][size_t(cell)] != nullptr;
    case kWater:
        return layerValues[kWater - 1][size_t(cell)] > 0.0f;
    case kMud:
        return mudCells[size_t(cell)];
    case kLawn:
        return lawnCells[size_t(cell)];
    default:
        return false;
    }
}

float CollisionCellLayers::GetLayerValue(int32_t cell, int32_t layer) const
{
    if (!ground.IsCell(cell) || layer < kFrontier || layer > kWater)
    {
        return 0.0f;
    }
    return layerValues[size_t(layer - 1)][size_t(cell)];
}

iAgent* CollisionCellLayers::GetLayerAgent(int32_t cell, int32_t layer) const
{
    if (!ground.IsCell(cell) || layer < kFrontier || layer > kWayside)
    {
        return nullptr;
    }
    return layerAgents[size_t(layer - 1)][size_t(cell)];
}

// Hands out the layer's shared map object, not a copy. The next query or change in the same layer
// moves it, so the caller has to read the result before that.
GameObjectPtr CollisionCellLayers::QueryByKind(int32_t layer, int32_t cell) const
{
    if (!HasLayerAt(cell, layer))
    {
        return {};
    }
    GameObjectPtr map = GetLayerMap(layer);
    if (!map)
    {
        return {};
    }
    const cPosition at = ground.GetCellPosition(cell);
    map->GetVariable<cPosition>(POSITION) = at;
    NiPoint3& translation = map->GetVariable<NiPoint3>(TRANSLATION);
    translation.x = static_cast<float>(at.x);
    translation.y = static_cast<float>(at.y);
    map->GetVariable<GameInt>(CELL) = cell;
    if (layer <= kEdgeLayerCount)
    {
        map->GetVariable<NiPoint3>(ROTATION).z = GetLayerValue(cell, layer);
    }
    else if (layer == kWater)
    {
        map->GetVariable<float>(WATERDEPTH) = GetLayerValue(cell, layer);
    }
    return map;
}

int32_t CollisionCellLayers::LayerKindFromUserData(int32_t userData)
{
    // The tags do not follow the layer order, so they are searched: -5 gives layer 1 and -1 gives
    // layer 2. They are all different, so at most one matches.
    for (int32_t layer = kFrontier; layer <= kLawn; ++layer)
    {
        if (kLayersDefinitions[layer - 1].tag == userData)
        {
            return layer;
        }
    }
    return kNoLayer;
}

// Four agent tables and five value tables are counted: 100 cells give 900 slots after Allocate,
// and 0 after Release.
size_t CollisionCellLayers::TableSlots() const
{
    size_t slots = 0;
    for (const auto& agents : layerAgents)
    {
        slots += agents.size();
    }
    for (const auto& values : layerValues)
    {
        slots += values.size();
    }
    return slots;
}
