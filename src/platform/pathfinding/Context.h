#pragma once
#include <cstdint>

#include "platform/pathfinding/AgentCollection.h"
#include "platform/pathfinding/AgentGroup.h"
#include "platform/pathfinding/ObstacleSetList.h"
#include "platform/pathfinding/PathEngineInterface.h"
#include "platform/pathfinding/mesh/Geometry.h"

namespace pathfinding {

class Mesh;
class ObstacleSet;

// The obstacles of a query: agents of its own and whole obstacle sets, with a query region.
// A query reads the sets, the region and the head of the collection: they lie first, within the
// context's first two cache lines, and the rest of the collection after them.
class Context final : public AgentGroup<iContext>
{
public:
    explicit Context(Mesh& mesh);
    ~Context() override;

    void destroy() override;
    int32_t getNumberOfAgents() const override { return agents_.Size(); }
    void addObstacleSet(iObstacleSet* set) override;
    void removeObstacleSet(iObstacleSet* set) override;
    int32_t obstacleSetCount() const override { return int32_t(sets_.size()); }
    iObstacleSet* obstacleSetAt(int32_t index) const override;
    // Both build the expanded obstacles of the context for the shape, which later queries use
    // while they are current and moves and changes patch.
    void prepareCollision(iShape* shape) override;
    void preparePathfinding(iShape* shape) override;
    void setQueryRegion(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY) override;
    void clearQueryRegion() override { hasRegion_ = false; }

    // The context's own agents first, then those of each set.
    template <class F> void ForEachCollection(F&& visit) const
    {
        visit(agents_);
        for (const ObstacleSet* set : sets_)
        {
            visit(SetAgents(set));
        }
    }
    bool HasRegion() const { return hasRegion_; }
    const Box& Region() const { return region_; }
    // Called by a set that is being destroyed.
    void ForgetSet(ObstacleSet* set);

private:
    AgentCollection& Collection() override { return agents_; }
    const AgentCollection& Collection() const override { return agents_; }
    Mesh& OwnerMesh() const { return agents_.OwnerMesh(); }
    static const AgentCollection& SetAgents(const ObstacleSet* set);

    ObstacleSetList sets_;
    bool hasRegion_ = false;
    Box region_;
    AgentCollection agents_;
};

} // namespace pathfinding
