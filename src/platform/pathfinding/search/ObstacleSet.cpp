/*
 * Tracks which contexts hold the set, so that its destructor can make them drop it.
 */
#include "platform/pathfinding/search/ObstacleSet.h"

#include <vector>

#include "platform/pathfinding/Agent.h"
#include "platform/pathfinding/Context.h"
#include "platform/pathfinding/mesh/Mesh.h"

namespace pathfinding {

ObstacleSet::ObstacleSet(Mesh& mesh) : agents_(mesh) {}

ObstacleSet::~ObstacleSet()
{
    // The contexts forget the set before its agents leave it.
    const std::vector<Context*> contexts(contexts_.begin(), contexts_.end());
    // Walking a copy lets DetachedFrom erase from contexts_ during ForgetSet without invalidating
    // this loop.
    for (Context* context : contexts)
    {
        context->ForgetSet(this);
    }
}

void ObstacleSet::destroy()
{
    // The owning mesh carries out the destruction.
    OwnerMesh().DestroyObstacleSet(this);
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
