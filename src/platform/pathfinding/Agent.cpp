/*
 * Places a shape on a mesh and answers collision and path queries by handing the mesh the shape,
 * the looked-up context, the position and the agent itself. The geometry and the searches are the
 * mesh's work. Agent and collections know each other: a change of place is reported to each
 * collection the agent has joined, with the footprint it had before, and a dying agent takes
 * itself out of them all. Code that changes the position must therefore go through MoveToChecked.
 */
#include "platform/pathfinding/Agent.h"

#include <algorithm>

#include "platform/pathfinding/AgentCollection.h"
#include "platform/pathfinding/Shape.h"
#include "platform/pathfinding/mesh/Mesh.h"
#include "platform/pathfinding/search/Path.h"

namespace pathfinding {

namespace {

// Paths handed out by this library are Path objects.
Path* AsPath(iPath* path)
{
    return static_cast<Path*>(path);
}

} // namespace

// The position is stored as given, without the check moveTo makes. The mesh is held by reference
// and must outlive the agent's use.
Agent::Agent(Mesh& mesh, std::shared_ptr<Shape> shape, const cPosition& position)
    : mesh_(mesh), shape_(std::move(shape)), position_(position)
{
}

Agent::~Agent()
{
    // Works on a copy because Remove calls back into Leave, which erases from memberships_ and
    // would upset a loop over it. Shape and position are still intact here, and Remove needs them
    // for the footprint.
    const std::vector<AgentCollection*> memberships = memberships_;
    for (AgentCollection* collection : memberships)
    {
        collection->Remove(this);
    }
}

void Agent::destroy()
{
    mesh_.DestroyAgent(this);
}

iMesh* Agent::getMesh() const
{
    return &mesh_;
}

iShape* Agent::getShape() const
{
    return shape_.get();
}

void Agent::moveTo(const cPosition& position)
{
    // A move off the mesh is refused: the agent stays where it is.
    if (mesh_.isValidPosition(position))
    {
        MoveToChecked(position);
    }
}

void Agent::MoveToChecked(const cPosition& position)
{
    // The footprint depends on x and y only, so a change of cell alone needs no notice and leaves
    // the collections' cached fields valid.
    if (position.x == position_.x && position.y == position_.y)
    {
        position_.cell = position.cell;
        return;
    }
    // Taken before the position changes: the collections find the agent's old grid cells through
    // this box.
    const Box old = Footprint();
    position_ = position;
    for (AgentCollection* collection : memberships_)
    {
        collection->Moved(this, old);
    }
}

bool Agent::collisionReady() const
{
    return mesh_.CanCollide(*shape_);
}

bool Agent::pathfindingReady() const
{
    return mesh_.CanPathfind(*shape_);
}

// Bounds are relative to the agent's point: a shape reaching from -10 to 10 in x, standing at x =
// 100, covers 90 to 110.
Box Agent::Footprint() const
{
    const Box& b = shape_->Bounds();
    return {b.minX + position_.x, b.minY + position_.y, b.maxX + position_.x, b.maxY + position_.y};
}

// AgentCollection::Add calls this after refusing agents it already holds, so a collection is
// listed once.
void Agent::Join(AgentCollection* collection)
{
    memberships_.push_back(collection);
}

void Agent::Leave(AgentCollection* collection)
{
    auto it = std::find(memberships_.begin(), memberships_.end(), collection);
    if (it != memberships_.end())
    {
        memberships_.erase(it);
    }
}

// Called from const queries, yet it writes the kept entries, so two threads must not query the
// same agent at once.
Context* Agent::ContextOf(const iContext* context) const
{
    // A new generation may mean that a kept pointer is dead, so both entries are dropped before
    // they are looked at.
    if (keptGeneration_ != mesh_.ContextGeneration())
    {
        keptContexts_ = {};
        keptGeneration_ = mesh_.ContextGeneration();
    }
    // An unused entry has a null key and a null context, so a null context asked for at that time
    // gives null without a search.
    for (const KeptContext& kept : keptContexts_)
    {
        if (kept.key == context)
        {
            return kept.context;
        }
    }
    Context* found = mesh_.FindContext(context);
    // The newest search goes to the front and the older entry falls out; a hit does not reorder.
    // After searches for A and then B, both hit in turn, and a search for C drops A even if A was
    // asked for last.
    keptContexts_[1] = keptContexts_[0];
    keptContexts_[0] = {context, found};
    return found;
}

bool Agent::testCollisionAt(iContext* context, const cPosition& position) const
{
    return mesh_.PointCollides(*shape_, ContextOf(context), position, this);
}

bool Agent::testCollisionTo(iContext* context, const cPosition& target) const
{
    // Both ends lie on the ground: only the obstacles are left to test.
    return !mesh_.isValidPosition(target) ||
           mesh_.GroundLineCollides(*shape_, ContextOf(context), Point(), {target.x, target.y},
                                    this);
}

bool Agent::testCollisionTo_XY(iContext* context, int32_t x, int32_t y, int32_t& cell) const
{
    return mesh_.LineCollides(*shape_, ContextOf(context), position_, x, y, cell, this);
}

iCollisionResult* Agent::firstCollisionTo(iContext* context, int32_t x, int32_t y,
                                          int32_t& cell) const
{
    return mesh_.FirstCollision(*shape_, ContextOf(context), position_, x, y, cell, this);
}

cPosition Agent::findClosestUnobstructedPoint(iContext* context, int32_t maximumDistance) const
{
    return mesh_.ClosestUnobstructed(*shape_, ContextOf(context), position_, maximumDistance, this);
}

int32_t Agent::collidingAgents(iContext* context, iAgent** buffer, int32_t bufferSize) const
{
    return mesh_.CollidingAgents(*this, ContextOf(context), buffer, bufferSize);
}

bool Agent::testCollisionAgainstShape(iShape* shape, const cPosition& position) const
{
    // A shape the mesh does not know, or a position out of range, counts as no collision.
    // Otherwise the other shape's place relative to this agent is tested against the two outlines
    // combined: with the agent at (100, 50) and the shape at (130, 50), the point tested is (30,
    // 0).
    const Shape* other = mesh_.FindShape(shape);
    return other != nullptr && InCoordinateRange(position.x, position.y) &&
           PointInside(mesh_.Expanded(*shape_, *other), Vec2{position.x, position.y} - Point());
}

// The same search as the limited one, with no callback.
iPath* Agent::findShortestPathTo(iContext* context, const cPosition& target) const
{
    return mesh_.ShortestPath(*shape_, ContextOf(context), position_, target, nullptr, this);
}

iPath* Agent::findShortestPathToLimited(iContext* context, const cPosition& target,
                                        iQueryCallBack* callBack) const
{
    return mesh_.ShortestPath(*shape_, ContextOf(context), position_, target, callBack, this);
}

iPath* Agent::findPathAway(iContext* context, const cPosition& awayFrom, int32_t distance) const
{
    return mesh_.PathAway(*shape_, ContextOf(context), position_, awayFrom, distance, nullptr,
                          this);
}

iCollisionResult* Agent::advanceAlongPath(iPath* path, float distance, iContext* context)
{
    float fractionX = 0.0f;
    float fractionY = 0.0f;
    if (path == nullptr)
    {
        return nullptr;
    }
    // The fractions are required by Advance but dropped here; the false asks for the plain
    // advance, not the precise one.
    return mesh_.Advance(*this, *AsPath(path), distance, ContextOf(context), false, fractionX,
                         fractionY);
}

iCollisionResult* Agent::advanceAlongPathPrecise(iPath* path, float distance, iContext* context,
                                                 float& fractionX, float& fractionY)
{
    // Set before the null check, so the caller reads zeros even when there is no path.
    fractionX = 0.0f;
    fractionY = 0.0f;
    if (path == nullptr)
    {
        return nullptr;
    }
    return mesh_.Advance(*this, *AsPath(path), distance, ContextOf(context), true, fractionX,
                         fractionY);
}

iPath* Agent::curvePath(iPath* path, iContext* context, int32_t startVectorX, int32_t startVectorY,
                        int32_t endVectorX, int32_t endVectorY, int32_t sectionLength,
                        float turnRatio1, float turnRatio2) const
{
    if (path == nullptr)
    {
        return nullptr;
    }
    return mesh_.Curve(*this, *AsPath(path), ContextOf(context), {startVectorX, startVectorY},
                       {endVectorX, endVectorY}, sectionLength, turnRatio1, turnRatio2);
}

} // namespace pathfinding
