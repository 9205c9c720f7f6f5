/*
 * Keeps a copy of the obstacle edge that was met, so the result does not depend on the caller's
 * array.
 */
#include "platform/pathfinding/CollisionResult.h"

#include <algorithm>

namespace pathfinding {

CollisionResult::CollisionResult(const int32_t (&line)[4], iAgent* agent) : agent_(agent)
{
    std::copy(line, line + 4, line_);
}

void CollisionResult::getCollidingLine(int32_t* coords) const
{
    std::copy(line_, line_ + 4, coords);
}

} // namespace pathfinding
