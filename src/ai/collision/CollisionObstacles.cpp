/*
 * Gives objects their agents on the ground mesh, keeps agent, stored position and cell partition
 * in step as objects move or turn, and answers which objects collide or overlap. AddObject picks a
 * shape, places the agent and enters it in the kind contexts; RemoveObjectAgents undoes this.
 * Agents carry their object's id as user data, which is how query results lead back to objects.
 * Collision tests by kind run against a context, while overlap searches take candidates from the
 * cell partition and can test their shapes one by one. GROUNDFIXED must match where the agent is
 * held, since removal looks there.
 */
#include "ai/collision/CollisionObstacles.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionColliderLinks.h"
#include "ai/collision/CollisionGroundMesh.h"
#include "ai/collision/CollisionKindContexts.h"
#include "ai/collision/CollisionShapes.h"
#include "ai/collision/PlaceHandles.h"
#include "ai/terrain/TerrainImpl.h"
#include "core/ErrorImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/HandleReads.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr char16_t kObstaclesLogSource[] = u"Source\\CollisionSystem";

// Candidate objects are looked for this far beyond the larger half extent of the asking object.
constexpr float kObstaclesShapeSearchMargin = 250.0f;
// The overlap search widens the object's rectangle by this much on each axis.
constexpr float kObstaclesOverlapMargin = 100.0f;

// World coordinates become mesh coordinates by rounding down. A value that is not a number or
// lies beyond the 32-bit range has no mesh coordinate (the conversion would be undefined).
bool ObstaclesFloorToMesh(float value, int32_t& out)
{
    const float floored = std::floor(value);
    // Both comparisons are false for NaN, so the negated form refuses it too. The upper bound is
    // exclusive because 2147483648 is already one too many. Rounding goes down for negative values
    // as well: -0.5 becomes -1.
    if (!(floored >= -2147483648.0f && floored < 2147483648.0f))
    {
        return false;
    }
    out = static_cast<int32_t>(floored);
    return true;
}

// Agents carry the id of their object as user data.
int32_t ObstaclesUserData(const GameObject& object)
{
    return static_cast<int32_t>(object.id);
}

// The agents a context can report: its own agents and those of its obstacle sets.
int32_t ObstaclesContextAgentCount(const iContext& context)
{
    int32_t count = context.getNumberOfAgents();
    for (int32_t i = 0; i < context.obstacleSetCount(); ++i)
    {
        if (const iObstacleSet* set = context.obstacleSetAt(i))
        {
            count += set->size();
        }
    }
    return count;
}

float ObstaclesSquaredDistance(const NiPoint3& a, const NiPoint3& point)
{
    const float dx = a.x - point.x;
    const float dy = a.y - point.y;
    return dx * dx + dy * dy;
}

// Brings a finite heading into [0, 2 pi). The remainder is exact, so it matches repeated
// subtraction of 2 pi without looping over a huge heading.
float ObstaclesWrapHeading(float heading)
{
    // The remainder keeps the sign of the heading: 7 gives about 0.717, while -1 stays -1 here and
    // becomes about 5.283 below.
    float wrapped = std::fmod(heading, TwoPi);
    if (wrapped < 0.0f)
    {
        wrapped += TwoPi;
    }
    // Only rounding leads here: a tiny negative such as -1e-9 plus 2 pi rounds to 2 pi itself,
    // which has to become 0.
    if (wrapped >= TwoPi)
    {
        wrapped -= TwoPi;
    }
    return wrapped;
}

} // namespace

// Every accepted object enters the cell partition first; one without a COLLISIONTYPE needs nothing
// more and gives true. A failure further down gives false but does not take the object out of the
// partition again.
bool CollisionObstacles::AddObject(GameObjectPtr object)
{
    if (!object || object->inCellPartition)
    {
        return false;
    }
    CELLPARTITIONSYSTEM().AddObject(object);

    const bool collides = object->HasVariable<String>(COLLISIONTYPE);
    cPosition position = object->GetVariable<cPosition>(POSITION);
    // An unusable place is replaced by the one for mesh point (1, 1). Only this local copy
    // changes: the agent is placed there while the object's POSITION keeps its value.
    if (collides && (position.cell == -1 ||
                     (ground.Mesh() != nullptr && !ground.Mesh()->isValidPosition(position))))
    {
        position = ground.PositionForPoint(1, 1);
    }
    if (!collides)
    {
        return true;
    }
    if (ground.Mesh() == nullptr || !object->HasVariable<NiPoint3>(DIMENSION))
    {
        return false;
    }
    const NiPoint3 dimension = object->GetVariable<NiPoint3>(DIMENSION);
    if (dimension.x * dimension.y == 0.0f)
    {
        ERRORLOG()
            .At(kObstaclesLogSource, __LINE__)
            .Console(u"collision system add failed: dimension ob bounding box is zero for "
                     u"gameobject (#/#)",
                     object->recordName, object->folderName);
        return false;
    }

    float radius = 0.0f;
    // COLLISIONRADIUS comes before the actor's own size, even when it is 0, which then leads to
    // the rectangle. Objects that have no such variable and are no actors keep radius 0 and get a
    // rectangle as well.
    if (object->HasVariable<float>(COLLISIONRADIUS))
    {
        radius = object->GetVariable<float>(COLLISIONRADIUS);
    }
    else if (object->GetFlag(ACTOR))
    {
        radius = dimension.y;
    }

    iShape* shape = nullptr;
    if (radius > 0.0f)
    {
        // A regular octagon around a circle has its corners at radius / cos(pi / 8), so the extent
        // reaches the corners and 1.5 beyond: radius 40 gives about 43.3 + 1.5 = 44.8.
        object->collisionExtent = radius / std::cos(Pi / 8.0f) + 1.5f;
        shape = shapes.ShapeForRadius(radius);
        if (shape == nullptr)
        {
            ERRORLOG()
                .At(kObstaclesLogSource, __LINE__)
                .Console(u"collision system add failed: no symmetric shape found for gameobject "
                         u"(#/#)",
                         object->recordName, object->folderName);
            return false;
        }
    }
    else
    {
        shape = shapes.CreateObstacleShape(object);
        if (shape == nullptr)
        {
            ERRORLOG()
                .At(kObstaclesLogSource, __LINE__)
                .Console(u"collision system add failed: gameobject (#/#) got no bounding volume",
                         object->recordName, object->folderName);
            return false;
        }
        // Every rectangle stays with the object until its collision state ends, so that
        // re-adding an object that is no OBSTACLE does not leave shapes behind in the library.
        if (object->obstacleShape != nullptr)
        {
            object->obstacleShape->destroy();
        }
        object->obstacleShape = shape;
    }

    iAgent* agent = ground.Mesh()->placeAgent(shape, position);
    // A placement the mesh refuses still gives true, so true does not prove that a new agent
    // exists.
    if (agent == nullptr)
    {
        return true;
    }
    agent->moveTo(position);
    agent->setUserData(ObstaclesUserData(*object));
    if (object->agent != nullptr)
    {
        object->agent->destroy();
    }
    object->agent = agent;

    // The agent enters the full contexts first whatever its state; for a ground-fixed object
    // MoveToFixedSets then takes it out and puts it into the obstacle sets. That method works on
    // object->agent, so the field has to be set before.
    contexts.AddToKindContexts(agent, true, object);
    if (object->GetFlag(GROUNDFIXED))
    {
        MoveToFixedSets(object);
    }
    if (object->GetFlag(ACTOR))
    {
        colliders.InitColliders(object);
    }
    return true;
}

bool CollisionObstacles::RemoveObject(uint32_t id)
{
    GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    if (!object)
    {
        return false;
    }
    return RemoveObjectAgents(object);
}

// Stores the wrapped heading and, for an obstacle with its own rectangle, replaces shape and
// agent, so an agent pointer read before the call must not be used after it. The object is
// returned even if the heading was refused.
GameObjectPtr CollisionObstacles::SetObstacleRotation(GameObjectPtr object, float heading)
{
    if (!object)
    {
        return object;
    }
    NiPoint3& rotation = object->GetVariable<NiPoint3>(ROTATION);
    // NaN equals nothing, so it passes this test and is caught by the next one.
    if (heading == rotation.z)
    {
        return object;
    }
    // Neither infinity nor NaN can be brought into [0, 2 pi); the object keeps its heading.
    if (!std::isfinite(heading))
    {
        ERRORLOG()
            .At(kObstaclesLogSource, __LINE__)
            .Debug(u"collision system: heading # refused for gameobject (#/#)", heading,
                   object->recordName, object->folderName);
        return object;
    }
    rotation.z = ObstaclesWrapHeading(heading);

    if (!object->inCellPartition || !object->GetFlag(OBSTACLE) || object->obstacleShape == nullptr)
    {
        return object;
    }
    // The rectangle follows the new heading only when the obstacle is added again.
    if (object->GetFlag(GROUNDFIXED))
    {
        // The order matters. ReleaseFromGround moves the agent to the full contexts and clears
        // GROUNDFIXED, so RemoveObject looks for it there and AddObject leaves the new one there.
        // FixToGround then moves that one into the obstacle sets, which it would skip if the flag
        // were still set.
        ReleaseFromGround(object);
        RemoveObject(object->id);
        AddObject(object);
        FixToGround(object);
    }
    else
    {
        RemoveObject(object->id);
        AddObject(object);
    }
    return object;
}

// Splits each coordinate into a whole mesh part and a fine part from 0 to 1: x 12.75 on mesh x 12
// leaves 0.75. Coordinates without a mesh value are refused before anything is written, so the
// object keeps its old place and height.
bool CollisionObstacles::PlaceObjectAt(GameObjectPtr object, float x, float y, float z)
{
    if (!object)
    {
        return false;
    }
    int32_t meshX = 0;
    int32_t meshY = 0;
    if (!ObstaclesFloorToMesh(x, meshX) || !ObstaclesFloorToMesh(y, meshY))
    {
        ERRORLOG()
            .At(kObstaclesLogSource, __LINE__)
            .Debug(u"collision system: point (#, #) refused for gameobject (#/#)", x, y,
                   object->recordName, object->folderName);
        return false;
    }
    // The height goes in first because UpdateObjectCell reads it back for the point it passes to
    // the cell partition.
    object->GetVariable<NiPoint3>(TRANSLATION).z = z;
    const cPosition position = ground.PositionForPoint(meshX, meshY);
    const float fineX = std::clamp(x - static_cast<float>(position.x), 0.0f, 1.0f);
    const float fineY = std::clamp(y - static_cast<float>(position.y), 0.0f, 1.0f);
    return UpdateObjectCell(object, position, fineX, fineY);
}

bool CollisionObstacles::PlaceObjectAtXY(GameObjectPtr object, float x, float y)
{
    if (!object)
    {
        return false;
    }
    const float z = object->GetVariable<NiPoint3>(TRANSLATION).z;
    return PlaceObjectAt(object, x, y, z);
}

// Moves agent, stored place and cell partition together. The path is dropped even if the place
// turns out unchanged. If only the fine part changes, the agent stays where it is, but the
// partition still gets the exact point.
bool CollisionObstacles::UpdateObjectCell(const GameObjectPtr& object, const cPosition& position,
                                          float fineX, float fineY)
{
    if (!object)
    {
        return false;
    }
    // A path planned from the old place is of no use any more; most movers hold none.
    if (object->path != nullptr)
    {
        object->SetPath(nullptr);
    }

    PlaceHandles& place = ObjectPlace();
    cPosition& current = VariableThrough(*object, place.position);
    float& currentFineX = VariableThrough(*object, place.fineX);
    float& currentFineY = VariableThrough(*object, place.fineY);
    if (position == current && fineX == currentFineX && fineY == currentFineY)
    {
        return true;
    }
    // The agent refuses a place off its mesh (the ground mesh) by itself.
    iAgent* agent = object->agent;
    // A position without a cell is stored below but not passed to the agent, which keeps its last
    // place.
    if (agent && position.cell != -1 && !(agent->getPosition() == position))
    {
        agent->moveTo(position);
    }
    current = position;
    currentFineX = fineX;
    currentFineY = fineY;

    const NiPoint3 point(static_cast<float>(position.x) + fineX,
                         static_cast<float>(position.y) + fineY,
                         VariableThrough(*object, place.translation).z);
    CELLPARTITIONSYSTEM().MoveObject(point, object);
    return true;
}

bool CollisionObstacles::TestAgentCollision(std::string_view kind, const GameObjectPtr& object,
                                            bool full)
{
    return object && object->agent != nullptr &&
           TestAgentCollisionAt(kind, object, object->agent->getPosition(), full);
}

// Tests the agent as if it stood at the position. False also covers an object without an agent, a
// position without a cell and a kind without a context, so it does not prove that the place is
// free.
bool CollisionObstacles::TestAgentCollisionAt(std::string_view kind, const GameObjectPtr& object,
                                              const cPosition& position, bool full)
{
    if (!object || object->agent == nullptr || position.cell == -1)
    {
        return false;
    }
    iContext* context = contexts.GetKindContext(kind, full);
    return context != nullptr && object->agent->testCollisionAt(context, position);
}

// Tests the way from the agent's present place to the target, so both ends need a cell.
bool CollisionObstacles::TestAgentCollisionTo(std::string_view kind, GameObjectPtr object,
                                              const cPosition& target, bool full)
{
    if (!object || object->agent == nullptr || target.cell == -1)
    {
        return false;
    }
    const cPosition at = object->agent->getPosition();
    if (at.cell == -1)
    {
        return false;
    }
    iContext* context = contexts.GetKindContext(kind, full);
    return context != nullptr && object->agent->testCollisionTo(context, target);
}

// Takes b's shape at b's place and tests a's agent against it. No context is involved, so
// collision kinds do not matter here.
bool CollisionObstacles::AgentsOverlap(GameObjectPtr a, GameObjectPtr b)
{
    if (!a || !b || a->agent == nullptr || b->agent == nullptr)
    {
        return false;
    }
    return AgentOverlapsShapeAt(a, b->agent->getPosition(), b->agent->getShape());
}

bool CollisionObstacles::AgentOverlapsShapeAt(GameObjectPtr object, const cPosition& position,
                                              iShape* shape)
{
    if (!object || object->agent == nullptr || shape == nullptr || position.cell == -1)
    {
        return false;
    }
    return object->agent->testCollisionAgainstShape(shape, position);
}

GameObjectPtr CollisionObstacles::FirstColliderTowards(std::string_view kind, GameObjectPtr object,
                                                       const cPosition& target, float size,
                                                       bool full)
{
    if (!object || object->agent == nullptr)
    {
        return {};
    }
    const cPosition start = object->agent->getPosition();
    return FirstColliderBetween(kind, object, start, target, size, full);
}

// Sweeps an octagon of width size from start to target and gives the object of the first agent
// met; size 80 means radius 40. An empty result can mean a clear way, a hit without an agent or a
// query that could not be made.
GameObjectPtr CollisionObstacles::FirstColliderBetween(std::string_view kind, GameObjectPtr object,
                                                       const cPosition& start,
                                                       const cPosition& target, float size,
                                                       bool full)
{
    if (!object || object->agent == nullptr || ground.Mesh() == nullptr || start.cell == -1 ||
        target.cell == -1)
    {
        return {};
    }
    float radius = size / 2.0f;
    iShape* octagon = shapes.ShapeForRadius(radius);
    if (octagon == nullptr || !object->agent->collisionReady())
    {
        return {};
    }
    iContext* context = contexts.GetKindContext(kind, full);
    if (context == nullptr)
    {
        return {};
    }
    // The octagon sweeps from where the object itself stands; its own agent would be met first
    // and hide every real collider, so it leaves the context for the query.
    const bool ownAgentInContext = context->includes(object->agent);
    if (ownAgentInContext)
    {
        context->removeAgent(object->agent);
    }
    int32_t cell = target.cell;
    iCollisionResult* result =
        ground.Mesh()->firstCollision(octagon, context, start, target.x, target.y, cell);
    if (ownAgentInContext)
    {
        // Put back before the null test, so that every way out from here leaves the agent in the
        // context again.
        context->addAgent(object->agent);
    }
    if (result == nullptr)
    {
        return {};
    }
    GameObjectPtr found;
    const iAgent* met = result->getCollidingAgent();
    if (met != nullptr && met->getUserData() != ObstaclesUserData(*object))
    {
        found = GAMEOBJECTMANAGER().FindObject(static_cast<uint32_t>(met->getUserData()));
    }
    result->destroy();
    return found;
}

// Adds to ids without clearing it and reports whether it holds anything at the end, so ids from
// before the call also make it true. Pass an empty set to learn about this call alone.
bool CollisionObstacles::CollectCollidingObjects(std::string_view kind, GameObjectPtr object,
                                                 std::set<int32_t>& ids, bool full)
{
    if (!object || object->agent == nullptr)
    {
        return !ids.empty();
    }
    iAgent* agent = object->agent;
    // An obstacle whose rectangle was never prepared for collision gets it for this one test.
    iShape* preprocessed = nullptr;
    if (!agent->collisionReady() && ground.Mesh() != nullptr && object->GetFlag(OBSTACLE) &&
        object->obstacleShape != nullptr)
    {
        preprocessed = object->obstacleShape;
        ground.Mesh()->preprocessCollision(preprocessed, nullptr);
    }
    const cPosition at = agent->getPosition();
    iContext* context = at.cell != -1 ? contexts.GetKindContext(kind, full) : nullptr;
    if (agent->collisionReady() && context != nullptr)
    {
        // Room for every agent the context could report, so none is cut off.
        std::vector<iAgent*> colliding(
            static_cast<size_t>(std::max(ObstaclesContextAgentCount(*context), 1)));
        // For a context with 3 agents and one set of 5 the buffer holds 8; an empty context still
        // gets one slot.
        const int32_t count = agent->collidingAgents(context, colliding.data(),
                                                     static_cast<int32_t>(colliding.size()));
        for (int32_t i = 0; i < count && i < static_cast<int32_t>(colliding.size()); ++i)
        {
            const iAgent* other = colliding[static_cast<size_t>(i)];
            if (other != nullptr && other->getUserData() != ObstaclesUserData(*object))
            {
                ids.insert(other->getUserData());
            }
        }
    }
    // Only preparation done here is undone; a shape that was ready before stays ready.
    if (preprocessed != nullptr)
    {
        ground.Mesh()->releasePreprocess(preprocessed);
    }
    return !ids.empty();
}

// Without exact, what the partition finds in the cells counts whether or not it touches, and the
// object itself is not filtered out here. With exact, the cells only supply candidates and
// AgentsOverlap decides, so objects without an agent never count. If no cells are found the result
// is false whatever ids holds.
bool CollisionObstacles::CollectOverlappingObjects(GameObjectPtr object, std::set<int32_t>& ids,
                                                   bool selector, bool exact)
{
    if (!object)
    {
        return false;
    }
    const NiPoint3 translation = object->GetVariable<NiPoint3>(TRANSLATION);
    const NiPoint3 dimension = object->GetVariable<NiPoint3>(DIMENSION);
    const float heading = object->GetVariable<NiPoint3>(ROTATION).z;
    std::set<int32_t> cells;
    TERRAIN().GetCellsInRectangle(cells, translation.x, translation.y,
                                  dimension.x + kObstaclesOverlapMargin,
                                  dimension.y + kObstaclesOverlapMargin, heading);
    if (cells.empty())
    {
        return false;
    }
    if (!exact)
    {
        CELLPARTITIONSYSTEM().GetObjectsInCells(ids, cells, selector, true);
        return !ids.empty();
    }
    std::set<int32_t> candidates;
    CELLPARTITIONSYSTEM().GetObjectsInCells(candidates, cells, selector, true);
    for (const int32_t id : candidates)
    {
        if (id == ObstaclesUserData(*object))
        {
            continue;
        }
        GameObjectPtr other = GAMEOBJECTMANAGER().FindObject(static_cast<uint32_t>(id));
        if (other && AgentsOverlap(object, other))
        {
            ids.insert(id);
        }
    }
    return !ids.empty();
}

// Tries the object's shape at the point rather than where it stands, leaving the object itself
// out. Without an agent there is no shape and nothing is added. The result tells whether ids holds
// anything, earlier entries included.
bool CollisionObstacles::CollectShapeCollidersAt(GameObjectPtr object, const NiPoint3& point,
                                                 std::set<int32_t>& ids, bool selector, bool flag)
{
    if (!object)
    {
        return false;
    }
    const NiPoint3 dimension = object->GetVariable<NiPoint3>(DIMENSION);
    iShape* shape = object->agent != nullptr ? object->agent->getShape() : nullptr;
    CollectOverlapsAt(std::max(dimension.x, dimension.y), shape, point, ids, selector, flag,
                      ObstaclesUserData(*object));
    return !ids.empty();
}

// Unlike in CollectShapeCollidersAt, the result tells whether the test could be made, not whether
// anything was found; look at ids for that.
bool CollisionObstacles::CollectInShape(float radius, iShape* shape, const NiPoint3& point,
                                        std::set<int32_t>& ids)
{
    return CollectOverlapsAt(radius, shape, point, ids, false, true, 0);
}

bool CollisionObstacles::CollectOverlapsAt(float radius, iShape* shape, const NiPoint3& point,
                                           std::set<int32_t>& ids, bool selector, bool flag,
                                           int32_t exceptId)
{
    std::set<int32_t> cells;
    // The circle goes 250 beyond the radius, so 60 searches 310: a neighbour may stand outside the
    // radius and still reach into the shape.
    TERRAIN().GetCellsInCircle(point.x, point.y, radius + kObstaclesShapeSearchMargin, cells);
    std::set<int32_t> candidates;
    CELLPARTITIONSYSTEM().GetObjectsInCells(candidates, cells, selector, flag);

    int32_t meshX = 0;
    int32_t meshY = 0;
    if (shape == nullptr || !ObstaclesFloorToMesh(point.x, meshX) ||
        !ObstaclesFloorToMesh(point.y, meshY))
    {
        return false;
    }
    const cPosition at = ground.PositionForPoint(meshX, meshY);
    for (const int32_t id : candidates)
    {
        if (id == exceptId)
        {
            continue;
        }
        GameObjectPtr other = GAMEOBJECTMANAGER().FindObject(static_cast<uint32_t>(id));
        if (other && AgentOverlapsShapeAt(other, at, shape))
        {
            ids.insert(id);
        }
    }
    return true;
}

// True if no other object overlapping the object's shape at the point is nearer to that point. Of
// two equally far the lower id wins, so between ids 12 and 30 only 12 can be the nearest. With no
// colliders the object is nearest by default.
bool CollisionObstacles::IsNearestCollider(GameObjectPtr object, const NiPoint3& point,
                                           bool selector, bool flag)
{
    if (!object)
    {
        return false;
    }
    std::set<int32_t> colliders;
    CollectShapeCollidersAt(object, point, colliders, selector, flag);
    const float own = ObstaclesSquaredDistance(object->GetVariable<NiPoint3>(TRANSLATION), point);
    for (const int32_t id : colliders)
    {
        GameObjectPtr other = GAMEOBJECTMANAGER().FindObject(static_cast<uint32_t>(id));
        if (!other)
        {
            continue;
        }
        const float distance =
            ObstaclesSquaredDistance(other->GetVariable<NiPoint3>(TRANSLATION), point);
        if (distance < own || (distance == own && other->id < object->id))
        {
            return false;
        }
    }
    return true;
}

// The height rule applies on the way into the obstacle sets, so a rail too high or too low for a
// kind ends up in neither its full context nor its set.
void CollisionObstacles::MoveToFixedSets(GameObjectPtr object)
{
    if (!object || object->agent == nullptr)
    {
        return;
    }
    contexts.RemoveFromKindContexts(object->agent, true, object);
    contexts.AddToKindContexts(object->agent, false, object);
}

// The height rule does not apply to full contexts, so an agent that a kind's set had turned away
// enters that kind's full context again.
void CollisionObstacles::MoveToFullContexts(GameObjectPtr object)
{
    if (!object || object->agent == nullptr)
    {
        return;
    }
    contexts.RemoveFromKindContexts(object->agent, false, object);
    contexts.AddToKindContexts(object->agent, true, object);
}

// Does nothing for an obstacle already fixed. Flag and contexts have to change together, because
// removal later uses the flag to find the agent.
void CollisionObstacles::FixToGround(GameObjectPtr object)
{
    if (!object || !object->GetFlag(OBSTACLE) || object->GetFlag(GROUNDFIXED))
    {
        return;
    }
    object->GetVariable<bool>(GROUNDFIXED) = true;
    MoveToFixedSets(object);
}

void CollisionObstacles::ReleaseFromGround(GameObjectPtr object)
{
    if (!object || !object->GetFlag(OBSTACLE) || !object->GetFlag(GROUNDFIXED))
    {
        return;
    }
    MoveToFullContexts(object);
    object->GetVariable<bool>(GROUNDFIXED) = false;
}

// Leaves the cell partition first, so without a mesh the result is false although that removal has
// been done.
bool CollisionObstacles::RemoveObjectAgents(GameObjectPtr object)
{
    if (!object || !object->inCellPartition)
    {
        return false;
    }
    CELLPARTITIONSYSTEM().RemoveObject(object->id);
    if (ground.Mesh() == nullptr)
    {
        return false;
    }
    if (iAgent* agent = object->agent)
    {
        // A ground-fixed agent sits in the obstacle sets, any other in the full contexts.
        // Contexts, collider links and path are dealt with before the agent is destroyed, and the
        // rectangle goes last because the agent was placed with it.
        contexts.RemoveFromKindContexts(agent, !object->GetFlag(GROUNDFIXED), object);
        if (object->GetFlag(ACTOR))
        {
            colliders.ReleaseColliders(object);
        }
        object->SetPath(nullptr);
        agent->destroy();
        object->agent = nullptr;
        if (object->obstacleShape != nullptr)
        {
            object->obstacleShape->destroy();
            object->obstacleShape = nullptr;
        }
    }
    return true;
}

// Ends path, collider context, agent and rectangle of every object the manager holds, in or out of
// the cell partition. Each pointer is set to null, so a second call finds nothing left to destroy.
void CollisionObstacles::ReleaseObjectAgents()
{
    if (!Singleton<GameObjectManager>::Exists())
    {
        return;
    }
    for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
    {
        if (!object)
        {
            continue;
        }
        object->SetPath(nullptr);
        if (object->colliderContext)
        {
            object->colliderContext->destroy();
            object->colliderContext = nullptr;
        }
        if (object->agent)
        {
            object->agent->destroy();
            object->agent = nullptr;
        }
        if (object->obstacleShape)
        {
            object->obstacleShape->destroy();
            object->obstacleShape = nullptr;
        }
    }
}
