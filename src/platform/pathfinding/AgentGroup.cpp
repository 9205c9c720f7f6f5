#include "platform/pathfinding/AgentGroup.h"

#include "platform/pathfinding/Agent.h"
#include "platform/pathfinding/mesh/Mesh.h"

namespace pathfinding {

template <class Interface> void AgentGroup<Interface>::addAgent(iAgent* agent)
{
    agents_.Add(OwnerMesh().FindAgent(agent));
}

template <class Interface> void AgentGroup<Interface>::removeAgent(iAgent* agent)
{
    agents_.Remove(OwnerMesh().FindAgent(agent));
}

template <class Interface> bool AgentGroup<Interface>::includes(iAgent* agent) const
{
    const Agent* found = OwnerMesh().FindAgent(agent);
    return found != nullptr && agents_.Includes(found);
}

template <class Interface> iAgent* AgentGroup<Interface>::getAgent(int32_t index) const
{
    return agents_.At(index);
}

template class AgentGroup<iContext>;
template class AgentGroup<iObstacleSet>;

} // namespace pathfinding
