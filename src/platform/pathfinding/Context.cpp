/*
 * Keeps a query's obstacles together: the context's own agents, the attached obstacle sets and an
 * optional region. Context and set refer to each other, so attaching, detaching and destroying
 * either one has to update both sides. Preparing a shape walks all these collections and fills
 * their cached fields.
 */
#include "platform/pathfinding/Context.h"

#include "platform/pathfinding/Agent.h"
#include "platform/pathfinding/mesh/Mesh.h"
#include "platform/pathfinding/search/ObstacleSet.h"

namespace pathfinding {

Context::Context(Mesh& mesh) : agents_(mesh) {}

Context::~Context()
{
    // Each attached set still points back here and would otherwise keep a dangling context.
    for (ObstacleSet* set : sets_)
    {
        set->DetachedFrom(this);
    }
}

void Context::destroy()
{
    OwnerMesh().DestroyContext(this);
}

void Context::addObstacleSet(iObstacleSet* set)
{
    ObstacleSet* found = OwnerMesh().FindObstacleSet(set);
    // A set is listed at most once, so one removal fully detaches it.
    if (found == nullptr || sets_.Contains(found))
    {
        return;
    }
    sets_.push_back(found);
    found->AttachedTo(this);
}

void Context::removeObstacleSet(iObstacleSet* set)
{
    ObstacleSet* found = OwnerMesh().FindObstacleSet(set);
    if (found == nullptr || !sets_.Erase(found))
    {
        return;
    }
    found->DetachedFrom(this);
}

iObstacleSet* Context::obstacleSetAt(int32_t index) const
{
    return index >= 0 && index < obstacleSetCount() ? sets_[size_t(index)] : nullptr;
}

void Context::prepareCollision(iShape* shape)
{
    preparePathfinding(shape);
}

void Context::preparePathfinding(iShape* shape)
{
    const Shape* found = OwnerMesh().FindShape(shape);
    if (found == nullptr)
    {
        return;
    }
    // FieldFor is called for its side effect: it caches the field that later queries pick up.
    ForEachCollection([&](const AgentCollection& collection) { collection.FieldFor(*found); });
}

void Context::setQueryRegion(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY)
{
    region_ = Box{minX, minY, maxX, maxY};
    hasRegion_ = true;
}

void Context::ForgetSet(ObstacleSet* set)
{
    // The set is ending and drops its own links, so it is not called back.
    sets_.Erase(set);
}

const AgentCollection& Context::SetAgents(const ObstacleSet* set)
{
    return set->Agents();
}

} // namespace pathfinding
