#pragma once
#include <unordered_set>

#include "platform/pathfinding/AgentCollection.h"
#include "platform/pathfinding/AgentGroup.h"
#include "platform/pathfinding/PathEngineInterface.h"

namespace pathfinding {

class Context;
class Mesh;

// A group of obstacles that contexts take in as a whole.
class ObstacleSet final : public AgentGroup<iObstacleSet>
{
public:
    explicit ObstacleSet(Mesh& mesh);
    ~ObstacleSet() override;

    void destroy() override;
    int32_t size() const override { return agents_.Size(); }

    const AgentCollection& Agents() const { return agents_; }
    void AttachedTo(Context* context);
    void DetachedFrom(Context* context);

private:
    AgentCollection& Collection() override { return agents_; }
    const AgentCollection& Collection() const override { return agents_; }
    Mesh& OwnerMesh() const { return agents_.OwnerMesh(); }

    AgentCollection agents_;
    // A set of one collision kind is attached to the collider context of every actor of a park
    // and leaves one whenever the actor queries another kind: a detach looks its context up
    // directly instead of searching and moving a list of thousands. Only the destructor walks it,
    // and forgetting the set in each context does not depend on the order.
    std::unordered_set<Context*> contexts_;
};

} // namespace pathfinding
