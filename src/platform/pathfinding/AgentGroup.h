#pragma once
#include <cstdint>

#include "platform/pathfinding/AgentCollection.h"
#include "platform/pathfinding/PathEngineInterface.h"

namespace pathfinding {

// The agent calls that contexts and obstacle sets share: the agents handed in are looked up in
// the mesh that owns the group, so an agent of another mesh is refused. Each group holds its
// collection itself, where its own layout wants it.
template <class Interface> class AgentGroup : public Interface
{
public:
    void addAgent(iAgent* agent) override;
    void removeAgent(iAgent* agent) override;
    bool includes(iAgent* agent) const override;
    iAgent* getAgent(int32_t index) const override;

protected:
    virtual AgentCollection& Collection() = 0;
    virtual const AgentCollection& Collection() const = 0;
};

extern template class AgentGroup<iContext>;
extern template class AgentGroup<iObstacleSet>;

} // namespace pathfinding
