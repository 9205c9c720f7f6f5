#pragma once
#include <cstdint>

#include "platform/pathfinding/AgentCollection.h"
#include "platform/pathfinding/PathEngineInterface.h"

namespace pathfinding {

class Mesh;

// The agent calls that contexts and obstacle sets share: the agents handed in are looked up in
// the mesh that owns the group, so an agent of another mesh is refused.
template <class Interface> class AgentGroup : public Interface
{
public:
    void addAgent(iAgent* agent) override;
    void removeAgent(iAgent* agent) override;
    bool includes(iAgent* agent) const override;
    iAgent* getAgent(int32_t index) const override;

protected:
    explicit AgentGroup(Mesh& mesh) : agents_(mesh) {}

    Mesh& OwnerMesh() const { return agents_.OwnerMesh(); }

    AgentCollection agents_;
};

extern template class AgentGroup<iContext>;
extern template class AgentGroup<iObstacleSet>;

} // namespace pathfinding
