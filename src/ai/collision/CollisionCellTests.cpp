/*
 * Answers questions about single cells, such as whether one is locked, under water or of a certain
 * surface, from the terrain's current data; no answer is stored. Cells are numbered row by row as
 * column + row * side, and NeighbourCell steps between them, giving -1 off the grid. The yes-or-no
 * tests check the range before they read the terrain, so they take that -1 and answer false.
 */
#include "ai/collision/CollisionCellTests.h"

#include "ai/collision/CollisionGroundMesh.h"
#include "ai/terrain/GroundSurfaceQueries.h"
#include "ai/terrain/TerrainImpl.h"
#include "objects/MathConstants.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr float kCellTestsMaxWaterDepth = 1.0e6f;
constexpr float kCellTestsMaxLawnWeight = 0.66f;
constexpr int32_t kCellTestsMudSurface = 11;
constexpr int32_t kCellTestsWaySurfaces[] = {8, 9, 10, 23, 24};
constexpr int32_t kCellTestsLawnSurfaces[] = {7, 18, 20, 21, 22};

// Neighbour steps (column, row) and the heading that points to each.
constexpr int32_t kCellTestsNeighbourSteps[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
// Has the same direction index as the steps above, so both tables must be reordered together.
constexpr float kCellTestsNeighbourHeadings[4] = {0.0f, HalfPi, Pi, Pi * 1.5f};

template <size_t N> bool CellTestsContains(const int32_t (&values)[N], int32_t value)
{
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

} // namespace

bool CollisionCellTests::IsTerrainVertex(int32_t cell)
{
    const int32_t side = TERRAIN().GetVerticesPerSide();
    return cell >= 0 && cell < side * side;
}

bool CollisionCellTests::IsTerrainCell(int32_t cell) const
{
    // The ground grid and the terrain each have their own size, so a cell has to lie within both
    // before its terrain data is read.
    return ground.IsCell(cell) && IsTerrainVertex(cell);
}

float CollisionCellTests::NeighbourHeading(int32_t direction)
{
    return kCellTestsNeighbourHeadings[direction];
}

int32_t CollisionCellTests::NeighbourCell(int32_t cell, int32_t direction) const
{
    const int32_t gridSide = ground.GridSide();
    int32_t column = cell % gridSide + kCellTestsNeighbourSteps[direction][0];
    int32_t row = cell / gridSide + kCellTestsNeighbourSteps[direction][1];
    if (TERRAIN().GetVertexGrid().GetWrap())
    {
        // Adding the side first keeps the remainder from going negative: with a side of 100,
        // column -1 becomes 99.
        column = (column + gridSide) % gridSide;
        row = (row + gridSide) % gridSide;
    }
    // The column needs its own check. With a side of 100, the step from cell 199 to column 100
    // would otherwise give 200, the first cell of the next row.
    if (column < 0 || column >= gridSide || row < 0 || row >= gridSide)
    {
        return -1;
    }
    return column + row * gridSide;
}

bool CollisionCellTests::IsCellLocked(int32_t cell) const
{
    if (!IsTerrainVertex(cell))
    {
        return false;
    }
    const uint32_t flags = TERRAIN().GetGroundGrid().Surfaces().GetCell(cell).flags;
    // Either flag is enough to lock the cell.
    return (flags & (SurfaceData::kBorder | SurfaceData::kExterior)) != 0;
}

bool CollisionCellTests::IsCellUnderWater(int32_t cell) const
{
    return IsTerrainCell(cell) && !TERRAIN().IsCellDry(cell);
}

float CollisionCellTests::CellWaterDepth(int32_t cell) const
{
    if (!IsCellUnderWater(cell))
    {
        return 0.0f;
    }
    const TerrainImpl& terrain = TERRAIN();
    // An infinite or NaN result ends up as 0, not as the cap, so such a cell counts as having no
    // depth.
    const float depth = terrain.GetWaterLevel() - terrain.GetVertexHeight(cell);
    // The water level comes from the level file: an absurd one must not overflow the depth
    // steps.
    return std::isfinite(depth) ? std::min(depth, kCellTestsMaxWaterDepth) : 0.0f;
}

int32_t CollisionCellTests::CellSurface(int32_t cell) const
{
    // Reads the grid without a range check, so callers test IsTerrainCell first.
    return TERRAIN().GetGroundGrid().Surfaces().GetCell(cell).shownSurface;
}

bool CollisionCellTests::IsRockCell(int32_t cell) const
{
    if (!IsTerrainCell(cell) || !groundSurfaces)
    {
        return false;
    }
    // The rock surfaces form one range, both ends included, plus a single surface that may lie
    // outside it.
    const int32_t surface = CellSurface(cell);
    return (surface >= groundSurfaces->GetRockSouthEast() &&
            surface <= groundSurfaces->GetRockNorth()) ||
           surface == groundSurfaces->GetSingleRockSurface();
}

bool CollisionCellTests::IsWayCell(int32_t cell) const
{
    return IsTerrainCell(cell) && CellTestsContains(kCellTestsWaySurfaces, CellSurface(cell));
}

bool CollisionCellTests::IsOpenWayCell(int32_t cell) const
{
    if (!IsTerrainCell(cell))
    {
        return false;
    }
    const SurfaceData& surface = TERRAIN().GetGroundGrid().Surfaces().GetCell(cell);
    return CellTestsContains(kCellTestsWaySurfaces, surface.shownSurface) &&
           (surface.flags & (SurfaceData::kBorder | SurfaceData::kExterior)) == 0;
}

bool CollisionCellTests::IsMudSurfaceCell(int32_t cell) const
{
    return IsTerrainCell(cell) && CellSurface(cell) == kCellTestsMudSurface;
}

bool CollisionCellTests::IsLawnSurfaceCell(int32_t cell) const
{
    if (!IsTerrainCell(cell))
    {
        return false;
    }
    // One lookup serves both conditions. The weight has to be strictly below the limit, so a value
    // equal to it is not lawn.
    const SurfaceData& surface = TERRAIN().GetGroundGrid().Surfaces().GetCell(cell);
    return CellTestsContains(kCellTestsLawnSurfaces, surface.shownSurface) &&
           surface.surfaceValue < kCellTestsMaxLawnWeight;
}
