/*
 * Answers whether an actor's list of recent way cells holds a cell, and searches the grid
 * recursively for a way cell outside that list where the actor can stand. The search passes
 * failure up as a position whose cell is -1.
 */
#include "actors/motion/LastWayCells.h"

#include "actors/actor/ActorVariables.h"
#include "actors/motion/TargetPositionChecks.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "objects/GameObject.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"

#include <algorithm>

bool IsInLastWayCellList(GameObjectPtr object, int32_t cell)
{
    if (!object)
    {
        return false;
    }
    // An object without the list rules out no cell.
    const auto* list = FindHot<LASTWAYCELLLIST, STDvector<GameInt>>(*object);
    return list && std::any_of(list->begin(), list->end(),
                               [cell](GameInt entry) { return entry.value == cell; });
}

cPosition FindFreeWayCell(GameObjectPtr object, int32_t cell, int32_t depth)
{
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    if (!object)
    {
        return collision.GetCellPosition(-1);
    }
    if (collision.IsWayCell(cell) && !IsInLastWayCellList(object, cell))
    {
        const cPosition position = collision.GetCellPosition(cell);
        if (CheckTargetPosition(object, position, PointOf(*object, ROTATION).z, GameObjectPtr(),
                                ANIM_STAND, false))
        {
            return position;
        }
    }
    // Depth 0 tries the given cell alone. With depth 2, the east neighbour and then its own four
    // neighbours are tried before the north one, and the first hit ends the search.
    if (depth - 1 >= 0 && cell >= 0 && collision.GetGridSide() > 0)
    {
        // East, north, west, south: x + 1, y - 1, x - 1, y + 1.
        for (int32_t direction = 0; direction < 4; ++direction)
        {
            const int32_t neighbour = collision.NeighbourCell(cell, direction);
            // A negative neighbour is skipped, so the recursion gets valid cells only.
            if (neighbour < 0)
            {
                continue;
            }
            const cPosition found = FindFreeWayCell(object, neighbour, depth - 1);
            if (found.cell != -1)
            {
                return found;
            }
        }
    }
    return collision.GetCellPosition(-1);
}
