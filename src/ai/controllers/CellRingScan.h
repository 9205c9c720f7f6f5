#pragma once
// The walk shared by the scan controllers: square rings of terrain cells around an object's
// cell, and the incremental update of a scan centre. Ring r around a cell is the cell itself
// for r = 0, else the 8r cells at distance r in x or y, walked from the corner (-r, -r) along
// +x, +y, -x and -y. The square of a scan centre reaches range cells in x and y; after a move
// only the cells that entered the square are scanned.

#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKey.h"

#include <algorithm>
#include <cstdint>

class CellRingScan
{
public:
    explicit CellRingScan(int32_t range) : m_range(range) {}

    // Calls visit(cell, x, y) for every cell of ring r around the centre, with the walk's
    // point (x, y). Points off the terrain are passed over. Without cell positions (no
    // collision load) there is no ring to walk.
    template <typename Visit>
    static void WalkRing(const cPosition& centre, int32_t ring, Visit&& visit)
    {
        const CollisionSystemImpl& collision = COLLISIONSYSTEM();
        if (ring <= 0 || collision.GetCellCount() <= 0)
        {
            return;
        }
        const int64_t step = collision.GetCellSize();
        int64_t x = centre.x - ring * step;
        int64_t y = centre.y - ring * step;
        static constexpr int32_t kLegX[4] = {1, 0, -1, 0};
        static constexpr int32_t kLegY[4] = {0, 1, 0, -1};
        const CCellPartitionSystemImpl& partition = CELLPARTITIONSYSTEM();
        for (int32_t leg = 0; leg < 4; ++leg)
        {
            for (int32_t i = 0; i < 2 * ring; ++i)
            {
                const int32_t cell =
                    partition.GetCellIndex(static_cast<float>(x), static_cast<float>(y));
                if (cell >= 0)
                {
                    visit(cell, x, y);
                }
                x += kLegX[leg] * step;
                y += kLegY[leg] * step;
            }
        }
    }

    // Calls visit(cell) for the cells of ring r around the cell.
    template <typename Visit> static void VisitRing(int32_t cell, int32_t ring, Visit&& visit)
    {
        if (cell < 0)
        {
            return;
        }
        if (ring == 0)
        {
            visit(cell);
            return;
        }
        WalkRing(COLLISIONSYSTEM().GetCellPosition(cell), ring,
                 [&](int32_t found, int64_t, int64_t) { visit(found); });
    }

    // Rings range .. 0 around the cell.
    template <typename Visit> void VisitFull(int32_t cell, Visit&& visit) const
    {
        for (int32_t ring = m_range; ring >= 0; --ring)
        {
            VisitRing(cell, ring, visit);
        }
    }

    // The cells of ring r around newCell whose point lies outside the square of oldCell; true
    // when it visited one.
    template <typename Visit>
    bool VisitNewRing(int32_t oldCell, int32_t newCell, int32_t ring, Visit&& visit) const
    {
        if (oldCell < 0 || newCell < 0)
        {
            return false;
        }
        const CollisionSystemImpl& collision = COLLISIONSYSTEM();
        const cPosition old = collision.GetCellPosition(oldCell);
        const cPosition now = collision.GetCellPosition(newCell);
        if (ring == 0)
        {
            if (!IsOutsideSquare(old, now.x, now.y))
            {
                return false;
            }
            visit(newCell);
            return true;
        }
        bool visited = false;
        WalkRing(now, ring, [&](int32_t cell, int64_t x, int64_t y) {
            if (IsOutsideSquare(old, x, y))
            {
                visit(cell);
                visited = true;
            }
        });
        return visited;
    }

    // The new rings from the outermost inwards, up to the first ring without a new cell.
    template <typename Visit>
    void VisitIncremental(int32_t oldCell, int32_t newCell, Visit&& visit) const
    {
        for (int32_t ring = m_range; ring >= 0; --ring)
        {
            if (!VisitNewRing(oldCell, newCell, ring, visit))
            {
                return;
            }
        }
    }

    // The update step on the object's scan centre (the variable under centreKey): a full scan
    // when the object first has a cell, an incremental one when its cell changed, a reset when
    // it lost its cell.
    template <typename Visit>
    void UpdateCentre(GameObject& object, HashKey centreKey, Visit&& visit) const
    {
        const int32_t cell = object.GetVariable<GameInt>(CELL);
        const int32_t centre = object.GetVariable<GameInt>(centreKey);
        // A negative centre of any value (a save may hold one) means nothing scanned yet.
        if (centre < 0)
        {
            if (cell >= 0)
            {
                object.GetVariable<GameInt>(centreKey) = cell;
                VisitFull(cell, visit);
            }
            return;
        }
        if (cell == centre)
        {
            return;
        }
        // Any negative cell means the object has none; the centre is forgotten.
        if (cell >= 0)
        {
            VisitIncremental(centre, cell, visit);
        }
        object.GetVariable<GameInt>(centreKey) = cell >= 0 ? cell : -1;
    }

private:
    // A point is outside the square when its larger axis distance exceeds range cells.
    bool IsOutsideSquare(const cPosition& centre, int64_t x, int64_t y) const
    {
        const int64_t dx = x - centre.x;
        const int64_t dy = y - centre.y;
        const int64_t reach = int64_t(m_range) * COLLISIONSYSTEM().GetCellSize();
        return std::max(dx * dx, dy * dy) > reach * reach;
    }

    int32_t m_range;
};
