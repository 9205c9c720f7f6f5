#pragma once
// Game objects as obstacles: the agent of an object on the ground mesh and the contexts that
// see it, its placement and heading, and the agent-level collision tests of the controllers.

#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectPtr.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <cstdint>
#include <set>
#include <string_view>

class CollisionColliderLinks;
class CollisionGroundMesh;
class CollisionKindContexts;
class CollisionShapes;

class CollisionObstacles
{
public:
    CollisionObstacles(const CollisionGroundMesh& ground, const CollisionShapes& shapes,
                       const CollisionKindContexts& contexts,
                       const CollisionColliderLinks& colliders)
        : ground(ground), shapes(shapes), contexts(contexts), colliders(colliders)
    {
    }
    CollisionObstacles(const CollisionObstacles&) = delete;
    CollisionObstacles& operator=(const CollisionObstacles&) = delete;

    // Puts the object into the cell partition and, when it collides, gives it an agent in the
    // contexts of its kinds.
    bool AddObject(GameObjectPtr object);
    bool RemoveObject(uint32_t id);
    // Stores the heading wrapped into [0, 2 pi) (a heading that is not finite is refused) and
    // re-adds an obstacle so that its rectangle turns with it.
    GameObjectPtr SetObstacleRotation(GameObjectPtr object, float heading);
    bool PlaceObjectAt(GameObjectPtr object, float x, float y, float z);
    bool PlaceObjectAtXY(GameObjectPtr object, float x, float y);
    bool UpdateObjectCell(const GameObjectPtr& object, const cPosition& position, float fineX,
                          float fineY);

    // Ground-fixed obstacles sit in the kinds' obstacle sets, loose ones in the full contexts.
    void MoveToFixedSets(GameObjectPtr object);
    void MoveToFullContexts(GameObjectPtr object);
    void FixToGround(GameObjectPtr object);
    void ReleaseFromGround(GameObjectPtr object);
    // Ends the object's collision state: cell partition, contexts, colliders, agent, shape.
    bool RemoveObjectAgents(GameObjectPtr object);

    bool TestAgentCollision(std::string_view kind, const GameObjectPtr& object, bool full);
    bool TestAgentCollisionAt(std::string_view kind, const GameObjectPtr& object,
                              const cPosition& position, bool full);
    bool TestAgentCollisionTo(std::string_view kind, GameObjectPtr object, const cPosition& target,
                              bool full);
    bool AgentsOverlap(GameObjectPtr a, GameObjectPtr b);
    bool AgentOverlapsShapeAt(GameObjectPtr object, const cPosition& position, iShape* shape);
    GameObjectPtr FirstColliderTowards(std::string_view kind, GameObjectPtr object,
                                       const cPosition& target, float size, bool full);
    GameObjectPtr FirstColliderBetween(std::string_view kind, GameObjectPtr object,
                                       const cPosition& start, const cPosition& target, float size,
                                       bool full);
    bool CollectCollidingObjects(std::string_view kind, GameObjectPtr object,
                                 std::set<int32_t>& ids, bool full);
    // The cell partition's objects around the object's rectangle: its obstacles, and its
    // actors when selector is set; with exact only the others whose agents overlap the object's.
    bool CollectOverlappingObjects(GameObjectPtr object, std::set<int32_t>& ids, bool selector,
                                   bool exact);
    // The others near the point (actors when selector is set, obstacles when flag is set) that
    // the object's agent shape would meet if placed at the point.
    bool CollectShapeCollidersAt(GameObjectPtr object, const NiPoint3& point,
                                 std::set<int32_t>& ids, bool selector, bool flag);
    // The objects whose obstacles overlap the shape placed at the point; the
    // radius bounds the search. False when the query could not run.
    bool CollectInShape(float radius, iShape* shape, const NiPoint3& point, std::set<int32_t>& ids);
    bool IsNearestCollider(GameObjectPtr object, const NiPoint3& point, bool selector, bool flag);

protected:
    // Frees the library objects that registered game objects hold (path, collider context,
    // agent, obstacle shape): the mesh and the library's release take them with them, and the
    // objects would otherwise free them a second time. Only the owning system's release may.
    void ReleaseObjectAgents();

private:
    bool CollectOverlapsAt(float radius, iShape* shape, const NiPoint3& point,
                           std::set<int32_t>& ids, bool selector, bool flag, int32_t exceptId);

    const CollisionGroundMesh& ground;
    const CollisionShapes& shapes;
    const CollisionKindContexts& contexts;
    const CollisionColliderLinks& colliders;
};
