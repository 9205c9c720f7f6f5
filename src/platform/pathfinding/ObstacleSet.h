/*
 * Declares an obstacle set that wraps one agent collection and remembers which contexts use it, so
 * that links can be undone from either end.
 */
#pragma once
#include <vector>

#include "platform/pathfinding/AgentCollection.h"
#include "platform/pathfinding/PathEngineInterface.h"

namespace pathfinding {

class Context;
class Mesh;

// A group of obstacles that contexts take in as a whole.
class ObstacleSet final : public iObstacleSet
{
public:
    explicit ObstacleSet(Mesh& mesh);
    ~ObstacleSet() override;

    void destroy() override;
    void addAgent(iAgent* agent) override;
    void removeAgent(iAgent* agent) override;
    bool includes(iAgent* agent) const override;
    int32_t size() const override { return agents_.Size(); }
    iAgent* getAgent(int32_t index) const override;

    const AgentCollection& Agents() const { return agents_; }
    // Context calls this after listing the set, and DetachedFrom after unlisting it or from its
    // destructor.
    void AttachedTo(Context* context);
    void DetachedFrom(Context* context);

private:
    Mesh& mesh_;
    AgentCollection agents_;
    // Back links that are not owned; the mesh reference must outlive the set too.
    std::vector<Context*> contexts_;
};

} // namespace pathfinding
