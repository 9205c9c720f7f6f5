/*
 * Puts objects into the collision system and checks where their agents end up among the contexts
 * and obstacle sets kept per kind, how query contexts and regions are prepared, and how collider
 * links are made and undone. A test describes an object as a Body; Make registers it with the
 * object manager, and Add also passes it to the collision system, which gives it an agent. PlaceOf
 * then looks that agent up. The helpers work on singletons that the fixture creates before a test
 * and destroys after it, so ids can repeat between tests.
 */
#include "CollisionFixture.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "platform/pathfinding/Context.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

// The collision fixture's park; objects are added to the collision system as the game's
// activation does.
class CollisionContextsTest : public CollisionFixture
{
protected:
    CollisionContextsTest() { GAMEOBJECTMANAGER().AddCategoryFlag(ACTOR); }
    // The fixture's constructor can only note a failed load. A fatal failure in SetUp makes gtest
    // skip the test body, which would otherwise run without a loaded mesh.
    void SetUp() override { ASSERT_TRUE(loaded); }

    // The defaults give a loose object that is neither actor nor obstacle, on the ground at (800,
    // 800). Tests set the rest with designated initializers, which C++ wants in declaration order,
    // so moving a field here breaks their code.
    struct Body
    {
        uint32_t id = 0;
        float x = 800.0f;
        float y = 800.0f;
        NiPoint3 dimension{20.0f, 20.0f, 50.0f};
        bool actor = false;
        bool obstacle = false;
        bool groundFixed = false;
        bool jamblessRail = false;
        float height = 0.0f; // TRANSLATION z above the ground
        std::vector<const char*> kinds;
    };

    // A registered object as the body describes it, not yet in the collision system.
    static GameObjectPtr Make(const Body& body)
    {
        GameObjectPtr object = NewGameObject(u"plain", u"actor");
        object->id = body.id;
        object->AddVariable<bool>("actor", body.actor);
        object->AddVariable<bool>("obstacle", body.obstacle);
        object->AddVariable<bool>("groundfixed", body.groundFixed);
        object->AddVariable<bool>("jamblessrail", body.jamblessRail);
        // An agent needs a collision type: without one, AddObject just puts the object in the cell
        // partition.
        object->AddVariable<String>("collisiontype", body.actor ? "visitor" : "standard");
        STDvector<String> kinds;
        for (const char* kind : body.kinds)
        {
            kinds.emplace_back(kind);
        }
        object->AddVariable<STDvector<String>>("collisioncontextadd", kinds);
        object->AddVariable<STDvector<uint32_t>>("colliderlist", {});
        // Body heights count from the terrain under the object, so the ground height is added here
        // and the height rule sees the same distance wherever the object stands.
        const float ground = TERRAIN().GetHeight(body.x, body.y, true);
        object->AddVariable<NiPoint3>("translation",
                                      NiPoint3(body.x, body.y, ground + body.height));
        object->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 0.0f));
        object->AddVariable<NiPoint3>("dimension", body.dimension);
        object->AddVariable<cPosition>("position", System().PositionForPointF(body.x, body.y));
        object->AddVariable<float>("fineposx", 0.0f);
        object->AddVariable<float>("fineposy", 0.0f);
        object->AddVariable<GameInt>("cell", -1);
        EXPECT_TRUE(GAMEOBJECTMANAGER().AddObject(object));
        return object;
    }
    // For bodies that are meant to get an agent. Tests that edit variables before the collision
    // system reads them, or want an object outside it, call Make.
    static GameObjectPtr Add(const Body& body)
    {
        GameObjectPtr object = Make(body);
        EXPECT_TRUE(System().AddObject(object));
        EXPECT_NE(object->agent, nullptr);
        return object;
    }
    static GameObjectPtr AddActor(uint32_t id, float x, float y)
    {
        return Add({.id = id, .x = x, .y = y, .actor = true, .kinds = {"visitor"}});
    }

    static iObstacleSet* KindSet(std::string_view kind)
    {
        return System().GetKindContext(kind, false)->obstacleSetAt(0);
    }
    // Where the agent stands for a kind: directly in its full context, in its obstacle set,
    // or nowhere.
    enum class Place
    {
        kNowhere,
        kFullContext,
        kObstacleSet
    };
    static Place PlaceOf(iAgent* agent, std::string_view kind)
    {
        // includes answers for agents put directly in the context. An agent in the context's
        // obstacle set does not count here, though queries on the full context meet it, so the two
        // lookups must not both succeed.
        const bool inFull = System().GetKindContext(kind, true)->includes(agent);
        const bool inSet = KindSet(kind)->includes(agent);
        EXPECT_FALSE(inFull && inSet) << kind;
        return inFull ? Place::kFullContext : inSet ? Place::kObstacleSet : Place::kNowhere;
    }
    static STDvector<uint32_t>& Colliders(const GameObjectPtr& object)
    {
        return object->GetVariable<STDvector<uint32_t>>(COLLIDERLIST);
    }
};

// A kind has two contexts around one shared obstacle set: the full one also holds loose agents
// directly, the fixed one leaves them out. An obstacle fixed to the ground is therefore entered
// once and seen through both.
TEST_F(CollisionContextsTest, KindContextsByName)
{
    CollisionSystemImpl& system = System();
    for (std::string_view kind : CollisionSystemImpl::kKinds)
    {
        SCOPED_TRACE(std::string(kind));
        iContext* full = system.GetKindContext(kind, true);
        iContext* fixed = system.GetKindContext(kind, false);
        ASSERT_NE(full, nullptr);
        ASSERT_NE(fixed, nullptr);
        EXPECT_NE(full, fixed);
        EXPECT_EQ(full->obstacleSetAt(0), fixed->obstacleSetAt(0)) << "one set, two contexts";
        EXPECT_EQ(fixed->obstacleSetCount(), 1);
        EXPECT_EQ(system.GetQueryContext(kind, GameObjectPtr(), false), fixed);
    }
    EXPECT_EQ(system.GetKindContext("", true), nullptr);
    EXPECT_EQ(system.GetKindContext("Visitor", true), nullptr);
    EXPECT_EQ(system.GetQueryContext("", GameObjectPtr(), false), nullptr);
}

TEST_F(CollisionContextsTest, AnObjectWithoutKindsJoinsNoContext)
{
    GameObjectPtr box = Add({.id = 1, .obstacle = true, .kinds = {}});
    for (std::string_view kind : CollisionSystemImpl::kKinds)
    {
        EXPECT_EQ(PlaceOf(box->agent, kind), Place::kNowhere) << kind;
    }
    GameObjectPtr walker = AddActor(2, 600.0f, 800.0f);
    // The walker is tested on the centre of the box. They would overlap there, but the test goes
    // through the visitor context, which does not hold the box.
    EXPECT_FALSE(System().TestAgentCollisionAt("visitor", walker, box->agent->getPosition(), true));
}

// FixToGround takes the agent out of the full contexts of its listed kinds and into their obstacle
// sets; ReleaseFromGround reverses this. The box lists two kinds so that handling just the first
// would show.
TEST_F(CollisionContextsTest, GroundFixingMovesTheAgentBetweenContextsAndSets)
{
    GameObjectPtr box = Add({.id = 1, .obstacle = true, .kinds = {"visitor", "master"}});
    GameObjectPtr prop = Add({.id = 2, .x = 400.0f, .kinds = {"visitor"}});
    CollisionSystemImpl& system = System();
    EXPECT_EQ(PlaceOf(box->agent, "visitor"), Place::kFullContext);
    EXPECT_EQ(PlaceOf(box->agent, "master"), Place::kFullContext);
    EXPECT_EQ(PlaceOf(box->agent, "staff"), Place::kNowhere);

    system.FixToGround(box);
    EXPECT_TRUE(box->GetFlag(GROUNDFIXED));
    EXPECT_EQ(PlaceOf(box->agent, "visitor"), Place::kObstacleSet);
    EXPECT_EQ(PlaceOf(box->agent, "master"), Place::kObstacleSet);
    system.FixToGround(box);
    EXPECT_EQ(PlaceOf(box->agent, "visitor"), Place::kObstacleSet) << "fixing twice is once";

    EXPECT_EQ(prop->obstacleShape, prop->agent->getShape())
        << "every rectangle stays with its object, obstacle or not";
    system.FixToGround(prop);
    EXPECT_FALSE(prop->GetFlag(GROUNDFIXED)) << "only obstacles are fixed to the ground";
    EXPECT_EQ(PlaceOf(prop->agent, "visitor"), Place::kFullContext);

    system.ReleaseFromGround(box);
    EXPECT_FALSE(box->GetFlag(GROUNDFIXED));
    EXPECT_EQ(PlaceOf(box->agent, "visitor"), Place::kFullContext);
    EXPECT_EQ(PlaceOf(box->agent, "master"), Place::kFullContext);

    // With GROUNDFIXED set before adding, the agent goes straight to the set without a FixToGround
    // call.
    GameObjectPtr fixedAtAdd =
        Add({.id = 3, .x = 1200.0f, .obstacle = true, .groundFixed = true, .kinds = {"visitor"}});
    EXPECT_EQ(PlaceOf(fixedAtAdd->agent, "visitor"), Place::kObstacleSet);
}

// The height rule is applied to jambless rails on their way into an obstacle set. The fence enters
// the animal set although its base is as high as that of the refused rail.
TEST_F(CollisionContextsTest, TheHeightRuleKeepsRailsOutOfTheWalkingKinds)
{
    // Start-up limits: base at most 200 and top at least 5 above the ground for the walking
    // kinds, no limit for the others.
    struct Case
    {
        const char* name;
        bool jamblessRail;
        // Base above the ground; the top lies at height + 2 * halfHeight.
        float height;
        float halfHeight;
        std::vector<const char*> kinds;
        std::array<Place, 2> places;
    };
    // The rails sit on both sides of the limits. A base of 250 exceeds 200, while exactly 200
    // still passes. A half height of 1.5 puts the top at 0 + 2 * 1.5 = 3, below 5; a half height
    // of 3 gives 6 and passes.
    const Case cases[] = {
        {"rail at 250",
         true,
         250.0f,
         10.0f,
         {"animal", "master"},
         {Place::kNowhere, Place::kObstacleSet}},
        {"rail at 200",
         true,
         200.0f,
         10.0f,
         {"animal", "master"},
         {Place::kObstacleSet, Place::kObstacleSet}},
        {"rail topping 3",
         true,
         0.0f,
         1.5f,
         {"visitor", "standard"},
         {Place::kNowhere, Place::kObstacleSet}},
        {"rail topping 6",
         true,
         0.0f,
         3.0f,
         {"visitor", "standard"},
         {Place::kObstacleSet, Place::kObstacleSet}},
        {"fence at 250",
         false,
         250.0f,
         10.0f,
         {"animal", "master"},
         {Place::kObstacleSet, Place::kObstacleSet}},
    };
    uint32_t id = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObjectPtr rail = Add({.id = ++id,
                                  .x = 400.0f + 100.0f * float(id),
                                  .dimension = NiPoint3(40.0f, 10.0f, c.halfHeight),
                                  .obstacle = true,
                                  .groundFixed = true,
                                  .jamblessRail = c.jamblessRail,
                                  .height = c.height,
                                  .kinds = c.kinds});
        size_t i = 0;
        for (const char* kind : c.kinds)
        {
            EXPECT_EQ(PlaceOf(rail->agent, kind), c.places[i++]) << kind;
        }
        // Leaving the sets ignores the rule.
        System().ReleaseFromGround(rail);
        // This includes a rail that stood nowhere for the walking kind: release puts its agent in
        // that kind's full context, where the limits do not apply.
        for (const char* kind : c.kinds)
        {
            EXPECT_EQ(PlaceOf(rail->agent, kind), Place::kFullContext) << kind;
        }
    }
}

// CreateObstacleShape builds a rectangle around the origin from DIMENSION and ROTATION, in whole
// mesh units. The shape belongs to the caller, who destroys it before asking for the next one.
TEST_F(CollisionContextsTest, ObstacleRectangles)
{
    GameObjectPtr box = Make({.id = 1, .dimension = NiPoint3(50.0f, 10.0f, 1.0f), .kinds = {}});
    iShape* shape = System().CreateObstacleShape(box);
    ASSERT_NE(shape, nullptr);
    // The corners run clockwise with y pointing up, starting at (+x, +y).
    const int32_t expected[4][2] = {{50, 10}, {50, -10}, {-50, -10}, {-50, 10}};
    ASSERT_EQ(shape->size(), 4);
    for (int32_t i = 0; i < 4; ++i)
    {
        int32_t x = 0;
        int32_t y = 0;
        shape->vertex(i, x, y);
        EXPECT_EQ(x, expected[i][0]) << i;
        EXPECT_EQ(y, expected[i][1]) << i;
    }
    shape->destroy();

    // Turned by a heading, (u, v) goes to (u cos a + v sin a, -u sin a + v cos a), truncated.
    box->GetVariable<NiPoint3>(ROTATION).z = Pi / 6.0f;
    shape = System().CreateObstacleShape(box);
    ASSERT_NE(shape, nullptr);
    int32_t x = 0;
    int32_t y = 0;
    // The sums for (50, 10) are 48.30 and -16.34. Truncation goes towards zero and gives -16,
    // where rounding down would give -17.
    shape->vertex(0, x, y);
    EXPECT_EQ(x, 48);  // 43.30 + 5
    EXPECT_EQ(y, -16); // -25 + 8.66
    shape->destroy();

    const float bad = std::numeric_limits<float>::quiet_NaN();
    // 0.9 truncates to 0 and would leave a rectangle without width, 0 has no depth, and NaN and
    // 1.0e12 have no int32_t value to convert to.
    const NiPoint3 refused[] = {NiPoint3(0.9f, 5.0f, 1.0f), NiPoint3(5.0f, 0.0f, 1.0f),
                                NiPoint3(bad, 5.0f, 1.0f), NiPoint3(1.0e12f, 5.0f, 1.0f)};
    box->GetVariable<NiPoint3>(ROTATION).z = 0.0f;
    for (const NiPoint3& dimension : refused)
    {
        SCOPED_TRACE(std::to_string(dimension.x) + " x " + std::to_string(dimension.y));
        box->GetVariable<NiPoint3>(DIMENSION) = dimension;
        EXPECT_EQ(System().CreateObstacleShape(box), nullptr);
    }
    box->GetVariable<NiPoint3>(DIMENSION) = NiPoint3(50.0f, 10.0f, 1.0f);
    box->GetVariable<NiPoint3>(ROTATION).z = std::numeric_limits<float>::infinity();
    EXPECT_EQ(System().CreateObstacleShape(box), nullptr) << "no heading to turn by";
    box->RemoveVariable<NiPoint3>("dimension");
    EXPECT_EQ(System().CreateObstacleShape(box), nullptr);
    EXPECT_EQ(System().CreateObstacleShape(GameObjectPtr()), nullptr);
}

// An actor's colliderContext doubles as its own query context: GetQueryContext puts the obstacle
// set of the asked kind into it and returns it. The context is reused, so a pointer from an
// earlier call serves the latest kind asked for.
TEST_F(CollisionContextsTest, TheOwnQueryContextTakesTheKindsSet)
{
    GameObjectPtr walker = AddActor(1, 400.0f, 400.0f);
    CollisionSystemImpl& system = System();
    iContext* own = walker->colliderContext;
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->obstacleSetCount(), 0);

    EXPECT_EQ(system.GetQueryContext("visitor", walker, true), own);
    EXPECT_EQ(own->obstacleSetCount(), 1);
    EXPECT_EQ(own->obstacleSetAt(0), KindSet("visitor"));
    // The animal set replaces the visitor set. Were it added instead, animal queries would meet
    // visitor obstacles as well.
    EXPECT_EQ(system.GetQueryContext("animal", walker, true), own);
    EXPECT_EQ(own->obstacleSetCount(), 1);
    EXPECT_EQ(own->obstacleSetAt(0), KindSet("animal"));
    EXPECT_EQ(system.GetQueryContext("visitor", walker, true), own);
    EXPECT_EQ(own->obstacleSetAt(0), KindSet("visitor"));

    EXPECT_EQ(system.GetQueryContext("nokind", walker, true), nullptr);
    EXPECT_EQ(system.GetQueryContext("", walker, true), nullptr);
    GameObjectPtr box = Add({.id = 2, .obstacle = true, .kinds = {"visitor"}});
    EXPECT_EQ(system.GetQueryContext("visitor", box, true), nullptr) << "no collider context";
}

// ApplyQueryRegion limits a context to a square of the query range around the query centre, or
// around the given position when no usable centre is set. Range and centre stay in the system
// between calls, so the steps build on each other.
TEST_F(CollisionContextsTest, TheQueryRegionSurroundsTheCentreOrThePosition)
{
    CollisionSystemImpl& system = System();
    auto* context = dynamic_cast<pathfinding::Context*>(system.GetKindContext("visitor", true));
    ASSERT_NE(context, nullptr);
    const cPosition position = system.PositionForPoint(500, 600);
    const cPosition centre = system.PositionForPoint(900, 1000);

    system.SetQueryRange(100);
    system.ApplyQueryRegion(context, position);
    ASSERT_TRUE(context->HasRegion());
    EXPECT_EQ(context->Region().minX, 400);
    EXPECT_EQ(context->Region().minY, 500);
    EXPECT_EQ(context->Region().maxX, 600);
    EXPECT_EQ(context->Region().maxY, 700);

    system.SetQueryCentre(centre);
    system.ApplyQueryRegion(context, position);
    EXPECT_EQ(context->Region().minX, 800);
    EXPECT_EQ(context->Region().maxY, 1100);

    system.SetQueryCentre({900, 1000, -1});
    system.ApplyQueryRegion(context, position);
    EXPECT_EQ(context->Region().minX, 400) << "a centre without cell is not used";

    // A range wider than the coordinates reaches their ends instead of wrapping around.
    system.SetQueryRange(std::numeric_limits<int32_t>::max());
    // 500 minus the largest int32_t still fits, so minX is exact; 500 plus it does not, so the
    // upper ends stop at the largest value.
    system.ApplyQueryRegion(context, position);
    EXPECT_EQ(context->Region().minX, 500 - std::numeric_limits<int32_t>::max());
    EXPECT_EQ(context->Region().maxX, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(context->Region().maxY, std::numeric_limits<int32_t>::max());

    // A range of 0 sets no limit, and the region left by the previous call has to be cleared.
    system.SetQueryRange(0);
    system.ApplyQueryRegion(context, position);
    EXPECT_FALSE(context->HasRegion());
    system.ApplyQueryRegion(nullptr, position);
}

// A link exists twice: as ids in the COLLIDERLIST of both objects and as agents in their collider
// contexts. AddObject builds both from the new object's list, and ReleaseColliders takes them down
// again.
TEST_F(CollisionContextsTest, CollidersAreLinkedBothWaysAndReleasedOncePerEntry)
{
    GameObjectPtr other = AddActor(2, 600.0f, 600.0f);
    Add({.id = 3, .x = 400.0f, .obstacle = true, .kinds = {"visitor"}});
    GameObjectPtr outside = Make({.id = 4, .x = 1000.0f, .actor = true, .kinds = {"visitor"}});

    GameObjectPtr walker = Make({.id = 1, .actor = true, .kinds = {"visitor"}});
    // 99 names no object, 1 is the walker itself, 3 is an obstacle and 4 is not partitioned. Both
    // 2s stay, and the other actor gets a 1 for each of them.
    Colliders(walker) = {99, 1, 3, 4, 2, 2};
    ASSERT_TRUE(System().AddObject(walker));
    EXPECT_EQ(Colliders(walker), (STDvector<uint32_t>{2, 2}))
        << "missing, own, non-actor and unpartitioned entries are dropped";
    EXPECT_EQ(Colliders(other), (STDvector<uint32_t>{1, 1}));
    EXPECT_TRUE(System().AreLinkedColliders(walker, other));
    EXPECT_TRUE(System().AreLinkedColliders(other, walker));
    EXPECT_FALSE(System().AreLinkedColliders(walker, outside));

    System().UnlinkColliders(walker, other);
    EXPECT_FALSE(System().AreLinkedColliders(walker, other));
    EXPECT_FALSE(System().AreLinkedColliders(other, walker));
    System().LinkColliders(walker, other);
    EXPECT_TRUE(System().AreLinkedColliders(walker, other));
    EXPECT_TRUE(System().AreLinkedColliders(other, walker));

    // The other's list becomes {1, 1, 1}. Releasing the walker's {2, 2} removes two of them, so
    // one id is left over although the link itself is gone.
    Colliders(other).push_back(1);
    System().ReleaseColliders(walker);
    EXPECT_EQ(walker->colliderContext, nullptr);
    EXPECT_TRUE(Colliders(walker).empty());
    EXPECT_EQ(Colliders(other), STDvector<uint32_t>{1}) << "one occurrence per entry";
    EXPECT_FALSE(System().AreLinkedColliders(other, walker));
    System().ReleaseColliders(walker);
}

// RemoveObjectAgents has to undo whatever refers to the agent: its place in a context or set, the
// path, and the collider contexts of others. The object itself lives on through its handle.
TEST_F(CollisionContextsTest, RemovingTheAgentsEndsTheCollisionState)
{
    GameObjectPtr walker = AddActor(1, 600.0f, 600.0f);
    GameObjectPtr other = AddActor(2, 800.0f, 600.0f);
    GameObjectPtr box =
        Add({.id = 3, .x = 1000.0f, .obstacle = true, .groundFixed = true, .kinds = {"visitor"}});
    Colliders(walker).push_back(2);
    Colliders(other).push_back(1);
    System().LinkColliders(walker, other);
    walker->SetPath(System().GetMesh()->findShortestPath(walker->agent->getShape(), nullptr,
                                                         walker->agent->getPosition(),
                                                         System().PositionForPoint(900, 900)));
    ASSERT_NE(walker->path, nullptr);
    const int32_t setSize = KindSet("visitor")->size();
    const int32_t fullSize = System().GetKindContext("visitor", true)->getNumberOfAgents();

    EXPECT_TRUE(System().RemoveObjectAgents(walker));
    EXPECT_FALSE(walker->inCellPartition);
    EXPECT_EQ(walker->agent, nullptr);
    EXPECT_EQ(walker->path, nullptr);
    EXPECT_EQ(walker->colliderContext, nullptr);
    // The other actor keeps its collider context, emptied of the walker's agent, and loses the
    // walker's id from its list.
    EXPECT_TRUE(Colliders(other).empty());
    EXPECT_EQ(other->colliderContext->getNumberOfAgents(), 0);
    EXPECT_EQ(System().GetKindContext("visitor", true)->getNumberOfAgents(), fullSize - 1);
    EXPECT_FALSE(System().RemoveObjectAgents(walker)) << "no longer partitioned";

    EXPECT_TRUE(System().RemoveObjectAgents(box));
    EXPECT_EQ(box->obstacleShape, nullptr);
    EXPECT_EQ(KindSet("visitor")->size(), setSize - 1);
    EXPECT_FALSE(System().RemoveObjectAgents(GameObjectPtr()));
}
