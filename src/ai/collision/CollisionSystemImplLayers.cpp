// The seven cell layers of the collision system. The four edge layers (frontier, rockside,
// waterside, wayside) put a small square obstacle on each cell where they hold, facing the
// neighbour that makes them hold; water keeps a depth per cell, mud and lawn one bit. Each
// layer's map object is moved to a cell and handed to the AI system's scans whenever the
// layer starts or stops holding there.

#include "ai/AISystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/GroundSurfaceManager.h"
#include "ai/terrain/TerrainImpl.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"

#include <algorithm>
#include <cmath>

namespace {

// The position in the table below is the layer number minus one, so reordering its rows would give
// layers the wrong record and tag.
struct LayersDefinition
{
    const char16_t* record;
    int32_t tag;
};

// By layer number - 1: the map record in the folder "environment" and the tag that is the map
// object's id and the user data of the layer's agents.
constexpr LayersDefinition kLayersDefinitions[CollisionSystemImpl::kLayerCount] = {
    {u"cellfrontier", -5}, {u"cellrockside", -1}, {u"cellwaterside", -2}, {u"cellwayside", -3},
    {u"cellwater", -4},    {u"cellmud", -6},      {u"celllawn", -7}};

// Water depths are stored in whole steps of this size, so small changes of level cause no
// announcement to the scans.
constexpr int32_t kLayersWaterStep = 40;
constexpr float kLayersMaxWaterDepth = 1.0e6f;
// Exclusive limit: a rock cell under 50 or more of water does not count as rockside.
constexpr float kLayersMaxRocksideDepth = 50.0f;
// Exclusive limit shared by mud and lawn.
constexpr float kLayersMaxSoftGroundDepth = 30.0f;
constexpr float kLayersMaxLawnWeight = 0.66f;
constexpr int32_t kLayersMudSurface = 11;
constexpr int32_t kLayersWaySurfaces[] = {8, 9, 10, 23, 24};
constexpr int32_t kLayersLawnSurfaces[] = {7, 18, 20, 21, 22};

// Neighbour steps (column, row) and the heading that points to each.
constexpr int32_t kLayersNeighbourSteps[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
// Indexed by the same direction as the steps above: direction 1 goes one row down in number and
// has the heading HalfPi.
constexpr float kLayersNeighbourHeadings[4] = {0.0f, HalfPi, Pi, Pi * 1.5f};

// Assigns the variable if the object has it with this type and adds it otherwise, so a record need
// not declare it beforehand.
template <typename T> void LayersSetVariable(GameObject& object, HashKey key, const T& value)
{
    if (object.HasVariable<T>(key))
    {
        object.GetVariable<T>(key) = value;
    }
    else
    {
        object.AddVariable<T>(HashKeyCache::GetName(key), value);
    }
}

bool LayersContains(const int32_t* first, const int32_t* last, int32_t value)
{
    return std::find(first, last, value) != last;
}

// Whether the cell lies on the terrain's own grid, whose data the tests read.
bool LayersIsTerrainVertex(int32_t cell)
{
    // The terrain's side is asked for here rather than gridSide, because the index goes into the
    // terrain's own arrays.
    const int32_t side = TERRAIN().GetVerticesPerSide();
    return cell >= 0 && cell < side * side;
}

} // namespace

// ---- Map objects --------------------------------------------------------------------------

void CollisionSystemImpl::LoadLayerMap(int32_t layer)
{
    // The layer has to be 1 to 7; it is used as an index without a check.
    const LayersDefinition& definition = kLayersDefinitions[layer - 1];
    GameObjectPtr& map = layerMaps[size_t(layer - 1)];
    map = NewGameObject(definition.record, u"environment");
    if (!map)
    {
        // Without its record the layer still keeps its per-cell values, but nothing is announced
        // to the scans and its agents join no obstacle set.
        return;
    }
    // The negative tag wraps into the top of the unsigned range: -5 becomes 4294967291.
    map->id = uint32_t(definition.tag);
    LayersSetVariable<bool>(*map, ACTIVE, true);
    const HashKey sizeKey = HashKeyCache::LookupOrAdd("size");
    if (map->HasVariable<NiPoint3>(sizeKey))
    {
        // DIMENSION holds half extents, so a size of 80 is stored as 40.
        LayersSetVariable<NiPoint3>(*map, DIMENSION, map->GetVariable<NiPoint3>(sizeKey) * 0.5f);
    }
}

void CollisionSystemImpl::LoadFrontierMap()
{
    LoadLayerMap(kFrontier);
}

void CollisionSystemImpl::LoadRocksideMap()
{
    LoadLayerMap(kRockside);
}

void CollisionSystemImpl::LoadWatersideMap()
{
    LoadLayerMap(kWaterside);
}

void CollisionSystemImpl::LoadWaysideMap()
{
    LoadLayerMap(kWayside);
}

void CollisionSystemImpl::LoadWaterMap()
{
    LoadLayerMap(kWater);
}

void CollisionSystemImpl::LoadMudMap()
{
    LoadLayerMap(kMud);
}

void CollisionSystemImpl::LoadLawnMap()
{
    LoadLayerMap(kLawn);
}

// Unlike the loading and placing functions, this accepts any number and answers one outside 1 to 7
// with an empty pointer.
GameObjectPtr CollisionSystemImpl::GetLayerMap(int32_t layer) const
{
    if (layer < kFrontier || layer > kLawn)
    {
        return {};
    }
    return layerMaps[size_t(layer - 1)];
}

// One map object serves all cells of its layer, so it has to be moved right before each scan call;
// the next call overwrites the place. The map must not be empty, which callers check first.
void CollisionSystemImpl::PlaceLayerMap(int32_t layer, int32_t cell)
{
    GameObject& map = *layerMaps[size_t(layer - 1)];
    LayersSetVariable<cPosition>(map, POSITION, GetCellPosition(cell));
    LayersSetVariable<GameInt>(map, CELL, cell);
}

// ---- Cell tests -----------------------------------------------------------------------------

int32_t CollisionSystemImpl::NeighbourCell(int32_t cell, int32_t direction) const
{
    // Splits the cell into column and row, steps, and joins them again. On a grid of side 10, east
    // of cell 9 is column 10: with wrap that becomes column 0 and cell 0, without wrap the result
    // is -1. The direction has to be 0 to 3.
    int32_t column = cell % gridSide + kLayersNeighbourSteps[direction][0];
    int32_t row = cell / gridSide + kLayersNeighbourSteps[direction][1];
    if (TERRAIN().GetVertexGrid().GetWrap())
    {
        // The side is added before the remainder because -1 % side would stay negative.
        column = (column + gridSide) % gridSide;
        row = (row + gridSide) % gridSide;
    }
    if (column < 0 || column >= gridSide || row < 0 || row >= gridSide)
    {
        return -1;
    }
    return column + row * gridSide;
}

bool CollisionSystemImpl::IsCellLocked(int32_t cell) const
{
    if (!LayersIsTerrainVertex(cell))
    {
        // A cell off the terrain counts as not locked, which lets a locked cell beside it be a
        // frontier.
        return false;
    }
    const uint32_t flags = TERRAIN().GetGroundGrid().Surfaces().GetCell(cell).flags;
    return (flags & (SurfaceData::kBorder | SurfaceData::kExterior)) != 0;
}

bool CollisionSystemImpl::IsCellUnderWater(int32_t cell) const
{
    // The range tests come first so that the terrain is never asked about a cell it does not have.
    return IsLayerCell(cell) && LayersIsTerrainVertex(cell) && !TERRAIN().IsCellDry(cell);
}

float CollisionSystemImpl::CellWaterDepth(int32_t cell) const
{
    if (!IsCellUnderWater(cell))
    {
        return 0.0f;
    }
    const TerrainImpl& terrain = TERRAIN();
    const float depth = terrain.GetWaterLevel() - terrain.GetVertexHeight(cell);
    // The water level comes from the level file: an absurd one must not overflow the depth
    // steps.
    return std::isfinite(depth) ? std::min(depth, kLayersMaxWaterDepth) : 0.0f;
}

// Makes no range check; the cell tests that call it do so first.
int32_t CollisionSystemImpl::CellSurface(int32_t cell) const
{
    return TERRAIN().GetGroundGrid().Surfaces().GetCell(cell).shownSurface;
}

bool CollisionSystemImpl::IsRockCell(int32_t cell) const
{
    if (!IsLayerCell(cell) || !LayersIsTerrainVertex(cell) || !groundSurfaces)
    {
        return false;
    }
    const int32_t surface = CellSurface(cell);
    // Counts each surface number between the two named ends, both included, as rock, plus the
    // single rock surface that may lie outside that range.
    return (surface >= groundSurfaces->GetRockSouthEast() &&
            surface <= groundSurfaces->GetRockNorth()) ||
           surface == groundSurfaces->GetSingleRockSurface();
}

bool CollisionSystemImpl::IsWayCell(int32_t cell) const
{
    return IsLayerCell(cell) && LayersIsTerrainVertex(cell) &&
           LayersContains(std::begin(kLayersWaySurfaces), std::end(kLayersWaySurfaces),
                          CellSurface(cell));
}

bool CollisionSystemImpl::IsMudSurfaceCell(int32_t cell) const
{
    return IsLayerCell(cell) && LayersIsTerrainVertex(cell) &&
           CellSurface(cell) == kLayersMudSurface;
}

bool CollisionSystemImpl::IsLawnSurfaceCell(int32_t cell) const
{
    if (!IsLayerCell(cell) || !LayersIsTerrainVertex(cell))
    {
        return false;
    }
    // The record is read directly instead of through CellSurface because the weight is needed as
    // well as the surface. A weight of exactly the limit no longer counts as lawn.
    const SurfaceData& surface = TERRAIN().GetGroundGrid().Surfaces().GetCell(cell);
    return LayersContains(std::begin(kLayersLawnSurfaces), std::end(kLayersLawnSurfaces),
                          surface.shownSurface) &&
           surface.surfaceValue < kLayersMaxLawnWeight;
}

// ---- Edge tests -----------------------------------------------------------------------------

bool CollisionSystemImpl::TestFrontier(int32_t cell, float& heading) const
{
    // Holds for a locked cell with at least one neighbour that is missing or not locked, so the
    // inside of a locked area carries no obstacles. The first such direction, in the order east,
    // north, west, south, gives the heading.
    if (!IsCellLocked(cell))
    {
        return false;
    }
    for (int32_t direction = 0; direction < 4; ++direction)
    {
        const int32_t neighbour = NeighbourCell(cell, direction);
        if (neighbour < 0 || !IsCellLocked(neighbour))
        {
            heading = kLayersNeighbourHeadings[direction];
            return true;
        }
    }
    return false;
}

// Holds for a rock cell in shallow or no water with at least one neighbour that is not rock. The
// heading points to the highest neighbour above the cell, which need not be the one that made it
// hold; if none is higher, the heading keeps the caller's value.
bool CollisionSystemImpl::TestRockside(int32_t cell, float& heading) const
{
    if (IsCellLocked(cell) || CellWaterDepth(cell) >= kLayersMaxRocksideDepth || !IsRockCell(cell))
    {
        return false;
    }
    bool holds = false;
    const TerrainImpl& terrain = TERRAIN();
    float highest = terrain.GetVertexHeight(cell);
    for (int32_t direction = 0; direction < 4; ++direction)
    {
        const int32_t neighbour = NeighbourCell(cell, direction);
        if (neighbour < 0 || !LayersIsTerrainVertex(neighbour))
        {
            // A missing neighbour is passed over, so the rim of the grid alone does not make a
            // cell rockside.
            continue;
        }
        holds = holds || !IsRockCell(neighbour);
        const float height = terrain.GetVertexHeight(neighbour);
        // Only a strictly greater height replaces the last one. For a cell at 100 with neighbours
        // 120, 150, 150 and 90, the heading goes to the second direction.
        if (height > highest)
        {
            highest = height;
            heading = kLayersNeighbourHeadings[direction];
        }
    }
    return holds;
}

// Here a missing neighbour counts as shore, so water at the rim of an unwrapped grid holds too.
// Locked cells are not excluded.
bool CollisionSystemImpl::TestWaterside(int32_t cell, float& heading) const
{
    if (!IsCellUnderWater(cell))
    {
        return false;
    }
    for (int32_t direction = 0; direction < 4; ++direction)
    {
        const int32_t neighbour = NeighbourCell(cell, direction);
        if (neighbour < 0 || !IsCellUnderWater(neighbour))
        {
            heading = kLayersNeighbourHeadings[direction];
            return true;
        }
    }
    return false;
}

// Marks the ground next to a way, not the way itself, with the heading pointing to the first way
// neighbour. Missing neighbours do not count.
bool CollisionSystemImpl::TestWayside(int32_t cell, float& heading) const
{
    if (IsCellLocked(cell) || IsWayCell(cell))
    {
        return false;
    }
    for (int32_t direction = 0; direction < 4; ++direction)
    {
        const int32_t neighbour = NeighbourCell(cell, direction);
        if (neighbour >= 0 && IsWayCell(neighbour))
        {
            heading = kLayersNeighbourHeadings[direction];
            return true;
        }
    }
    return false;
}

// ---- Refreshes ------------------------------------------------------------------------------

void CollisionSystemImpl::RefreshEdgeCell(int32_t edge, int32_t cell, bool holds, float heading)
{
    iAgent*& agent = layerAgents[size_t(edge)][size_t(cell)];
    float& storedHeading = layerValues[size_t(edge)][size_t(cell)];
    const GameObjectPtr& map = layerMaps[size_t(edge)];
    const int32_t layer = edge + 1;
    if (holds && agent)
    {
        // An unchanged cell costs no library call.
        storedHeading = heading;
        return;
    }
    if (holds)
    {
        iShape* shape = layerShapes[size_t(edge)];
        if (!mesh || !shape)
        {
            return;
        }
        const cPosition position = GetCellPosition(cell);
        agent = mesh->placeAgent(shape, position);
        if (!agent)
        {
            // The table entry is still null, so the next refresh of the cell tries again.
            return;
        }
        agent->moveTo(position);
        // The tag lets a query that meets this agent tell which layer it belongs to.
        agent->setUserData(kLayersDefinitions[edge].tag);
        storedHeading = heading;
        // The map object stands in for the owner: its COLLISIONCONTEXTADD names the kinds that
        // this obstacle blocks.
        AddToKindContexts(agent, false, map);
        if (map)
        {
            PlaceLayerMap(layer, cell);
            AISYSTEM().AddScanObject(map);
        }
        return;
    }
    if (agent)
    {
        // The agent has to leave the obstacle sets before it is destroyed. The stored heading is
        // not reset, so HasLayerAt, not GetLayerValue, tells whether the layer holds.
        RemoveFromKindContexts(agent, false, map);
        agent->destroy();
        agent = nullptr;
        if (map)
        {
            PlaceLayerMap(layer, cell);
            AISYSTEM().RemoveScanObject(map);
        }
    }
}

void CollisionSystemImpl::RefreshFrontierCell(int32_t cell)
{
    if (!IsLayerCell(cell))
    {
        return;
    }
    // This heading stays stored when the test holds without choosing a direction, as TestRockside
    // can do.
    float heading = 0.0f;
    const bool holds = TestFrontier(cell, heading);
    RefreshEdgeCell(kFrontier - 1, cell, holds, heading);
}

void CollisionSystemImpl::RefreshRocksideCell(int32_t cell)
{
    if (!IsLayerCell(cell))
    {
        return;
    }
    float heading = 0.0f;
    const bool holds = TestRockside(cell, heading);
    RefreshEdgeCell(kRockside - 1, cell, holds, heading);
}

void CollisionSystemImpl::RefreshWatersideCell(int32_t cell)
{
    if (!IsLayerCell(cell))
    {
        return;
    }
    float heading = 0.0f;
    const bool holds = TestWaterside(cell, heading);
    RefreshEdgeCell(kWaterside - 1, cell, holds, heading);
}

void CollisionSystemImpl::RefreshWaysideCell(int32_t cell)
{
    if (!IsLayerCell(cell))
    {
        return;
    }
    float heading = 0.0f;
    const bool holds = TestWayside(cell, heading);
    RefreshEdgeCell(kWayside - 1, cell, holds, heading);
}

void CollisionSystemImpl::RefreshWaterCell(int32_t cell)
{
    if (!IsLayerCell(cell))
    {
        return;
    }
    const int32_t depth = int32_t(CellWaterDepth(cell));
    // Integer division rounds down to a whole step: depth 95 is stored as 80, depth 39 as 0. A
    // cell under less than 40 of water is therefore not in the water layer, though it can be
    // waterside.
    const float value = float(depth / kLayersWaterStep * kLayersWaterStep);
    float& stored = layerValues[kWater - 1][size_t(cell)];
    // Exact comparison works because both are multiples of 40 small enough for a float to hold
    // exactly.
    if (stored == value)
    {
        return;
    }
    // The direction of change has to be taken before the stored value is overwritten.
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
        // Each step deeper is announced as an addition and each step shallower as a removal, so
        // going from 80 to 40 removes although water remains.
        AISYSTEM().AddScanCellObject(map);
    }
    else
    {
        AISYSTEM().RemoveScanCellObject(map);
    }
}

void CollisionSystemImpl::RefreshBitCell(std::vector<bool>& bits, int32_t layer, int32_t cell,
                                         bool holds)
{
    if (bits[size_t(cell)] == holds)
    {
        return;
    }
    // The bit is stored before the map is looked at, so HasLayerAt is right even without a map
    // object.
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

void CollisionSystemImpl::RefreshMudCell(int32_t cell)
{
    if (!IsLayerCell(cell))
    {
        return;
    }
    // Mud holds only where the cell and all four neighbours have the mud surface, so the outermost
    // mud cells of a patch are left out. The water and lock tests apply to the cell itself.
    bool holds = !IsCellLocked(cell) && IsMudSurfaceCell(cell) &&
                 CellWaterDepth(cell) < kLayersMaxSoftGroundDepth;
    for (int32_t direction = 0; holds && direction < 4; ++direction)
    {
        // A missing neighbour arrives as -1, fails the range test and ends the loop, so mud never
        // holds at the rim of an unwrapped grid.
        holds = IsMudSurfaceCell(NeighbourCell(cell, direction));
    }
    RefreshBitCell(mudCells, kMud, cell, holds);
}

void CollisionSystemImpl::RefreshLawnCell(int32_t cell)
{
    if (!IsLayerCell(cell))
    {
        return;
    }
    // Lawn looks at the cell alone, so it reaches to the very edge of a patch, unlike mud.
    const bool holds = !IsCellLocked(cell) && IsLawnSurfaceCell(cell) &&
                       CellWaterDepth(cell) < kLayersMaxSoftGroundDepth;
    RefreshBitCell(lawnCells, kLawn, cell, holds);
}

// Refreshes the edge layers of the given cells only. Neighbours outside the set, and the water,
// mud and lawn layers, are left for other refreshes.
void CollisionSystemImpl::RefreshEditedCells(int32_t editKind, const std::set<int32_t>& cells)
{
    if ((editKind != 1 && editKind != 4) || !loaded)
    {
        return;
    }
    for (const int32_t cell : cells)
    {
        if (cell < 0 || cell >= cellCount)
        {
            // The set may name cells outside the grid; they are skipped without stopping the rest.
            continue;
        }
        RefreshFrontierCell(cell);
        RefreshWatersideCell(cell);
        RefreshRocksideCell(cell);
        RefreshWaysideCell(cell);
    }
}

// ---- Queries of the tables ----------------------------------------------------------------

bool CollisionSystemImpl::HasLayerAt(int32_t cell, int32_t layer) const
{
    if (!IsLayerCell(cell))
    {
        return false;
    }
    switch (layer)
    {
    case kFrontier:
    case kRockside:
    case kWaterside:
    case kWayside:
        // For an edge layer the agent decides, so a cell whose obstacle could not be placed counts
        // as not holding.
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

float CollisionSystemImpl::GetLayerValue(int32_t cell, int32_t layer) const
{
    // Mud and lawn keep only a bit, so they yield 0 here like any unknown layer. Water gives the
    // depth in whole steps.
    if (!IsLayerCell(cell) || layer < kFrontier || layer > kWater)
    {
        return 0.0f;
    }
    return layerValues[size_t(layer - 1)][size_t(cell)];
}

iAgent* CollisionSystemImpl::GetLayerAgent(int32_t cell, int32_t layer) const
{
    if (!IsLayerCell(cell) || layer < kFrontier || layer > kWayside)
    {
        return nullptr;
    }
    return layerAgents[size_t(layer - 1)][size_t(cell)];
}

// Frees the agents and empties the tables together, so no pointer to a freed agent remains. The
// tables have to be sized again before a cell is refreshed, since the refreshes index them
// directly.
void CollisionSystemImpl::DestroyLayerAgents()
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
        // Drops the system's hold on the map objects; a layer announces nothing until its map is
        // loaded again.
        map = nullptr;
    }
}
