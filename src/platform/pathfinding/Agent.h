#pragma once
// An agent: a shape placed at a position of one mesh. It may stand in contexts and obstacle
// sets, which it keeps informed of its moves.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/pathfinding/PathEngineInterface.h"
#include "platform/pathfinding/mesh/Geometry.h"

namespace pathfinding {

class AgentCollection;
class Context;
class Mesh;
class Path;
class Shape;

class Agent final : public iAgent
{
public:
    Agent(Mesh& mesh, std::shared_ptr<Shape> shape, const cPosition& position);
    ~Agent() override;

    void destroy() override;
    iMesh* getMesh() const override;
    iShape* getShape() const override;
    void setUserData(int32_t value) override { userData_ = value; }
    int32_t getUserData() const override { return userData_; }
    cPosition getPosition() const override { return position_; }
    void moveTo(const cPosition& position) override;
    bool collisionReady() const override;
    bool pathfindingReady() const override;

    bool testCollisionAt(iContext* context, const cPosition& position) const override;
    bool testCollisionTo(iContext* context, const cPosition& target) const override;
    bool testCollisionTo_XY(iContext* context, int32_t x, int32_t y, int32_t& cell) const override;
    iCollisionResult* firstCollisionTo(iContext* context, int32_t x, int32_t y,
                                       int32_t& cell) const override;
    cPosition findClosestUnobstructedPoint(iContext* context,
                                           int32_t maximumDistance) const override;
    int32_t collidingAgents(iContext* context, iAgent** buffer, int32_t bufferSize) const override;
    bool testCollisionAgainstShape(iShape* shape, const cPosition& position) const override;
    iPath* findShortestPathTo(iContext* context, const cPosition& target) const override;
    iPath* findShortestPathToLimited(iContext* context, const cPosition& target,
                                     iQueryCallBack* callBack) const override;
    iPath* findPathAway(iContext* context, const cPosition& awayFrom,
                        int32_t distance) const override;
    iCollisionResult* advanceAlongPath(iPath* path, float distance, iContext* context) override;
    iCollisionResult* advanceAlongPathPrecise(iPath* path, float distance, iContext* context,
                                              float& fractionX, float& fractionY) override;
    iPath* curvePath(iPath* path, iContext* context, int32_t startVectorX, int32_t startVectorY,
                     int32_t endVectorX, int32_t endVectorY, int32_t sectionLength,
                     float turnRatio1, float turnRatio2) const override;

    const Shape& GetShape() const { return *shape_; }
    Vec2 Point() const { return {position_.x, position_.y}; }
    // The shape's bounding box at the agent's position.
    Box Footprint() const;
    Mesh& OwnerMesh() const { return mesh_; }
    // Moves to a position the mesh has already checked, as moveTo does after its check.
    void MoveToChecked(const cPosition& position);

    void Join(AgentCollection* collection);
    void Leave(AgentCollection* collection);

private:
    // The mesh's context for the one asked with. The last two found are kept
    // while the mesh's contexts stay the same: an actor asks with its own
    // context and a shared one in turn several times a step, and a search in
    // the mesh's thousands of contexts waits for memory.
    Context* ContextOf(const iContext* context) const;

    struct KeptContext
    {
        const iContext* key = nullptr;
        Context* context = nullptr;
    };

    Mesh& mesh_;
    std::shared_ptr<Shape> shape_;
    cPosition position_;
    int32_t userData_ = 0;
    std::vector<AgentCollection*> memberships_;
    mutable std::array<KeptContext, 2> keptContexts_{};
    mutable uint64_t keptGeneration_ = 0;
};

} // namespace pathfinding
