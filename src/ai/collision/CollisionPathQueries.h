#pragma once
// The path queries of the collision system: interaction points, path searches and helpers,
// sliding moves and path advances that name what blocked them, and the step from one terrain
// cell to a neighbour.

#include "ai/collision/cPathQueryCallBack.h"
#include "objects/GameObjectPtr.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <cstdint>
#include <string_view>

class CollisionCellLayers;
class CollisionCellTests;
class CollisionGroundMesh;
class CollisionGroundPose;
class CollisionKindContexts;
class CollisionObstacles;

class CollisionPathQueries
{
public:
    CollisionPathQueries(const CollisionGroundMesh& ground, const CollisionKindContexts& contexts,
                         CollisionObstacles& obstacles, const CollisionCellLayers& layers,
                         const CollisionCellTests& cells, CollisionGroundPose& groundPose)
        : ground(ground), contexts(contexts), obstacles(obstacles), layers(layers), cells(cells),
          groundPose(groundPose)
    {
    }
    CollisionPathQueries(const CollisionPathQueries&) = delete;
    CollisionPathQueries& operator=(const CollisionPathQueries&) = delete;

    cPathQueryCallBack& GetQueryCallBack() { return queryCallBack; }
    // Whether a path search ran since the flag was last cleared.
    bool WasPathQueried() const { return pathQueried; }
    void SetPathQueried(bool queried) { pathQueried = queried; }
    // Path searches run so far (shortest paths and paths away), for measuring.
    int64_t GetPathSearchCount() const { return pathSearches; }
    // Whether a limited search used up its budget since the flag was last cleared.
    bool IsSearchExhausted() const { return searchExhausted; }
    void SetSearchExhausted(bool exhausted) { searchExhausted = exhausted; }

    bool GetInteractionPoint(GameObjectPtr actor, GameObjectPtr object, int32_t side, int32_t slot,
                             int32_t atEdge, cPosition& position, float& heading);
    iPath* FindPath(GameObjectPtr object, std::string_view kind, bool own, const cPosition& target);
    bool MeasurePathTo(GameObjectPtr object, std::string_view kind, const cPosition& target,
                       float& length);
    iPath* FindPathAway(GameObjectPtr object, std::string_view kind, bool own,
                        const cPosition& awayFrom, float distance);
    bool FindFreePosition(GameObjectPtr object, std::string_view kind, bool full,
                          cPosition& position, float radius);
    void CurvePath(GameObjectPtr object, std::string_view kind, bool own, bool useRotation,
                   bool useTargetDirection, int32_t sectionLength, float turnRatio1,
                   float turnRatio2);
    cPosition GetPathEnd(iPath* path, bool& found);
    float GetPathEndHeading(iPath* path, bool& found);
    float GetPathLength(iPath* path);
    // GetPathLength while that is at most limit, else a length above limit: the
    // legs stop being counted once they pass it.
    float GetPathLengthUpTo(iPath* path, float limit);
    float GetHeadingAlongPath(GameObject& object);
    bool MoveBy(const GameObjectPtr& object, std::string_view kind, bool own, float dx, float dy,
                bool testOnly, float& slidDx, float& slidDy, GameObjectPtr& blocker);
    bool AdvanceAlongPath(GameObjectPtr object, std::string_view kind, bool own, float distance,
                          GameObjectPtr& blocker);
    // Whether the object may step onto the way cell: unlocked, standing ground for the
    // animation at the heading, and free of agents.
    bool CanEnterCell(GameObjectPtr object, int32_t cell, float heading, int32_t animCode,
                      std::string_view kind, bool full);
    // The heading from the object's place to the centre of the cell.
    float HeadingToCell(GameObject& object, int32_t cell) const;
    // The neighbour cell the heading points to that the object may enter; a diagonal step
    // ends on the straight neighbour it goes through. False, with cell -1, when there is none.
    bool FindNeighbourCell(GameObjectPtr object, float heading, int32_t animCode,
                           std::string_view kind, bool full, int32_t& cell);

private:
    // After a limited search: a budget counted down to 0 aborted the search.
    void NoteBudgetSpent()
    {
        if (queryCallBack.remaining == 0)
        {
            searchExhausted = true;
        }
    }

    const CollisionGroundMesh& ground;
    const CollisionKindContexts& contexts;
    CollisionObstacles& obstacles;
    const CollisionCellLayers& layers;
    const CollisionCellTests& cells;
    CollisionGroundPose& groundPose;
    cPathQueryCallBack queryCallBack;
    bool pathQueried = false;
    int64_t pathSearches = 0;
    bool searchExhausted = false;
};
