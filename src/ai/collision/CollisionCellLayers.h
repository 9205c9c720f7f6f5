#pragma once
// The seven cell layers of the collision system. The four edge layers (frontier, rockside,
// waterside, wayside) put a small square obstacle on each cell where they hold, facing the
// neighbour that makes them hold; water keeps a depth per cell, mud and lawn one bit. Each
// layer's map object is moved to a cell and handed to the AI system's scans whenever the
// layer starts or stops holding there. The timer sweep refreshes a few cells per tick.

#include "ai/collision/CollisionNames.h"
#include "objects/GameObjectPtr.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

class CollisionCellTests;
class CollisionGroundMesh;
class CollisionKindContexts;
class CollisionShapes;

class CollisionCellLayers : public CollisionNames
{
public:
    CollisionCellLayers(const CollisionGroundMesh& ground, const CollisionShapes& shapes,
                        const CollisionKindContexts& contexts, const CollisionCellTests& cells);
    CollisionCellLayers(const CollisionCellLayers&) = delete;
    CollisionCellLayers& operator=(const CollisionCellLayers&) = delete;

    // Sizes the tables to the load's cells, all empty.
    void Allocate();
    // Destroys the edge agents, empties the tables and lets go of the map objects.
    void Release();
    // The layer's map object (1..7), made from its record in the data folder "environment".
    void LoadLayerMap(int32_t layer);

    // Bring one layer up to date at one cell; nothing while not loaded. An edge layer (1..4)
    // places or removes its agent; water, mud and lawn update their stored value.
    void RefreshEdgeLayer(int32_t layer, int32_t cell);
    void RefreshWaterCell(int32_t cell);
    void RefreshMudCell(int32_t cell);
    void RefreshLawnCell(int32_t cell);
    // Every layer of every cell; the next few cells of the sweep; edited cells.
    void RefreshAllCells();
    void SweepTick();
    void RefreshEditedCells(int32_t editKind, const std::set<int32_t>& cells);
    int32_t GetRefreshCursor() const { return refreshCursor; }

    // Whether the layer (1..7) holds at the cell.
    bool HasLayerAt(int32_t cell, int32_t layer) const;
    // Stored per-cell values: an edge layer's heading (layers 1..4) or the water depth (5).
    float GetLayerValue(int32_t cell, int32_t layer) const;
    // The agent of an edge layer (1..4) at the cell, or null.
    iAgent* GetLayerAgent(int32_t cell, int32_t layer) const;
    // The map object of a layer (1..7); empty when its record was missing.
    GameObjectPtr GetLayerMap(int32_t layer) const;
    // The layer's map object placed at the cell, or empty when the layer does not hold there.
    GameObjectPtr QueryByKind(int32_t layer, int32_t cell) const;
    // The layer whose tag an agent carries as user data, or kNoLayer.
    static int32_t LayerKindFromUserData(int32_t userData);

    // Slots of the per-cell tables, and the number of cell bits.
    size_t TableSlots() const;
    size_t BitCount() const { return mudCells.size() + lawnCells.size(); }

private:
    // Runs the seven layer refreshes of one cell in the sweep order.
    void RefreshCell(int32_t cell);
    // The edge layer's test: whether it holds at the cell and the heading it faces.
    bool TestEdge(int32_t layer, int32_t cell, float& heading) const;
    // Whether the test holds for some neighbour of the cell (given as -1 when it lies off the
    // grid); the heading points to the first such neighbour.
    template <typename Test> bool FirstNeighbour(int32_t cell, Test test, float& heading) const;
    bool TestFrontier(int32_t cell, float& heading) const;
    bool TestRockside(int32_t cell, float& heading) const;
    bool TestWaterside(int32_t cell, float& heading) const;
    bool TestWayside(int32_t cell, float& heading) const;
    // Sets or clears a bit layer (mud, lawn) and tells the AI system.
    void RefreshBitCell(std::vector<bool>& bits, int32_t layer, int32_t cell, bool holds);
    // Moves a layer's map object to the cell (POSITION and CELL).
    void PlaceLayerMap(int32_t layer, int32_t cell) const;

    const CollisionGroundMesh& ground;
    const CollisionShapes& shapes;
    const CollisionKindContexts& contexts;
    const CollisionCellTests& cells;
    // Frontier, rockside, waterside, wayside.
    std::array<std::vector<iAgent*>, kEdgeLayerCount> layerAgents;
    // Frontier, rockside, waterside, wayside headings; water depth in steps of 40.
    std::array<std::vector<float>, kEdgeLayerCount + 1> layerValues;
    std::vector<bool> mudCells;
    std::vector<bool> lawnCells;
    // Frontier, rockside, waterside, wayside, water, mud, lawn.
    std::array<GameObjectPtr, kLayerCount> layerMaps;
    int32_t refreshCursor = 0;
};
