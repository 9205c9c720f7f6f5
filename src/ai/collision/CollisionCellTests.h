#pragma once
// What the terrain says about a collision cell: its neighbours, whether it is locked, under
// water (and how deep), rock, way, mud or lawn. Cells off the current load, or off the
// terrain's own grid, are none of these.

#include <cstdint>

class CollisionGroundMesh;
class GroundSurfaceQueries;

class CollisionCellTests
{
public:
    explicit CollisionCellTests(const CollisionGroundMesh& ground) : ground(ground) {}
    CollisionCellTests(const CollisionCellTests&) = delete;
    CollisionCellTests& operator=(const CollisionCellTests&) = delete;

    // The renderer's ground surface manager, which names the rock surfaces; not owned, may be
    // null (then no cell counts as rock).
    void SetGroundSurfaces(const GroundSurfaceQueries* surfaces) { groundSurfaces = surfaces; }

    // The neighbour of a cell in direction 0..3 (east, north, west, south), or -1.
    int32_t NeighbourCell(int32_t cell, int32_t direction) const;
    // The heading that points to the neighbour in a direction.
    static float NeighbourHeading(int32_t direction);
    bool IsCellLocked(int32_t cell) const;
    bool IsCellUnderWater(int32_t cell) const;
    float CellWaterDepth(int32_t cell) const;
    bool IsRockCell(int32_t cell) const;
    bool IsWayCell(int32_t cell) const;
    // A way cell that is not locked, from one read of its surface record.
    bool IsOpenWayCell(int32_t cell) const;
    bool IsMudSurfaceCell(int32_t cell) const;
    bool IsLawnSurfaceCell(int32_t cell) const;
    // Whether the cell lies on the terrain's own grid, whose data the tests read.
    static bool IsTerrainVertex(int32_t cell);

private:
    // A cell of the load that lies on the terrain's grid.
    bool IsTerrainCell(int32_t cell) const;
    int32_t CellSurface(int32_t cell) const;

    const CollisionGroundMesh& ground;
    const GroundSurfaceQueries* groundSurfaces = nullptr;
};
