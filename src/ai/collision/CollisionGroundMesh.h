#pragma once
// The ground of the collision system: the pathfinding library, the flat mesh that it builds
// over the terrain, the grid numbers of the current load and one mesh position per terrain
// vertex ("cell"), and the conversion of world points to mesh positions.

#include "platform/pathfinding/PathEngineInterface.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CollisionGroundMesh
{
public:
    CollisionGroundMesh() = default;
    CollisionGroundMesh(const CollisionGroundMesh&) = delete;
    CollisionGroundMesh& operator=(const CollisionGroundMesh&) = delete;

    // Takes the level's numbers when they are usable and marks the load as begun; false with
    // a log entry otherwise.
    bool SetSize(int32_t tiles, int32_t verticesPerTileSide, int32_t cellSize);
    // A load that failed after SetSize leaves the cell tables off.
    void MarkFailed() { loaded = false; }
    // Loads the library and checks its version and its self test.
    bool LoadLibrary();
    // The ground mesh for the numbers of SetSize; no mesh when the library refuses both the
    // partitioned square and the fallback square.
    void BuildMesh(int32_t tiles, int32_t verticesPerTileSide);
    void BuildCellPositions();
    // Destroys the mesh and frees every object of the library; the library stays loaded.
    void Release();

    iPathEngine* PathEngine() const { return pathEngine; }
    iMesh* Mesh() const { return mesh; }
    int32_t GridSide() const { return gridSide; }
    int32_t CellCount() const { return cellCount; }
    int32_t CellSize() const { return cellSize; }
    bool IsLoaded() const { return loaded; }
    // Whether the cell index lies inside the cell tables of the current load.
    bool IsCell(int32_t cell) const { return loaded && cell >= 0 && cell < cellCount; }
    // Slots of the cell position table, and those of them that hold a placed position.
    size_t CellPositionSlots() const { return cellPositions.size(); }
    size_t PlacedCellPositions() const { return mesh ? cellPositions.size() : 0; }

    // The mesh position of a cell; a position with cell -1 for any other index.
    const cPosition& GetCellPosition(int32_t cell) const;
    // The mesh position under a world point; cell -1 off the mesh or without one.
    cPosition PositionForPoint(int32_t x, int32_t y) const;
    cPosition PositionForPointF(float x, float y) const;
    cPosition PositionAtDistance(const cPosition& start, float heading, float distance) const;

    // floor(v) and trunc(v) as mesh coordinates: values far off any mesh become the nearest
    // limit and NaN the lower limit (floor) or 0 (trunc), instead of an undefined conversion.
    static int32_t FloorToMesh(float v);
    static int32_t TruncToMesh(float v);

private:
    iPathEngine* pathEngine = nullptr;
    iMesh* mesh = nullptr;
    int32_t gridSide = 0;
    int32_t cellCount = 0;
    int32_t cellSize = 200;
    std::vector<cPosition> cellPositions;
    bool loaded = false;
};
