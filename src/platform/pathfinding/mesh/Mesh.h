#pragma once
// A ground mesh with its agents, contexts and obstacle sets, and every collision and path query.
// Per query shape it keeps the mesh walls expanded by the shape, and per pair of shapes the
// expanded outline of one against the other.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/pathfinding/PathEngineInterface.h"
#include "platform/pathfinding/Shape.h"
#include "platform/pathfinding/mesh/CornerGraphCache.h"
#include "platform/pathfinding/mesh/FieldList.h"
#include "platform/pathfinding/mesh/GroundMesh.h"
#include "platform/pathfinding/search/ObstacleField.h"
#include "platform/pathfinding/search/PathSearch.h"

namespace pathfinding {

class Agent;
class AgentCollection;
class Context;
class ObstacleSet;
class Path;
class PathEngine;

class Mesh final : public iMesh
{
public:
    Mesh(PathEngine& engine, GroundMesh ground, bool allowCollisionWithoutPreprocess);
    ~Mesh() override;

    void destroy() override;
    int32_t getNumberOf3DFaces() const override { return ground_.FaceCount(); }
    int32_t get3DFaceConnection(int32_t face, int32_t edge) const override;
    void get3DFaceVertex(int32_t face, int32_t corner, int32_t& x, int32_t& y,
                         float& z) const override;
    cPosition positionFor3DPoint(int32_t x, int32_t y, int32_t z) const override;
    cPosition positionFor3DPointF(float x, float y, float z) const override;
    bool isValidPosition(const cPosition& position) const override;
    int32_t getSurfaceType(const cPosition& position) const override;
    int32_t get3DFaceIndex(const cPosition& position) const override;
    void getGroundNormal(const cPosition& position, float* normal) const override;
    float heightAtPosition(const cPosition& position) const override;
    int32_t getCellForEndOfLine(const cPosition& start, int32_t x, int32_t y) const override;

    void preprocessCollision(iShape* shape, const char* const* attributes) override;
    void preprocessPathfinding(iShape* shape, const char* const* attributes) override;
    void releasePathfindingPreprocess(iShape* shape) override;
    void releasePreprocess(iShape* shape) override;
    bool shapeCanCollide(iShape* shape) const override;
    bool shapeCanPathfind(iShape* shape) const override;

    iAgent* placeAgent(iShape* shape, const cPosition& position) override;
    iContext* newContext() override;
    iObstacleSet* newObstacleSet() override;

    bool testPointCollision(iShape* shape, iContext* context,
                            const cPosition& position) const override;
    bool testLineCollision(iShape* shape, iContext* context, const cPosition& start,
                           const cPosition& end) const override;
    bool testLineCollision_XY(iShape* shape, iContext* context, const cPosition& start, int32_t x,
                              int32_t y, int32_t& cell) const override;
    iCollisionResult* firstCollision(iShape* shape, iContext* context, const cPosition& start,
                                     int32_t x, int32_t y, int32_t& cell) const override;
    cPosition findClosestUnobstructedPoint(iShape* shape, iContext* context,
                                           const cPosition& position,
                                           int32_t maximumDistance) const override;
    iPath* findShortestPath(iShape* shape, iContext* context, const cPosition& start,
                            const cPosition& goal) const override;
    iPath* findPathAway(iShape* shape, iContext* context, const cPosition& start,
                        const cPosition& awayFrom, int32_t distance) const override;
    iPath* findPathAwayLimited(iShape* shape, iContext* context, const cPosition& start,
                               const cPosition& awayFrom, int32_t distance,
                               iQueryCallBack* callBack) const override;
    void savePath(iPath* path, iOutputStream* stream) const override;
    iPath* loadPath(const char* data, uint32_t dataSize) const override;

    // Lookups that also check that the object belongs here; null otherwise.
    Agent* FindAgent(const iAgent* agent) const;
    Context* FindContext(const iContext* context) const;
    // Changes whenever a context is made or destroyed, so that a context found
    // earlier may be kept while it stays the same.
    uint64_t ContextGeneration() const { return contextGeneration_; }
    ObstacleSet* FindObstacleSet(const iObstacleSet* set) const;
    const Shape* FindShape(const iShape* shape) const;

    void DestroyAgent(Agent* agent);
    void DestroyContext(Context* context);
    void DestroyObstacleSet(ObstacleSet* set);

    // The obstacle's outline expanded by the query shape, around the origin.
    std::span<const Vec2> Expanded(const Shape& obstacle, const Shape& query) const;
    // Finishes a field with the search corners that lie on the ground.
    void FinishSearchField(ObstacleField& field) const;
    bool OnGround(Vec2 p) const { return ground_.Locate(p) >= 0; }
    cPosition PositionAt(Vec2 p) const { return {p.x, p.y, ground_.Locate(p)}; }
    bool CanCollide(const Shape& shape) const;
    bool CanPathfind(const Shape& shape) const;

    // The queries behind the mesh's and the agents' operations; obstacles of the ignored agent
    // do not count.
    bool PointCollides(const Shape& shape, const Context* context, const cPosition& position,
                       const Agent* ignore) const;
    bool LineCollides(const Shape& shape, const Context* context, const cPosition& start, int32_t x,
                      int32_t y, int32_t& cell, const Agent* ignore) const;
    // LineCollides between two points known to lie on the ground.
    bool GroundLineCollides(const Shape& shape, const Context* context, Vec2 a, Vec2 b,
                            const Agent* ignore) const;
    iCollisionResult* FirstCollision(const Shape& shape, const Context* context,
                                     const cPosition& start, int32_t x, int32_t y, int32_t& cell,
                                     const Agent* ignore) const;
    cPosition ClosestUnobstructed(const Shape& shape, const Context* context,
                                  const cPosition& position, int32_t maximumDistance,
                                  const Agent* ignore) const;
    iPath* ShortestPath(const Shape& shape, const Context* context, const cPosition& start,
                        const cPosition& goal, iQueryCallBack* callBack, const Agent* ignore) const;
    iPath* PathAway(const Shape& shape, const Context* context, const cPosition& start,
                    const cPosition& awayFrom, int32_t distance, iQueryCallBack* callBack,
                    const Agent* ignore) const;
    int32_t CollidingAgents(const Agent& agent, const Context* context, iAgent** buffer,
                            int32_t bufferSize) const;
    iCollisionResult* Advance(Agent& agent, Path& path, float distance, const Context* context,
                              bool precise, float& fractionX, float& fractionY) const;
    iPath* Curve(const Agent& agent, const Path& path, const Context* context, Vec2 startVector,
                 Vec2 endVector, int32_t sectionLength, float turnRatio1, float turnRatio2) const;

    // Drops everything cached for shapes that no longer exist.
    void ForgetShapes(const std::vector<uint32_t>& ids);

    size_t MemoryBytes() const;

private:
    // A place an agent's last advance or line test found free of the walls and of the context's
    // collections, at their versions then. A point test of that agent there over collections
    // each unchanged since (or empty) answers the same: a walker asks so right after each move.
    // The agent's own moves count for nothing, as its polygons are ignored. Forgotten when the
    // agent, a context, a set or walls go.
    struct ClearedPlace
    {
        static constexpr size_t kCollections = 4;

        const Agent* agent = nullptr;
        cPosition position;
        std::array<std::pair<const AgentCollection*, uint64_t>, kCollections> collections{};
        size_t count = 0;
    };
    // Remembers the position as cleared for the agent over the context's collections.
    void RememberCleared(const Agent& agent, const Context* context,
                         const cPosition& position) const;
    bool KnownClear(const Shape& shape, const Context* context, const cPosition& position,
                    const Agent* ignore) const;

    // The mesh walls for the shape; null (reported) when the shape may not collide here.
    // Inline, as every collision query asks, nearly always with the shape asked before.
    const ObstacleField* Walls(const Shape& shape) const
    {
        return lastWalls_ != nullptr && lastWallsShape_ == shape.Id() ? lastWalls_
                                                                      : FindWalls(shape);
    }
    const ObstacleField* FindWalls(const Shape& shape) const;
    // The fields a query over the area needs; search fields carry their corners.
    bool GatherFields(const Shape& shape, const Context* context, const Box& area, bool forSearch,
                      FieldList& fields) const;
    // Whether the position is valid: the agent's own place always is, as every move of an
    // agent is checked.
    bool ValidPlace(const cPosition& position, const Agent* agent) const;
    static bool Blocked(const FieldList& fields, Vec2 p, const Agent* ignore);
    static bool SegmentBlocked(std::span<const ObstacleField* const> fields, Vec2 a, Vec2 b,
                               const Agent* ignore);
    bool FreeAt(const FieldList& fields, Vec2 p, const Agent* ignore) const;
    iPath* MakePath(const std::vector<Vec2>& points, const cPosition& start) const;
    iPath* Search(const Shape& shape, const Context* context, const cPosition& start,
                  const Agent* ignore, bool away, Vec2 target, int32_t distance,
                  iQueryCallBack* callBack) const;

    struct Preprocess
    {
        bool collision = false;
        bool pathfinding = false;
    };

    PathEngine& engine_;
    GroundMesh ground_;
    bool allowCollisionWithoutPreprocess_;
    std::unordered_map<const iAgent*, std::unique_ptr<Agent>> agents_;
    std::unordered_map<const iContext*, std::unique_ptr<Context>> contexts_;
    // The last context FindContext found: the AI asks with the same few contexts
    // for every actor, so most lookups end here. Cleared when that context goes.
    mutable const iContext* lastContextKey_ = nullptr;
    mutable Context* lastContext_ = nullptr;
    uint64_t contextGeneration_ = 1;
    std::unordered_map<const iObstacleSet*, std::unique_ptr<ObstacleSet>> sets_;
    std::unordered_map<uint32_t, Preprocess> preprocess_;
    mutable std::unordered_map<uint32_t, std::unique_ptr<ObstacleField>> walls_;
    // The walls Walls found last, for the shape of that id: the AI asks with one shape for
    // most actors, so most lookups end here. Forgotten when a shape's walls go.
    mutable uint32_t lastWallsShape_ = 0;
    mutable const ObstacleField* lastWalls_ = nullptr;
    mutable std::unordered_map<uint64_t, std::vector<Vec2>> expanded_;
    mutable ClearedPlace cleared_;
    // Working storage of the collision queries (all queries run on one thread).
    mutable ObstacleField scratch_;
    mutable std::vector<Agent*> nearAgents_;
    // The corners of the legs an advance walks, kept so that advancing allocates nothing.
    mutable std::vector<Vec2> legs_;
    // What curving works on, kept for the same reason: the directions at the positions, the
    // pieces of one leg, and the curved positions before they go to their path.
    mutable std::vector<std::pair<double, double>> curveDirections_;
    mutable std::vector<cPosition> curvePieces_;
    mutable std::vector<cPosition> curved_;
    // The boxes of the legs' curves, and the fields with an obstacle near the leg being curved.
    mutable std::vector<Box> curveBoxes_;
    mutable std::vector<const ObstacleField*> curveFields_;
    mutable PathSearch::Scratch searchScratch_;
    // Corner visibility kept between path searches over unchanged fields.
    mutable CornerGraphCache cornerGraphs_;
};

} // namespace pathfinding
