/*
 * Passes a set of edited ground cells on to the parts that depend on them, with a different reach
 * for each kind of edit. Heights and area changes go to the ground grid, the collision system and
 * the plants, while surface changes leave collision out. Collision is refreshed only once loaded,
 * and the ground link only where one is set.
 */
#include "buildmode/CellRefresh.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "buildmode/BuildModeServices.h"

#include <vector>

void CellRefresh::Notify(int32_t kind, const std::set<int32_t>& cells)
{
    TERRAIN().GetGroundGrid().NotifyCellsChanged(kind, cells);
    if (GroundRefreshLink* ground = BUILDMODESERVICES().ground)
    {
        ground->NotifyPlants(kind, cells);
    }
}

void CellRefresh::Heights(const std::set<int32_t>& cells)
{
    if (cells.empty())
    {
        return;
    }
    // The grid, terrain and collision take the new heights first; objects standing on the cells
    // are refitted last.
    TERRAIN().GetGroundGrid().NotifyCellsChanged(kHeightKind, cells);
    TERRAIN().UpdateCells(cells);
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    if (collision.IsLoaded())
    {
        collision.RefreshEditedCells(kHeightKind, cells);
    }
    if (GroundRefreshLink* ground = BUILDMODESERVICES().ground)
    {
        ground->NotifyPlants(kHeightKind, cells);
        ground->RefitObjectsOnCells(cells);
    }
}

void CellRefresh::Area(const std::set<int32_t>& cells)
{
    if (cells.empty())
    {
        return;
    }
    TERRAIN().GetGroundGrid().NotifyCellsChanged(kAreaKind, cells);
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    if (collision.IsLoaded())
    {
        collision.RefreshEditedCells(kAreaKind, cells);
    }
    if (GroundRefreshLink* ground = BUILDMODESERVICES().ground)
    {
        ground->NotifyPlants(kAreaKind, cells);
    }
}

void CellRefresh::Surfaces(const std::set<int32_t>& cells)
{
    if (cells.empty())
    {
        return;
    }
    Notify(kSurfaceKind, cells);
    if (GroundRefreshLink* ground = BUILDMODESERVICES().ground)
    {
        ground->RefreshCells(cells);
    }
}

// Adds to what the set already holds, so overlaps are stored once: two adjacent inner cells give
// 12 entries, not 18.
void CellRefresh::AddWithNeighbours(int32_t cell, std::set<int32_t>& cells)
{
    cells.insert(cell);
    std::vector<int> neighbours;
    TERRAIN().GetVertexGrid().GetNeighbours(cell, neighbours);
    cells.insert(neighbours.begin(), neighbours.end());
}
