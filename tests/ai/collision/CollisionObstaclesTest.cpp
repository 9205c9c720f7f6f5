/*
 * Follows objects through the collision system: adding, placing, turning, asking what collides
 * with what, removing and reloading. MakeBody registers an actor or an obstacle, and AddActor and
 * AddObstacle also add it; tests that expect a refusal or change variables first use MakeBody and
 * call AddObject themselves. The results are read from the object's variables, from its agent and
 * from the contexts, with Blocked probing what a kind's context covers. The helpers use the mesh
 * and contexts that the fixture has loaded, so they work only after a successful load.
 */
#include "CollisionFixture.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

// The collision fixture's park with objects that block the kinds' contexts.
class CollisionObstaclesTest : public CollisionFixture
{
protected:
    CollisionObstaclesTest() { GAMEOBJECTMANAGER().AddCategoryFlag(ACTOR); }
    void SetUp() override { ASSERT_TRUE(loaded); }

    static cPosition At(int32_t x, int32_t y) { return COLLISIONSYSTEM().PositionForPoint(x, y); }

    // A registered object at (x, y) that blocks the kinds listed: an actor (circle of radius
    // dimension.y) or an obstacle (rectangle of half extents dimension.x, dimension.y).
    static GameObjectPtr MakeBody(uint32_t id, float x, float y, const NiPoint3& dimension,
                                  bool actor, std::initializer_list<const char*> kinds)
    {
        GameObjectPtr object = NewGameObject(u"plain", u"actor");
        object->id = id;
        object->AddVariable<bool>("actor", actor);
        object->AddVariable<bool>("obstacle", !actor);
        object->AddVariable<bool>("groundfixed", false);
        object->AddVariable<String>("collisiontype", actor ? "visitor" : "standard");
        STDvector<String> contextKinds;
        for (const char* kind : kinds)
        {
            contextKinds.emplace_back(kind);
        }
        object->AddVariable<STDvector<String>>("collisioncontextadd", contextKinds);
        object->AddVariable<STDvector<uint32_t>>("colliderlist", {});
        object->AddVariable<NiPoint3>("translation", NiPoint3(x, y, 0.0f));
        object->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 0.0f));
        object->AddVariable<NiPoint3>("dimension", dimension);
        // Mesh points are whole units. floor keeps the whole part at or below the coordinate for
        // negative values too: -0.5 gives -1, where a plain cast would give 0.
        object->AddVariable<cPosition>("position", At(static_cast<int32_t>(std::floor(x)),
                                                      static_cast<int32_t>(std::floor(y))));
        object->AddVariable<float>("fineposx", 0.0f);
        object->AddVariable<float>("fineposy", 0.0f);
        object->AddVariable<GameInt>("cell", -1);
        EXPECT_TRUE(GAMEOBJECTMANAGER().AddObject(object));
        return object;
    }
    static GameObjectPtr AddActor(uint32_t id, float x, float y, float radius = 20.0f,
                                  std::initializer_list<const char*> kinds = {"visitor"})
    {
        GameObjectPtr object = MakeBody(id, x, y, NiPoint3(radius, radius, 50.0f), true, kinds);
        EXPECT_TRUE(COLLISIONSYSTEM().AddObject(object));
        return object;
    }
    static GameObjectPtr AddObstacle(uint32_t id, float x, float y, float halfX, float halfY,
                                     std::initializer_list<const char*> kinds = {"visitor"})
    {
        GameObjectPtr object = MakeBody(id, x, y, NiPoint3(halfX, halfY, 10.0f), false, kinds);
        EXPECT_TRUE(COLLISIONSYSTEM().AddObject(object));
        return object;
    }

    // Whether a small probe placed at the point meets an obstacle of the kind's full context.
    static bool Blocked(std::string_view kind, int32_t x, int32_t y)
    {
        // The smallest size the fixture loads, so the answer stays close to the point itself; the
        // probe still meets an obstacle up to about 10 units away.
        float radius = 10.0f;
        iShape* probe = COLLISIONSYSTEM().ShapeForRadius(radius);
        return COLLISIONSYSTEM().GetMesh()->testPointCollision(
            probe, COLLISIONSYSTEM().GetKindContext(kind, true), At(x, y));
    }
};

TEST_F(CollisionObstaclesTest, CircularObjectsTakeTheOctagonBelowTheirRadius)
{
    struct Case
    {
        const char* name;
        float dimensionY;
        float collisionRadius; // 0: the object has no COLLISIONRADIUS
        float shapeRadius;
    };
    // The octagons come in steps of (500 - 10) / 49 = 10. A radius of 35 lies between 30 and 40
    // and takes 30, 55 takes 50, and 5 lies below the smallest, so it takes 10. COLLISIONRADIUS
    // goes before dimension.y where the object has it.
    const Case cases[] = {{"actor radius 35", 35.0f, 0.0f, 30.0f},
                          {"collision radius 55", 35.0f, 55.0f, 50.0f},
                          {"collision radius 5", 35.0f, 5.0f, 10.0f}};
    uint32_t id = 10;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObjectPtr object =
            MakeBody(++id, 800.0f, 800.0f, NiPoint3(20.0f, c.dimensionY, 50.0f), true, {"visitor"});
        const float radius = c.collisionRadius > 0.0f ? c.collisionRadius : c.dimensionY;
        if (c.collisionRadius > 0.0f)
        {
            object->AddVariable<float>("collisionradius", c.collisionRadius);
        }
        ASSERT_TRUE(COLLISIONSYSTEM().AddObject(object));
        ASSERT_NE(object->agent, nullptr);
        float expectedRadius = c.shapeRadius;
        EXPECT_EQ(object->agent->getShape(), COLLISIONSYSTEM().ShapeForRadius(expectedRadius));
        EXPECT_EQ(expectedRadius, c.shapeRadius);
        // The extent follows from the requested radius and not from the octagon's. The corners of
        // an octagon lie 1 / cos(22.5 degrees) times as far out as its sides, so 35 gives 35 /
        // 0.924 + 1.5 = 39.4.
        EXPECT_FLOAT_EQ(object->collisionExtent, radius / std::cos(Pi / 8.0f) + 1.5f);
        EXPECT_EQ(object->agent->getUserData(), static_cast<int32_t>(id));
        EXPECT_TRUE(COLLISIONSYSTEM().GetKindContext("visitor", true)->includes(object->agent));
        EXPECT_NE(object->colliderContext, nullptr) << "actors get a collider context";

        iAgent* agent = object->agent;
        // The agent must stay the same one; a second agent would leave the first in the contexts
        // with the object no longer pointing to it.
        EXPECT_FALSE(COLLISIONSYSTEM().AddObject(object)) << "an object is added once";
        EXPECT_EQ(object->agent, agent);
    }
}

TEST_F(CollisionObstaclesTest, FailedAddsLeaveTheObjectInThePartitionWithoutAgent)
{
    CapturedLog log;
    // Two different refusals: a dimension of 0 is caught by the dimension check, while 0.9 passes
    // it and truncates to a rectangle without width, so no shape comes out.
    GameObjectPtr flat =
        MakeBody(1, 500.0f, 500.0f, NiPoint3(0.0f, 5.0f, 1.0f), false, {"visitor"});
    EXPECT_FALSE(COLLISIONSYSTEM().AddObject(flat));
    GameObjectPtr thin =
        MakeBody(2, 500.0f, 500.0f, NiPoint3(0.9f, 5.0f, 1.0f), false, {"visitor"});
    EXPECT_FALSE(COLLISIONSYSTEM().AddObject(thin));
    // A refused add is not rolled back, so false from AddObject does not mean that the object is
    // outside the partition.
    for (const GameObjectPtr& object : {flat, thin})
    {
        EXPECT_TRUE(object->inCellPartition);
        EXPECT_EQ(object->agent, nullptr);
    }
    EXPECT_TRUE(log.HasConsole("collision system add failed: dimension ob bounding box is zero "
                               "for gameobject (plain/actor)"));
    EXPECT_TRUE(log.HasConsole("collision system add failed: gameobject (plain/actor) got no "
                               "bounding volume"));

    // A load that failed at the size shapes keeps its mesh but has no octagon to hand out.
    flat.Release();
    thin.Release();
    GAMEOBJECTMANAGER().RemoveAllObjects();
    System().SetSizeShapeRange(1, 10.0f, 500.0f);
    ASSERT_FALSE(System().LoadPathEngine(kTiles, kVerticesPerTile, kCellSize));
    ASSERT_NE(COLLISIONSYSTEM().GetMesh(), nullptr);
    GameObjectPtr actor = MakeBody(3, 500.0f, 500.0f, NiPoint3(20.0f, 20.0f, 50.0f), true, {});
    EXPECT_FALSE(COLLISIONSYSTEM().AddObject(actor));
    EXPECT_TRUE(actor->inCellPartition);
    EXPECT_TRUE(log.HasConsole(
        "collision system add failed: no symmetric shape found for gameobject (plain/actor)"));
}

TEST_F(CollisionObstaclesTest, ObjectsWithoutCollisionTypeOnlyJoinThePartition)
{
    GameObjectPtr object = MakeBody(5, 800.0f, 800.0f, NiPoint3(20.0f, 20.0f, 5.0f), true, {});
    // An object without a collision type takes no part in collisions, and that counts as success:
    // AddObject returns true although there is no agent.
    object->RemoveVariable<String>("collisiontype");
    EXPECT_TRUE(COLLISIONSYSTEM().AddObject(object));
    EXPECT_TRUE(object->inCellPartition);
    EXPECT_EQ(object->agent, nullptr);
    EXPECT_EQ(object->colliderContext, nullptr);
}

TEST_F(CollisionObstaclesTest, AnObjectOffTheMeshIsPlacedAtTheCorner)
{
    GameObjectPtr object = MakeBody(5, 800.0f, 800.0f, NiPoint3(20.0f, 20.0f, 5.0f), true, {});
    // The terrain is 8 cells of 200 = 1600 units wide, so 9000 lies far outside and the cell is
    // -1. The add still succeeds, with the agent put at (1, 1).
    object->GetVariable<cPosition>(POSITION) = {9000, 9000, -1};
    ASSERT_TRUE(COLLISIONSYSTEM().AddObject(object));
    ASSERT_NE(object->agent, nullptr);
    EXPECT_EQ(object->agent->getPosition(), At(1, 1));
    EXPECT_NE(At(1, 1).cell, -1);
}

TEST_F(CollisionObstaclesTest, PlaceObjectAtSplitsThePointIntoPositionAndFineOffsets)
{
    GameObjectPtr object = AddActor(7, 800.0f, 800.0f);
    // 10.75 splits into the whole part 10 for the mesh and the rest 0.75 for FINEPOSX. Both
    // fractions used here are exact in binary, so the checks can use plain equality.
    ASSERT_TRUE(COLLISIONSYSTEM().PlaceObjectAt(object, 10.75f, 20.25f, 3.0f));
    const cPosition position = object->GetVariable<cPosition>(POSITION);
    EXPECT_EQ(position.x, 10);
    EXPECT_EQ(position.y, 20);
    EXPECT_NE(position.cell, -1);
    EXPECT_EQ(object->GetVariable<float>(FINEPOSX), 0.75f);
    EXPECT_EQ(object->GetVariable<float>(FINEPOSY), 0.25f);
    EXPECT_EQ(object->GetVariable<NiPoint3>(TRANSLATION).z, 3.0f);
    EXPECT_EQ(object->agent->getPosition(), position);
    EXPECT_EQ(object->GetVariable<GameInt>(CELL),
              CELLPARTITIONSYSTEM().GetCellIndex(10.75f, 20.25f));

    ASSERT_TRUE(COLLISIONSYSTEM().PlaceObjectAtXY(object, 1230.5f, 640.5f));
    EXPECT_EQ(object->GetVariable<cPosition>(POSITION), At(1230, 640));
    EXPECT_EQ(object->GetVariable<NiPoint3>(TRANSLATION).z, 3.0f) << "XY keeps the height";
    EXPECT_FALSE(COLLISIONSYSTEM().PlaceObjectAt(GameObjectPtr(), 1.0f, 1.0f, 1.0f));
}

TEST_F(CollisionObstaclesTest, PlaceObjectAtRefusesPointsWithoutMeshCoordinates)
{
    GameObjectPtr object = AddActor(7, 800.0f, 800.0f);
    const cPosition before = object->GetVariable<cPosition>(POSITION);
    // None of these has an int32_t value: 1.0e20 and -3.0e9 lie outside the range of about -2.1e9
    // to 2.1e9. The refusal must come before anything is written, so position and height keep
    // their old values and the 9.0 never arrives.
    const float points[][2] = {{std::numeric_limits<float>::quiet_NaN(), 5.0f},
                               {5.0f, std::numeric_limits<float>::infinity()},
                               {1.0e20f, 5.0f},
                               {5.0f, -3.0e9f}};
    for (const auto& point : points)
    {
        SCOPED_TRACE(std::to_string(point[0]) + ", " + std::to_string(point[1]));
        EXPECT_FALSE(COLLISIONSYSTEM().PlaceObjectAt(object, point[0], point[1], 9.0f));
        EXPECT_EQ(object->GetVariable<cPosition>(POSITION), before);
        EXPECT_EQ(object->GetVariable<NiPoint3>(TRANSLATION).z, 0.0f);
    }
}

// UpdateObjectCell writes POSITION even for a point off the mesh, but moves the agent only to a
// point that the mesh confirms. After such an update the two differ until the next valid one
// brings them together.
TEST_F(CollisionObstaclesTest, UpdateObjectCellDropsThePathAndKeepsTheAgentOnTheMesh)
{
    GameObjectPtr object = AddActor(7, 800.0f, 800.0f);
    const cPosition position = object->GetVariable<cPosition>(POSITION);
    iMesh* mesh = COLLISIONSYSTEM().GetMesh();
    object->SetPath(
        mesh->findShortestPath(object->agent->getShape(), nullptr, position, At(1400, 1400)));
    ASSERT_NE(object->path, nullptr);
    EXPECT_TRUE(COLLISIONSYSTEM().UpdateObjectCell(object, position, 0.0f, 0.0f));
    EXPECT_EQ(object->path, nullptr) << "the path goes even when nothing else changes";

    // Off the mesh: no cell, and a cell whose face does not hold the point.
    for (const cPosition off : {cPosition{9000, 9000, -1}, cPosition{9000, 9000, position.cell}})
    {
        // position.cell is a real cell, but it does not contain (9000, 9000); a check for -1 alone
        // would let it through.
        EXPECT_TRUE(COLLISIONSYSTEM().UpdateObjectCell(object, off, 0.5f, 0.5f));
        EXPECT_EQ(object->GetVariable<cPosition>(POSITION), off);
        EXPECT_EQ(object->agent->getPosition(), position)
            << "the agent stays on the mesh, cell " << off.cell;
    }

    EXPECT_TRUE(COLLISIONSYSTEM().UpdateObjectCell(object, At(1300, 1100), 0.5f, 0.25f));
    EXPECT_EQ(object->agent->getPosition(), At(1300, 1100));
    EXPECT_EQ(object->GetVariable<GameInt>(CELL),
              CELLPARTITIONSYSTEM().GetCellIndex(1300.5f, 1100.25f));
    EXPECT_FALSE(COLLISIONSYSTEM().UpdateObjectCell(GameObjectPtr(), position, 0.0f, 0.0f));
}

TEST_F(CollisionObstaclesTest, SetObstacleRotationWrapsTheHeading)
{
    struct Case
    {
        float heading;
        float stored;
    };
    // Headings end up at 0 or above and below 2 pi. -pi/2 + 2 pi gives 3 pi/2, and -6 pi - 1 needs
    // four turns added to reach 2 pi - 1.
    const Case cases[] = {{-HalfPi, 3.0f * HalfPi},
                          {TwoPi + 1.0f, 1.0f},
                          {-3.0f * TwoPi - 1.0f, TwoPi - 1.0f},
                          {1.0f, 1.0f}};
    GameObjectPtr object = AddActor(7, 800.0f, 800.0f);
    COLLISIONSYSTEM().SetObstacleRotation(object, -HalfPi);
    EXPECT_EQ(object->GetVariable<NiPoint3>(ROTATION).z, -HalfPi + TwoPi);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.heading);
        EXPECT_EQ(COLLISIONSYSTEM().SetObstacleRotation(object, c.heading), object);
        EXPECT_NEAR(object->GetVariable<NiPoint3>(ROTATION).z, c.stored, 1.0e-5f);
    }

    // A heading far beyond 2 pi is wrapped at once instead of by billions of subtractions;
    // infinity and NaN cannot be wrapped and leave the heading as it is.
    COLLISIONSYSTEM().SetObstacleRotation(object, 1.0e30f);
    const float wrapped = object->GetVariable<NiPoint3>(ROTATION).z;
    EXPECT_GE(wrapped, 0.0f);
    EXPECT_LT(wrapped, TwoPi);
    for (const float bad :
         {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::quiet_NaN()})
    {
        COLLISIONSYSTEM().SetObstacleRotation(object, bad);
        EXPECT_EQ(object->GetVariable<NiPoint3>(ROTATION).z, wrapped);
    }
}

// A turn has to change what blocks the contexts, not just the stored heading. The rectangle
// reaches 100 in x and 20 in y, so (680, 600) is 80 along the long side and covered, while (600,
// 680) is 60 past the short one. A quarter turn swaps the two.
TEST_F(CollisionObstaclesTest, AnObstacleTurnsWithItsHeading)
{
    GameObjectPtr loose = AddObstacle(8, 600.0f, 600.0f, 100.0f, 20.0f, {"standard"});
    GameObjectPtr fixed = AddObstacle(9, 1100.0f, 1100.0f, 100.0f, 20.0f, {"standard"});
    COLLISIONSYSTEM().FixToGround(fixed);
    ASSERT_TRUE(Blocked("standard", 680, 600));
    ASSERT_FALSE(Blocked("standard", 600, 680));
    ASSERT_TRUE(Blocked("standard", 1180, 1100));

    iAgent* before = loose->agent;
    COLLISIONSYSTEM().SetObstacleRotation(loose, loose->GetVariable<NiPoint3>(ROTATION).z);
    EXPECT_EQ(loose->agent, before) << "the same heading changes nothing";

    COLLISIONSYSTEM().SetObstacleRotation(loose, HalfPi);
    COLLISIONSYSTEM().SetObstacleRotation(fixed, HalfPi);
    EXPECT_FALSE(Blocked("standard", 680, 600));
    EXPECT_TRUE(Blocked("standard", 600, 680));
    EXPECT_TRUE(Blocked("standard", 1100, 1180));
    EXPECT_FALSE(Blocked("standard", 1180, 1100));

    // The turn must leave the agents where they stood: the fixed one in the set, the loose one
    // directly in the context. In the full context alone, the fixed obstacle would be missed by
    // queries on the fixed context.
    ASSERT_NE(fixed->agent, nullptr);
    EXPECT_TRUE(fixed->GetFlag(GROUNDFIXED));
    iContext* full = COLLISIONSYSTEM().GetKindContext("standard", true);
    EXPECT_FALSE(full->includes(fixed->agent)) << "a fixed obstacle stands in the kind's set";
    EXPECT_TRUE(full->obstacleSetAt(0)->includes(fixed->agent));
    EXPECT_TRUE(full->includes(loose->agent));
}

TEST_F(CollisionObstaclesTest, APlaceIsFreeUnlessTheKindsObstaclesCoverIt)
{
    AddObstacle(2, 600.0f, 800.0f, 50.0f, 50.0f);
    struct Case
    {
        const char* name;
        std::string_view kind;
        cPosition position;
        bool full;
        bool free;
    };
    // The box covers 550 to 650 in x and 750 to 850 in y. A kind without a context has no
    // obstacles and counts as free, but a position without a cell is refused, as there is no
    // ground to stand on.
    const Case cases[] = {
        {"on the obstacle", "visitor", At(600, 800), true, false},
        {"beside it", "visitor", At(800, 800), true, true},
        {"a loose obstacle is not in the fixed set", "visitor", At(600, 800), false, true},
        {"another kind", "staff", At(600, 800), true, true},
        {"a kind without context", "nosuchkind", At(600, 800), true, true},
        {"off the ground", "visitor", {600, 800, -1}, true, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(COLLISIONSYSTEM().IsPlaceFree(c.kind, c.position, c.full), c.free) << c.name;
    }
}

// The queries differ in where they test: TestAgentCollision at the agent's own place, the At form
// at another point, the To form along the way to a goal. The walker stands at x = 400 and the box
// begins at 550, so the first finds nothing until the walker is moved.
TEST_F(CollisionObstaclesTest, AgentTestsSeeTheKindsContexts)
{
    GameObjectPtr walker = AddActor(1, 400.0f, 800.0f);
    GameObjectPtr box = AddObstacle(2, 600.0f, 800.0f, 50.0f, 50.0f);
    CollisionSystemImpl& system = COLLISIONSYSTEM();

    EXPECT_FALSE(system.TestAgentCollision("visitor", walker, true));
    EXPECT_TRUE(system.TestAgentCollisionAt("visitor", walker, At(560, 800), true));
    EXPECT_FALSE(system.TestAgentCollisionAt("visitor", walker, At(560, 800), false))
        << "a loose obstacle is seen by full contexts only";
    EXPECT_FALSE(system.TestAgentCollisionAt("staff", walker, At(560, 800), true));
    EXPECT_FALSE(system.TestAgentCollisionAt("", walker, At(560, 800), true));
    // The goal (800, 800) itself is free, but the way there along y = 800 crosses the box. The way
    // to (400, 1200) runs beside it.
    EXPECT_TRUE(system.TestAgentCollisionTo("visitor", walker, At(800, 800), true));
    EXPECT_FALSE(system.TestAgentCollisionTo("visitor", walker, At(400, 1200), true));

    EXPECT_EQ(system.FirstColliderTowards("visitor", walker, At(800, 800), 40.0f, true), box);
    EXPECT_FALSE(system.FirstColliderTowards("visitor", walker, At(400, 1200), 40.0f, true));
    // The Between form starts from the given point and not from the walker: the line x = 600
    // crosses the box, though the walker is at x = 400.
    EXPECT_EQ(
        system.FirstColliderBetween("visitor", walker, At(600, 600), At(600, 1100), 40.0f, true),
        box);
    EXPECT_FALSE(system.FirstColliderTowards("visitor", walker, {800, 800, -1}, 40.0f, true));

    system.FixToGround(box);
    EXPECT_TRUE(system.TestAgentCollisionAt("visitor", walker, At(560, 800), false));

    EXPECT_FALSE(system.AgentsOverlap(walker, box));
    std::set<int32_t> ids;
    EXPECT_FALSE(system.CollectCollidingObjects("visitor", walker, ids, true));
    ASSERT_TRUE(system.UpdateObjectCell(walker, At(560, 800), 0.0f, 0.0f));
    EXPECT_TRUE(system.TestAgentCollision("visitor", walker, true));
    EXPECT_TRUE(system.AgentsOverlap(walker, box));
    EXPECT_TRUE(system.AgentsOverlap(box, walker));
    // false is enough here because the box is fixed by now. Seen from the box, the walker is a
    // loose agent, so the later call asks for the full context.
    EXPECT_TRUE(system.CollectCollidingObjects("visitor", walker, ids, false));
    EXPECT_EQ(ids, std::set<int32_t>{2});
    ids.clear();
    EXPECT_TRUE(system.CollectCollidingObjects("visitor", box, ids, true));
    EXPECT_EQ(ids, std::set<int32_t>{1}) << "the asking object is never its own collider";
}

// The asker's shape is tried at the point, far from where the asker stands. The actors at 970 and
// 1030 are 30 away, less than the two radii of 20 + 20 = 40, while the one at 1300 is out of
// reach.
TEST_F(CollisionObstaclesTest, ShapeCollidersAndTheNearestOfThem)
{
    GameObjectPtr asker = AddActor(40, 300.0f, 300.0f);
    GameObjectPtr right = AddActor(30, 1030.0f, 1000.0f);
    GameObjectPtr left = AddActor(20, 970.0f, 1000.0f);
    AddActor(50, 1300.0f, 1000.0f);
    const NiPoint3 point(1000.0f, 1000.0f, 0.0f);
    CollisionSystemImpl& system = COLLISIONSYSTEM();

    std::set<int32_t> ids;
    EXPECT_TRUE(system.CollectShapeCollidersAt(asker, point, ids, true, false));
    EXPECT_EQ(ids, (std::set<int32_t>{20, 30}));
    ids.clear();
    EXPECT_FALSE(system.CollectShapeCollidersAt(asker, point, ids, false, true))
        << "actors are listed only when asked for";

    // The asker is not one of the actors around the point. Left and right tie at 30 units, and
    // left wins with id 20 although it was added after right, so the answer does not hang on the
    // order of adding.
    EXPECT_FALSE(system.IsNearestCollider(asker, point, true, false));
    EXPECT_TRUE(system.IsNearestCollider(left, point, true, false))
        << "equally far: the smaller id is the nearest";
    EXPECT_FALSE(system.IsNearestCollider(right, point, true, false));
}

TEST_F(CollisionObstaclesTest, OverlappingObjectsOfTheFootprintCells)
{
    GameObjectPtr box = AddObstacle(1, 800.0f, 800.0f, 50.0f, 50.0f);
    AddActor(2, 840.0f, 800.0f);
    AddActor(3, 890.0f, 800.0f);
    AddActor(4, 1400.0f, 1400.0f);
    CollisionSystemImpl& system = COLLISIONSYSTEM();

    std::set<int32_t> ids;
    // With the last argument false, objects are listed by partition cells, including the box
    // itself and the actor at 890, whose circle starts at 870, 20 beyond the box's edge at 850.
    // With true the shapes decide and the box is left out.
    EXPECT_TRUE(system.CollectOverlappingObjects(box, ids, true, false));
    EXPECT_EQ(ids, (std::set<int32_t>{1, 2, 3}));
    ids.clear();
    EXPECT_TRUE(system.CollectOverlappingObjects(box, ids, true, true));
    EXPECT_EQ(ids, std::set<int32_t>{2});
}

// RemoveObject goes by id and returns false for an unknown id and for a repeated removal. The
// handle stays usable, so the same object can be taken out and added again.
TEST_F(CollisionObstaclesTest, RemoveObjectEndsTheCollisionState)
{
    iContext* full = COLLISIONSYSTEM().GetKindContext("visitor", true);
    const int32_t before = full->getNumberOfAgents();
    GameObjectPtr walker = AddActor(1, 800.0f, 800.0f);
    ASSERT_EQ(full->getNumberOfAgents(), before + 1);
    EXPECT_FALSE(COLLISIONSYSTEM().RemoveObject(77));
    EXPECT_TRUE(COLLISIONSYSTEM().RemoveObject(1));
    EXPECT_EQ(walker->agent, nullptr);
    EXPECT_EQ(walker->colliderContext, nullptr);
    EXPECT_FALSE(walker->inCellPartition);
    EXPECT_EQ(full->getNumberOfAgents(), before);
    EXPECT_FALSE(COLLISIONSYSTEM().RemoveObject(1)) << "nothing left to remove";
    EXPECT_TRUE(COLLISIONSYSTEM().AddObject(walker)) << "and it can be added again";
}

TEST_F(CollisionObstaclesTest, ReloadingTakesTheLibraryObjectsOfObjectsThatStayInTheGame)
{
    // The mesh and the library's release free every agent, context and shape; objects that
    // outlive a load must not free theirs a second time when they go.
    GameObjectPtr walker = AddActor(1, 800.0f, 800.0f);
    GameObjectPtr box = AddObstacle(2, 400.0f, 400.0f, 50.0f, 50.0f, {"standard"});
    COLLISIONSYSTEM().InitColliders(walker);
    ASSERT_NE(walker->agent, nullptr);
    ASSERT_NE(box->obstacleShape, nullptr);

    ASSERT_TRUE(COLLISIONSYSTEM().LoadPathEngine(kTiles, kVerticesPerTile, kCellSize));
    for (const GameObjectPtr& object : {walker, box})
    {
        EXPECT_EQ(object->agent, nullptr);
        EXPECT_EQ(object->colliderContext, nullptr);
        EXPECT_EQ(object->obstacleShape, nullptr);
    }
    // The reload clears the library objects but keeps the partition entry, so there is still
    // something to remove. After that, AddObject can give the walker a new agent on the new mesh.
    EXPECT_TRUE(COLLISIONSYSTEM().RemoveObject(1));
    EXPECT_TRUE(COLLISIONSYSTEM().AddObject(walker)) << "the object can take part again";
    EXPECT_NE(walker->agent, nullptr);
}
