/*
 * Turns the agent handles given to contexts and obstacle sets into agents of the owning mesh and
 * passes them on to the group's own collection.
 */
#include "platform/pathfinding/AgentGroup.h"

#include "platform/pathfinding/Agent.h"
#include "platform/pathfinding/mesh/Mesh.h"

namespace pathfinding {

template <class Interface> void AgentGroup<Interface>::addAgent(iAgent* agent)
{
    Collection().Add(Collection().OwnerMesh().FindAgent(agent));
}

template <class Interface> void AgentGroup<Interface>::removeAgent(iAgent* agent)
{
    Collection().Remove(Collection().OwnerMesh().FindAgent(agent));
}

template <class Interface> bool AgentGroup<Interface>::includes(iAgent* agent) const
{
    // The lookup can answer null, so a handle that the owning mesh does not find counts as not
    // included.
    const Agent* found = Collection().OwnerMesh().FindAgent(agent);
    return found != nullptr && Collection().Includes(found);
}

template <class Interface> iAgent* AgentGroup<Interface>::getAgent(int32_t index) const
{
    return Collection().At(index);
}

// The header declares these two extern, so another interface needs a line in both places.
template class AgentGroup<iContext>;
template class AgentGroup<iObstacleSet>;

} // namespace pathfinding
