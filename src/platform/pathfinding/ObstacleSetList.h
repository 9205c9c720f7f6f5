#pragma once
// The obstacle sets of a context, in the order they were added. The first lies in
// place: a collider context holds one set, which a query then reads with the context
// instead of in a heap block of its own.
#include "platform/pathfinding/InPlaceList.h"

namespace pathfinding {

class ObstacleSet;

using ObstacleSetList = InPlaceList<ObstacleSet, 1>;

} // namespace pathfinding
