#include "platform/pathfinding/search/ObstacleSet.h"

#include <vector>

#include "platform/pathfinding/Agent.h"
#include "platform/pathfinding/Context.h"
#include "platform/pathfinding/mesh/Mesh.h"

namespace pathfinding {

ObstacleSet::ObstacleSet(Mesh& mesh) : mesh_(mesh), agents_(mesh) {}

ObstacleSet::~ObstacleSet()
{
    // The contexts forget the set before its agents leave it.
    const std::vector<Context*> contexts(contexts_.begin(), contexts_.end());
    for (Context* context : contexts)
    {
        context->ForgetSet(this);
    }
}

void ObstacleSet::destroy()
{
    mesh_.DestroyObstacleSet(this);
}

void ObstacleSet::addAgent(iAgent* agent)
{
    agents_.Add(mesh_.FindAgent(agent));
}

void ObstacleSet::removeAgent(iAgent* agent)
{
    agents_.Remove(mesh_.FindAgent(agent));
}

bool ObstacleSet::includes(iAgent* agent) const
{
    const Agent* found = mesh_.FindAgent(agent);
    return found != nullptr && agents_.Includes(found);
}

iAgent* ObstacleSet::getAgent(int32_t index) const
{
    return agents_.At(index);
}

void ObstacleSet::AttachedTo(Context* context)
{
    contexts_.insert(context);
}

void ObstacleSet::DetachedFrom(Context* context)
{
    contexts_.erase(context);
}

} // namespace pathfinding
