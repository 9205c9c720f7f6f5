#pragma once
// The obstacle fields one query works on, in the order it gathered them. A query needs a
// handful, and the AI runs several queries per actor and step: they are held in place, so that
// setting one up costs next to nothing.
#include "platform/pathfinding/InPlaceList.h"

namespace pathfinding {

class ObstacleField;

using FieldList = InPlaceList<const ObstacleField, 16>;

} // namespace pathfinding
