/*
 * Turns requests about paths and movement into pathfinding-library queries, working on an object's
 * agent, its stored path and its position variables. Path searches pick a collision context for
 * the object, run within the shared query budget, and hand back a non-empty path that the caller
 * must destroy, or null. Movement comes in two forms: a free step that looks for a slide along
 * whatever blocks it, and an advance along the stored path. Both write the whole-unit position
 * together with its fine fraction and keep the cell partition in step. The neighbour search at the
 * end combines surface, pose and agent tests to choose the next cell for a heading.
 */
#include "ai/collision/CollisionPathQueries.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionCellLayers.h"
#include "ai/collision/CollisionCellTests.h"
#include "ai/collision/CollisionGroundMesh.h"
#include "ai/collision/CollisionGroundPose.h"
#include "ai/collision/CollisionKindContexts.h"
#include "ai/collision/CollisionObstacles.h"
#include "ai/collision/PlaceHandles.h"
#include "ai/terrain/TerrainImpl.h"
#include "engine/main/math/MathHelpers.h"
#include "objects/GameObjectManager.h"
#include "objects/HandleReads.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "objects/variables/VariableHandle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {
// The heading of a vector: direction a points along (cos a, -sin a).
float QueryHeadingOf(float dx, float dy)
{
    // The y axis is negated in this convention, so a vector straight along +y has heading 3π/2 and
    // one along -y has π/2. A zero vector gives 0.
    if (std::fabs(dx) < 0.0001f)
    {
        if (dy == 0.0f)
        {
            return 0.0f;
        }
        return dy > 0.0f ? 3.0f * HalfPi : HalfPi;
    }
    // For (1, 1) atan2 gives π/4, the negation -π/4, and the wrap 7π/4, whose cosine and negated
    // sine are both positive again.
    return WrapAngleTwoPi(-std::atan2(dy, dx));
}

// A float variable, or the fallback when the object lacks it; reach terms may be absent.
float QueryFloatOr(const GameObject& object, HashKey key, float fallback)
{
    const float* value = object.FindVariableQuiet<float>(key);
    return value ? *value : fallback;
}

// The value scaled by the object's MORPHSCALE when it has one.
float QueryMorphScaled(const GameObject& object, float value)
{
    return value * QueryFloatOr(object, MORPHSCALE, 1.0f);
}

NiPoint3 QueryPointOf(GameObject& object, HashKey key)
{
    return object.GetVariable<NiPoint3>(key);
}

// A float through its handle, or the fallback when the object lacks it.
float QueryFloatOr(GameObject& object, VariableHandle<float>& handle, float fallback)
{
    const float* value = object.FindVariableQuiet(handle);
    return value ? *value : fallback;
}

// The path's last position; cell -1 for an empty or missing path.
cPosition QueryLastPosition(const iPath* path)
{
    if (!path || path->size() == 0)
    {
        return {};
    }
    return path->position(path->size() - 1);
}

// Keeps a non-empty path; an empty one is destroyed.
iPath* QueryKeepNonEmpty(iPath* path)
{
    if (path && path->size() == 0)
    {
        path->destroy();
        return nullptr;
    }
    return path;
}

// The object or layer object named by the user data of an agent met at the position: layer
// agents carry negative tags and stand for their layer's map object at the cell.
GameObjectPtr QueryBlockerFor(const CollisionCellLayers& layers, int32_t userData,
                              const cPosition& position)
{
    const int32_t layer = CollisionCellLayers::LayerKindFromUserData(userData);
    if (layer != CollisionNames::kNoLayer)
    {
        const int32_t cell = CELLPARTITIONSYSTEM().GetCellIndex(static_cast<float>(position.x),
                                                                static_cast<float>(position.y));
        return layers.QueryByKind(layer, cell);
    }
    return GAMEOBJECTMANAGER().FindObject(static_cast<uint32_t>(userData));
}

// An empty pointer means that the collision was with something that has no agent, such as the edge
// of the mesh. Call it before the result is destroyed, since the agent is read from the result.
GameObjectPtr QueryBlockerOf(const CollisionCellLayers& layers, const iCollisionResult& result)
{
    const iAgent* met = result.getCollidingAgent();
    if (!met)
    {
        return {};
    }
    return QueryBlockerFor(layers, met->getUserData(), met->getPosition());
}

// Turns (dx, dy) along the colliding line from (x0, y0) to (x1, y1), pushed one unit off the
// blocked side. False for a line of zero length, which gives no direction to slide in.
bool QuerySlideAlongLine(const std::array<int32_t, 4>& line, double fineX, double fineY, float& dx,
                         float& dy)
{
    const double lx = double(line[2]) - double(line[0]);
    const double ly = double(line[3]) - double(line[1]);
    const double lengthSquared = lx * lx + ly * ly;
    if (lengthSquared == 0.0)
    {
        return false;
    }
    // The move is projected onto the line: t is the share of the line's length that the move
    // covers along it. A move of (3, 4) against a line from (0, 0) to (10, 0) gives t = 30 / 100 =
    // 0.3 and a slide of (3, 0).
    const double t = (double(dx) * lx + double(dy) * ly) / lengthSquared;
    double sx = lx * t;
    double sy = ly * t;
    const double ex = fineX + sx;
    const double ey = fineY + sy;
    // The cross product tells on which side of the directed line the slide would end. With the
    // line from (0, 0) to (10, 0), a slide ending at (5, -1) gives 0 > -10, so it is on the
    // blocked side and sy gains 1; an end at (5, 1) is left alone.
    if ((ex - line[0]) * ly > (ey - line[1]) * lx)
    {
        // The push goes along the axis the line runs along least, so that one whole unit really
        // leads away from the line instead of along it.
        if (std::fabs(ly) > std::fabs(lx))
        {
            sx += ly > 0.0 ? -1.0 : 1.0;
        }
        else
        {
            sy += lx >= 0.0 ? 1.0 : -1.0;
        }
    }
    dx = static_cast<float>(sx);
    dy = static_cast<float>(sy);
    return true;
}
} // namespace

// Works out where the actor should stand to interact with the object, and which way it should
// face. The offset is built in the frame of the chosen side, outward distance u and sideways shift
// v, then turned into mesh axes. Without an actor or object it returns false and leaves both
// outputs untouched; a false from the final mesh check comes after both were written.
bool CollisionPathQueries::GetInteractionPoint(GameObjectPtr actor, GameObjectPtr object,
                                               int32_t side, int32_t slot, int32_t atEdge,
                                               cPosition& position, float& heading)
{
    if (!actor || !object)
    {
        return false;
    }
    const NiPoint3 actorSize = QueryPointOf(*actor, DIMENSION);
    const NiPoint3 objectSize = QueryPointOf(*object, DIMENSION);
    const float rotation = QueryPointOf(*object, ROTATION).z;
    const cPosition place = object->GetVariable<cPosition>(POSITION);

    const float interactDistance =
        QueryMorphScaled(*actor, QueryFloatOr(*actor, INTERACTDISTANCE, 0.0f));
    const float interactSideways =
        QueryMorphScaled(*actor, QueryFloatOr(*actor, INTERACTSIDEWAY, 0.0f));
    const float interactorDistance = QueryFloatOr(*object, INTERACTORDISTANCE, 0.0f);
    const float interactorSideways =
        QueryMorphScaled(*object, QueryFloatOr(*object, INTERACTORSIDEWAY, 0.0f));

    const bool flank = object->GetFlag(INTERACTORFLANK);
    // An actor that stands flank-on to the object takes up its y extent towards it instead of its
    // x extent.
    float reach = (flank ? actorSize.y : actorSize.x) + interactDistance + interactorDistance;
    // An actor's collision extent is a lower bound for the reach, so that short interaction
    // distances don't place it closer than its own extent allows.
    if (actor->GetFlag(ACTOR) && actor->collisionExtent > reach)
    {
        reach = actor->collisionExtent;
    }
    const float objectRadius = object->GetFlag(ACTOR) ? object->collisionExtent : 0.0f;
    const float sideways = interactorSideways + interactSideways;
    // With atEdge 1 the reach drops out and the point lies on the object's edge; with 0 the whole
    // reach is added.
    const float forward = static_cast<float>(1 - atEdge) * reach;
    // Slot 1 is the middle of the side; slots 0 and 2 give -1 and +1, which the cases below scale
    // to half an extent either way.
    const float slotOffset = static_cast<float>(slot - 1);

    float u = forward;
    float v = sideways;
    // Sides 0 and 2 use the object's x extent outward, sides 1 and 3 its y extent, each widened to
    // the collision extent if the object is an actor. Sides 2 and 3 negate the slot offset because
    // their frame is turned by half a circle against sides 0 and 1. Other values keep u and v
    // without the object's size or the slot.
    switch (side)
    {
    case 0:
        u = std::max(objectSize.x, objectRadius) + forward;
        v = slotOffset * objectSize.y * 0.5f + sideways;
        break;
    case 1:
        u = std::max(objectSize.y, objectRadius) + forward;
        v = slotOffset * objectRadius * 0.5f + sideways;
        break;
    case 2:
        u = std::max(objectSize.x, objectRadius) + forward;
        v = -slotOffset * objectSize.y * 0.5f + sideways;
        break;
    case 3:
        u = std::max(objectSize.y, objectRadius) + forward;
        v = -slotOffset * objectRadius * 0.5f + sideways;
        break;
    default:
        break;
    }

    // Each side is a quarter turn further than the last. With rotation 0, side 1, u = 50 and v =
    // 10, h is π/2 and the offset becomes (10, -50).
    const float h = static_cast<float>(side) * HalfPi + rotation;
    const float offsetX = u * std::cos(h) + v * std::sin(h);
    const float offsetY = -u * std::sin(h) + v * std::cos(h);

    float facing = h;
    // h points away from the object, so half a turn makes the actor face it. A reversed
    // interaction keeps the outward heading.
    if (!object->GetFlag(INTERACTORREVERSE))
    {
        facing += Pi;
    }
    if (flank)
    {
        facing -= HalfPi;
    }
    // -1 lies outside the wrapped range [0, 2π), so it can stand for "any heading will do" without
    // clashing with a real one.
    heading = object->GetFlag(INTERACTORANYDIRECTION) ? -1.0f : WrapAngleTwoPi(facing);

    position = ground.PositionForPoint(
        CollisionGroundMesh::FloorToMesh(static_cast<float>(place.x) + offsetX),
        CollisionGroundMesh::FloorToMesh(static_cast<float>(place.y) + offsetY));
    return position.cell != -1 && (!ground.Mesh() || ground.Mesh()->isValidPosition(position));
}

// Searches a path from the agent's present position to the target. The budget selects the mode: 0
// forbids searching, a positive value runs the limited search with the callback, a negative one
// searches without limit. The caller owns the returned path; null covers a refused search as well
// as one that found nothing.
iPath* CollisionPathQueries::FindPath(GameObjectPtr object, std::string_view kind, bool own,
                                      const cPosition& target)
{
    const int32_t budget = queryCallBack.budget;
    if (budget == 0)
    {
        return nullptr;
    }
    iAgent* agent = object ? object->agent : nullptr;
    if (!agent || !agent->pathfindingReady() || target.cell == -1)
    {
        return nullptr;
    }
    iContext* context = contexts.GetQueryContext(kind, object, own);
    const cPosition start = agent->getPosition();
    // The region is applied around the start before the context is prepared for this agent's
    // shape, and both come before the search that uses the context. Without a context the search
    // still runs, with null passed for it.
    if (context)
    {
        contexts.ApplyQueryRegion(context, start);
        context->preparePathfinding(agent->getShape());
    }
    iPath* path = nullptr;
    if (budget > 0)
    {
        // The callback is shared by successive queries, so it is restarted before each limited
        // search; otherwise this search would begin with what the previous one had used up.
        queryCallBack.Restart();
        path = agent->findShortestPathToLimited(context, target, &queryCallBack);
        NoteBudgetSpent();
    }
    else
    {
        path = agent->findShortestPathTo(context, target);
    }
    // Reached only when a search really ran, so early refusals don't count, while a search without
    // a result does.
    pathQueried = true;
    ++pathSearches;
    return QueryKeepNonEmpty(path);
}

// True only if the path ends exactly on the target's x and y. A path that stops short still
// reports its length but returns false; without a path the length is 0.
bool CollisionPathQueries::MeasurePathTo(GameObjectPtr object, std::string_view kind,
                                         const cPosition& target, float& length)
{
    length = 0.0f;
    iPath* path = FindPath(std::move(object), kind, false, target);
    if (!path)
    {
        return false;
    }
    // The end and length have to be read before the path is destroyed.
    const cPosition last = QueryLastPosition(path);
    length = GetPathLength(path);
    path->destroy();
    return last.x == target.x && last.y == target.y;
}

// The counterpart of FindPath for fleeing: same budget modes, same counting and same ownership of
// the result. The search runs on the mesh with the agent's shape, so both must exist, and the
// distance is truncated to whole mesh units.
iPath* CollisionPathQueries::FindPathAway(GameObjectPtr object, std::string_view kind, bool own,
                                          const cPosition& awayFrom, float distance)
{
    const int32_t budget = queryCallBack.budget;
    iAgent* agent = object ? object->agent : nullptr;
    if (awayFrom.cell == -1 || budget == 0 || !agent || !agent->getShape() ||
        !agent->pathfindingReady() || !ground.Mesh())
    {
        return nullptr;
    }
    iContext* context = contexts.GetQueryContext(kind, object, own);
    const cPosition start = agent->getPosition();
    if (context)
    {
        contexts.ApplyQueryRegion(context, start);
    }
    const int32_t reach = CollisionGroundMesh::TruncToMesh(distance);
    iPath* path = nullptr;
    if (budget > 0)
    {
        queryCallBack.Restart();
        path = ground.Mesh()->findPathAwayLimited(agent->getShape(), context, start, awayFrom,
                                                  reach, &queryCallBack);
        NoteBudgetSpent();
    }
    else
    {
        path = ground.Mesh()->findPathAway(agent->getShape(), context, start, awayFrom, reach);
    }
    pathQueried = true;
    ++pathSearches;
    return QueryKeepNonEmpty(path);
}

// With radius 0 it only tests the given position. With any other radius it replaces the position
// with the closest unobstructed point the mesh finds, and cell -1 there means that nothing was
// free.
bool CollisionPathQueries::FindFreePosition(GameObjectPtr object, std::string_view kind, bool full,
                                            cPosition& position, float radius)
{
    if (position.cell == -1)
    {
        return false;
    }
    if (radius == 0.0f)
    {
        return !obstacles.TestAgentCollisionAt(kind, object, position, full);
    }
    iAgent* agent = object ? object->agent : nullptr;
    if (!agent)
    {
        return false;
    }
    iContext* context = contexts.GetKindContext(kind, full);
    // The agent must not block its own search.
    bool removed = false;
    if (context)
    {
        // Membership is remembered so that the agent is put back only if it was there before;
        // adding it unconditionally would make it an obstacle in a context it did not belong to.
        removed = context->includes(agent);
        if (removed)
        {
            context->removeAgent(agent);
        }
    }
    if (ground.Mesh() && agent->getShape())
    {
        position = ground.Mesh()->findClosestUnobstructedPoint(
            agent->getShape(), context, position, CollisionGroundMesh::TruncToMesh(radius));
    }
    // Has to follow the search on every route, or the object would stop blocking others in this
    // context.
    if (removed)
    {
        context->addAgent(agent);
    }
    return position.cell != -1;
}

// Replaces the object's stored path by a curved one. The start and end directions are handed over
// as vectors, and (0, 0) stands for no given direction. A path with fewer than two positions has
// no leg to curve and is left as it is.
void CollisionPathQueries::CurvePath(GameObjectPtr object, std::string_view kind, bool own,
                                     bool useRotation, bool useTargetDirection,
                                     int32_t sectionLength, float turnRatio1, float turnRatio2)
{
    if (!object || !object->agent || !object->path || object->path->size() < 2)
    {
        return;
    }
    iAgent* agent = object->agent;
    int32_t startX = 0;
    int32_t startY = 0;
    if (useRotation)
    {
        const float h = QueryPointOf(*object, ROTATION).z;
        // A length of 100 keeps the direction usable after truncation to integers, where a unit
        // vector would mostly collapse to 0. Heading π/2 gives (0, -100).
        startX = CollisionGroundMesh::TruncToMesh(100.0f * std::cos(h));
        startY = CollisionGroundMesh::TruncToMesh(-100.0f * std::sin(h));
    }
    int32_t endX = 0;
    int32_t endY = 0;
    // A missing target direction falls back to -1, and a negative value leaves the end vector at
    // (0, 0).
    const float targetDirection = QueryFloatOr(*object, TARGETDIR, -1.0f);
    if (useTargetDirection && targetDirection >= 0.0f)
    {
        endX = CollisionGroundMesh::TruncToMesh(100.0f * std::cos(targetDirection));
        endY = CollisionGroundMesh::TruncToMesh(-100.0f * std::sin(targetDirection));
    }
    iContext* context = contexts.GetQueryContext(kind, object, own);
    iPath* curved = agent->curvePath(object->path, context, startX, startY, endX, endY,
                                     sectionLength, turnRatio1, turnRatio2);
    object->SetPath(curved);
}

cPosition CollisionPathQueries::GetPathEnd(iPath* path, bool& found)
{
    found = path && path->size() >= 1;
    return QueryLastPosition(path);
}

// The heading of the last leg, from the last but one position to the last. With fewer than two
// positions there is no leg, so found is false and the 0 returned is not a heading.
float CollisionPathQueries::GetPathEndHeading(iPath* path, bool& found)
{
    found = path && path->size() >= 2;
    if (!found)
    {
        return 0.0f;
    }
    const cPosition last = path->position(path->size() - 1);
    const cPosition before = path->position(path->size() - 2);
    return QueryHeadingOf(static_cast<float>(last.x - before.x),
                          static_cast<float>(last.y - before.y));
}

float CollisionPathQueries::GetPathLength(iPath* path)
{
    if (!path || path->size() == 0)
    {
        return 0.0f;
    }
    return static_cast<float>(path->length());
}

// Measures the path only as far as the limit needs. A result up to the limit is the path's length;
// a larger one merely says that the limit is exceeded and may be less than the full length.
float CollisionPathQueries::GetPathLengthUpTo(iPath* path, float limit)
{
    const uint32_t count = path ? path->size() : 0;
    if (count == 0)
    {
        return 0.0f;
    }
    // The legs summed and truncated as the path's own length is, so that a
    // length up to the limit is that length to the bit.
    const auto truncated = [](double total) {
        // Converting a double beyond the range of uint32_t is undefined in C++, so longer sums are
        // held at the largest value.
        constexpr uint32_t kLongest = std::numeric_limits<uint32_t>::max();
        return static_cast<float>(total >= double(kLongest) ? kLongest : uint32_t(total));
    };
    double total = 0.0;
    cPosition previous = path->position(0);
    for (uint32_t i = 1; i < count && !(truncated(total) > limit); ++i)
    {
        const cPosition next = path->position(i);
        // The subtraction is done in double because the difference of two distant int32_t
        // coordinates could overflow.
        const double dx = double(next.x) - previous.x;
        const double dy = double(next.y) - previous.y;
        // A leg is no shorter than its longer side: when that alone takes the sum past the
        // limit, so would the leg, and the sum so far answers without the leg's square root.
        const double atLeast = total + std::max(std::fabs(dx), std::fabs(dy));
        // For positions (0, 0), (3, 4), (63, 84) and limit 50, the first leg brings the sum to 5.
        // The second has a longer side of 80, so 85 already exceeds the limit and is returned,
        // although the path is 105 long.
        if (truncated(atLeast) > limit)
        {
            return truncated(atLeast);
        }
        total += std::hypot(dx, dy);
        previous = next;
    }
    return truncated(total);
}

// Gives the heading towards the next path position that is far enough away, and the object's own
// rotation when there is no such position. A heading worked out from the path is kept on the path
// for the same exact place, so a repeated question skips the calculation; the rotation fallback is
// not kept.
float CollisionPathQueries::GetHeadingAlongPath(GameObject& object)
{
    iPath* path = object.path;
    if (path && path->size() >= 2)
    {
        PlaceHandles& handles = ObjectPlace();
        const cPosition place = VariableThrough(object, handles.position);
        const float fx = static_cast<float>(place.x) + QueryFloatOr(object, handles.fineX, 0.0f);
        const float fy = static_cast<float>(place.y) + QueryFloatOr(object, handles.fineY, 0.0f);
        float kept = 0.0f;
        if (path->RecallHeading(fx, fy, kept))
        {
            return kept;
        }
        const auto offsetTo = [&](uint32_t index, float& dx, float& dy) {
            const cPosition p = path->position(index);
            dx = static_cast<float>(p.x) - fx;
            dy = static_cast<float>(p.y) - fy;
            // Nearer than about 4.2 units a direction swings widely with tiny moves. An offset of
            // (3, 3) gives 18 and is still too near, (4, 2) gives 20 and counts.
            return dx * dx + dy * dy > 18.0f;
        };
        float dx = 0.0f;
        float dy = 0.0f;
        // The short circuit matters: dx and dy hold the offset of the last position tried, which
        // is the accepted one when the condition is true.
        if (offsetTo(1, dx, dy) || (path->size() >= 3 && offsetTo(2, dx, dy)))
        {
            const float heading = QueryHeadingOf(dx, dy);
            path->KeepHeading(fx, fy, heading);
            return heading;
        }
    }
    return QueryPointOf(object, ROTATION).z;
}

// Tries to move the object by (dx, dy). True means the whole move was free, and it has been
// carried out unless testOnly is set. False with a non-zero slid vector offers a free direction
// along the obstacle, without moving the object. False with a zero one means that no move was
// found. An object outside the cell partition is placed directly, without a collision test, and
// the slid and blocker outputs are then left as they were.
bool CollisionPathQueries::MoveBy(const GameObjectPtr& object, std::string_view kind, bool own,
                                  float dx, float dy, bool testOnly, float& slidDx, float& slidDy,
                                  GameObjectPtr& blocker)
{
    if (!object)
    {
        return false;
    }
    if (!CELLPARTITIONSYSTEM().IsObjectPartitioned(object))
    {
        // A test of an object outside the partition has nothing to collide with.
        if (testOnly)
        {
            return true;
        }
        const NiPoint3 at = QueryPointOf(*object, TRANSLATION);
        return obstacles.PlaceObjectAt(object, at.x + dx, at.y + dy, at.z);
    }
    blocker.Release();
    slidDx = 0.0f;
    slidDy = 0.0f;
    // A move by no finite amount has no target.
    if (!std::isfinite(dx) || !std::isfinite(dy))
    {
        return false;
    }

    PlaceHandles& handles = ObjectPlace();
    const cPosition place = VariableThrough(*object, handles.position);
    const float fineX = QueryFloatOr(*object, handles.fineX, 0.0f);
    const float fineY = QueryFloatOr(*object, handles.fineY, 0.0f);
    iAgent* agent = object->agent;
    iContext* context = nullptr;
    if (agent)
    {
        context = contexts.GetQueryContext(kind, object, own);
        // Preparing once is enough, because the retries below use the same context and shape.
        if (context)
        {
            context->prepareCollision(agent->getShape());
        }
    }

    // Attempt 1 tests the wanted move; attempts 2 and 3 test slides derived from the line hit
    // before. A third collision ends the search, which keeps a corner from bouncing the direction
    // back and forth without end.
    for (int32_t attempt = 1;; ++attempt)
    {
        const float nx = fineX + dx;
        const float ny = fineY + dy;
        const int32_t ix = CollisionGroundMesh::FloorToMesh(nx);
        const int32_t iy = CollisionGroundMesh::FloorToMesh(ny);
        // Flooring keeps the fraction from going negative. With place 10, fine part 0.75 and dx
        // -1, nx is -0.25, ix is -1 and fx is 0.75, which makes 9.75.
        const float fx = nx - static_cast<float>(ix);
        const float fy = ny - static_cast<float>(iy);
        // A place far off the mesh moved farther still has no mesh coordinates.
        const int64_t targetX = int64_t(place.x) + ix;
        const int64_t targetY = int64_t(place.y) + iy;
        // The sum is formed in 64 bits and compared with its 32-bit form, so a target beyond the
        // coordinate range is refused instead of wrapping round.
        if (targetX != int32_t(targetX) || targetY != int32_t(targetY))
        {
            return false;
        }
        cPosition target{int32_t(targetX), int32_t(targetY), -1};

        // The move stays within the same whole unit, so the cell is unchanged and no collision
        // query is needed; only the fine part differs.
        if (ix == 0 && iy == 0)
        {
            target.cell = place.cell;
        }
        else if (agent && agent->collisionReady())
        {
            int32_t cell = -1;
            iCollisionResult* result = agent->firstCollisionTo(context, target.x, target.y, cell);
            if (result)
            {
                std::array<int32_t, 4> line{};
                result->getCollidingLine(line.data());
                // The blocker is replaced only when an agent was hit. A later hit without an
                // agent, or a free slide, leaves the one met earlier in place for the caller.
                if (result->getCollidingAgent())
                {
                    blocker = QueryBlockerOf(layers, *result);
                }
                // Line and blocker have been copied out by now; the result must not be used after
                // this.
                result->destroy();
                if (attempt == 3 || !QuerySlideAlongLine(line, double(place.x) + fineX,
                                                         double(place.y) + fineY, dx, dy))
                {
                    return false;
                }
                continue;
            }
            target.cell = cell;
        }
        else
        {
            // Without an agent ready for collision there is nothing to test with, so only the cell
            // under the target is looked up.
            target = ground.PositionForPoint(target.x, target.y);
        }

        if (attempt > 1)
        {
            // The slid direction is free; the caller moves along it next time.
            slidDx = dx;
            slidDy = dy;
            return false;
        }
        if (!testOnly)
        {
            obstacles.UpdateObjectCell(object, target, fx, fy);
        }
        return true;
    }
}

// Moves the agent along the object's stored path by the distance. No distance, or no path of at
// least two positions, counts as success with nothing to do. A collision returns false and names
// the blocker if an agent was met, and the object's variables are then not written here.
bool CollisionPathQueries::AdvanceAlongPath(GameObjectPtr object, std::string_view kind, bool own,
                                            float distance, GameObjectPtr& blocker)
{
    blocker.Release();
    if (distance == 0.0f)
    {
        return true;
    }
    iAgent* agent = object ? object->agent : nullptr;
    if (!agent)
    {
        return false;
    }
    iPath* path = object->path;
    if (!path || path->size() < 2)
    {
        return true;
    }
    iContext* context = contexts.GetQueryContext(kind, object, own);
    if (context)
    {
        context->prepareCollision(agent->getShape());
    }
    float fractionX = 0.0f;
    float fractionY = 0.0f;
    iCollisionResult* result =
        agent->advanceAlongPathPrecise(path, distance, context, fractionX, fractionY);
    if (result)
    {
        blocker = QueryBlockerOf(layers, *result);
        result->destroy();
        return false;
    }
    // The agent has already been advanced by the library, so the object's variables and the cell
    // partition are now brought in line with it. Position holds the whole units and the fine
    // variables the fraction; the partition gets their sum, with the object's previous height.
    const cPosition place = agent->getPosition();
    PlaceHandles& handles = ObjectPlace();
    const float height = VariableThrough(*object, handles.translation).z;
    VariableThrough(*object, handles.position) = place;
    VariableThrough(*object, handles.fineX) = fractionX;
    VariableThrough(*object, handles.fineY) = fractionY;
    CELLPARTITIONSYSTEM().MoveObject(NiPoint3(static_cast<float>(place.x) + fractionX,
                                              static_cast<float>(place.y) + fractionY, height),
                                     object);
    return true;
}

// Combines three tests, each reached only if the one before passed: the cell's surface, the pose
// for the animation code at the cell's position, and the agent's way there.
bool CollisionPathQueries::CanEnterCell(GameObjectPtr object, int32_t cell, float heading,
                                        int32_t animCode, std::string_view kind, bool full)
{
    if (!object)
    {
        return false;
    }
    // The cell's own surface record first: a cell off the ways needs no ground sample.
    if (!cells.IsOpenWayCell(cell))
    {
        return false;
    }
    const cPosition at = ground.GetCellPosition(cell);
    const NiPoint3 point(static_cast<float>(at.x), static_cast<float>(at.y), 0.0f);
    return groundPose.CanStandAt(animCode, object, point, heading) &&
           !obstacles.TestAgentCollisionTo(kind, object, at, full);
}

// Measured from the object's translation, which includes what the whole-unit position leaves out.
float CollisionPathQueries::HeadingToCell(GameObject& object, int32_t cell) const
{
    const cPosition at = ground.GetCellPosition(cell);
    const NiPoint3 from = QueryPointOf(object, TRANSLATION);
    return QueryHeadingOf(static_cast<float>(at.x) - from.x, static_cast<float>(at.y) - from.y);
}

// Finds the adjacent cell that best fits the heading and can be entered. On failure cell is -1,
// whatever candidates were tried.
bool CollisionPathQueries::FindNeighbourCell(GameObjectPtr object, float heading, int32_t animCode,
                                             std::string_view kind, bool full, int32_t& cell)
{
    // The sector count below relies on a heading in [0, 2π).
    heading = WrapAngleTwoPi(heading);
    cell = -1;
    const int32_t side = TERRAIN().GetVerticesPerSide();
    if (!object || side <= 0)
    {
        return false;
    }
    // Through a handle: a strolling visitor asks for a neighbour on most decisions.
    static constinit auto currentCell = VariableHandle<GameInt>::OfKeyword(CELL);
    const int32_t current = VariableThrough(*object, currentCell);
    if (current < 0)
    {
        return false;
    }
    // Cells are numbered row by row: with 10 per side, cell 53 is column 3, row 5.
    const int32_t x = current % side;
    const int32_t y = current / side;
    const auto indexOf = [side](int32_t column, int32_t row) {
        // Columns need their own check. With side 10, column -1 in row 3 would otherwise give 29,
        // the last cell of row 2.
        return column >= 0 && column < side && row >= 0 && row < side ? column + row * side : -1;
    };
    const auto tryCell = [&](int32_t candidate) {
        cell = candidate;
        return CanEnterCell(object, candidate, heading, animCode, kind, full);
    };

    // Sector s covers [(2s - 1)π/8, (2s + 1)π/8); sector 8 is sector 0 again.
    int32_t sector = 0;
    // Counts the sector borders at or below the heading. π/4 passes π/8 but not 3π/8, so it falls
    // in sector 1.
    for (int32_t bound = 1; bound < 16; bound += 2)
    {
        if (heading >= Pi * static_cast<float>(bound) / 8.0f)
        {
            ++sector;
        }
    }
    sector %= 8;
    // Steps follow the same convention as the headings: y falls as the heading grows from 0 to
    // π/2. Even sectors are straight, odd ones diagonal.
    static constexpr std::array<std::array<int32_t, 2>, 8> kSectorStep = {
        {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
    const int32_t stepX = kSectorStep[sector][0];
    const int32_t stepY = kSectorStep[sector][1];

    bool passed = false;
    if (sector % 2 == 0)
    {
        // tryCell stores its candidate in cell, so the last one tried is the result. From cell 53
        // with 10 per side and heading π/4, the diagonal cell 44 must be enterable, but the answer
        // is 43, or 54 if 43 is refused.
        passed = tryCell(indexOf(x + stepX, y + stepY));
    }
    else if (tryCell(indexOf(x + stepX, y + stepY)))
    {
        // A diagonal step goes through one of the two straight neighbours.
        passed = tryCell(indexOf(x, y + stepY)) || tryCell(indexOf(x + stepX, y));
    }
    if (!passed)
    {
        cell = -1;
    }
    return passed;
}
