#pragma once
// The way cells an actor walked on recently (LASTWAYCELLLIST) and the search
// for a nearby way cell it has not: the lists are kept by the controller kind
// "lastwaycelllist", the visitors' strolls read them.

#include "objects/GameObjectPtr.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <cstdint>

bool IsInLastWayCellList(GameObjectPtr object, int32_t cell);
// The nearest way cell, from the cell outwards over the four grid neighbours
// up to depth steps, that is not in the list and where the actor can stand;
// cell -1 when none.
cPosition FindFreeWayCell(GameObjectPtr object, int32_t cell, int32_t depth);
