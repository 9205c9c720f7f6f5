// Agents, contexts and obstacle sets: membership, moves, lifetimes and overlap queries.
#include <gtest/gtest.h>

#include <vector>

#include "PathfindingTestSupport.h"
#include "platform/pathfinding/Agent.h"
#include "platform/pathfinding/AgentCollection.h"
#include "platform/pathfinding/PathEngine.h"
#include "platform/pathfinding/PathEngineModule.h"
#include "platform/pathfinding/mesh/Mesh.h"
#include "platform/pathfinding/search/ObstacleField.h"

namespace pathfinding::test {
namespace {

class PathfindingAgents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine.setErrorHandler(&errors);
        PartitionedSquare square(250, 4);
        const iFaceVertexMesh* meshes[] = {&square};
        mesh = engine.buildMesh(meshes, 1, nullptr);
        ASSERT_NE(mesh, nullptr);
        const std::vector<int32_t> octagon = Octagon(2);
        walker = engine.newShape(8, octagon.data());
        const int32_t square20[] = {-20, -20, -20, 20, 20, 20, 20, -20};
        box = engine.newShape(4, square20);
        mesh->preprocessPathfinding(walker, nullptr);
        context = mesh->newContext();
    }

    void TearDown() override { EXPECT_TRUE(errors.messages.empty()); }

    cPosition At(int32_t x, int32_t y) const { return mesh->positionFor3DPoint(x, y, 100); }

    RecordingErrorHandler errors;
    PathEngine engine;
    iMesh* mesh = nullptr;
    iShape* walker = nullptr;
    iShape* box = nullptr;
    iContext* context = nullptr;
};

TEST_F(PathfindingAgents, ObstacleSetsAndMovesReachTheQueries)
{
    iObstacleSet* set = mesh->newObstacleSet();
    context->addObstacleSet(set);
    context->addObstacleSet(set);
    EXPECT_EQ(context->obstacleSetCount(), 1) << "a set is taken in once";
    EXPECT_EQ(context->obstacleSetAt(0), set);
    EXPECT_EQ(context->obstacleSetAt(1), nullptr);
    iAgent* obstacle = mesh->placeAgent(box, At(500, 500));
    set->addAgent(obstacle);
    EXPECT_TRUE(set->includes(obstacle));
    EXPECT_FALSE(context->includes(obstacle)) << "only the context's own agents";
    EXPECT_TRUE(mesh->testPointCollision(walker, context, At(520, 510)));
    context->preparePathfinding(walker);
    obstacle->moveTo(At(200, 200));
    EXPECT_FALSE(mesh->testPointCollision(walker, context, At(520, 510)))
        << "a prepared context follows the move";
    EXPECT_TRUE(mesh->testPointCollision(walker, context, At(230, 200)));
    obstacle->moveTo({5000, 5000, 0});
    EXPECT_EQ(obstacle->getPosition().x, 200) << "a move off the mesh is refused";
    context->removeObstacleSet(set);
    EXPECT_FALSE(mesh->testPointCollision(walker, context, At(230, 200)));
    context->addObstacleSet(set);
    set->destroy();
    EXPECT_EQ(context->obstacleSetCount(), 0) << "a destroyed set leaves its contexts";
    EXPECT_FALSE(mesh->testPointCollision(walker, context, At(230, 200)));
    obstacle->destroy();
}

// A context prepared for two query shapes keeps a field for each: queries that alternate
// between the shapes, before and after the obstacle moves, each meet their own.
TEST_F(PathfindingAgents, PreparedFieldsStayApartPerShape)
{
    mesh->preprocessCollision(box, nullptr);
    iAgent* obstacle = mesh->placeAgent(box, At(500, 500));
    context->addAgent(obstacle);
    context->preparePathfinding(walker);
    context->preparePathfinding(box);
    // 39 units right of the obstacle's centre: inside the box's expansion (40), outside the
    // walker's (38).
    for (int round = 0; round < 2; ++round)
    {
        EXPECT_FALSE(mesh->testPointCollision(walker, context, At(539, 500)));
        EXPECT_TRUE(mesh->testPointCollision(box, context, At(539, 500)));
        EXPECT_TRUE(mesh->testPointCollision(walker, context, At(537, 500)));
    }
    obstacle->moveTo(At(300, 300));
    EXPECT_FALSE(mesh->testPointCollision(box, context, At(539, 500)));
    EXPECT_TRUE(mesh->testPointCollision(box, context, At(339, 300)));
    EXPECT_FALSE(mesh->testPointCollision(walker, context, At(339, 300)));
    obstacle->destroy();
}

// A collection finds the field it handed out last without a search; every change of the
// collection (an agent added, moved or removed) and every forgotten shape ends that, and two
// query shapes in turn each get their own field.
TEST_F(PathfindingAgents, ACollectionsFieldFollowsEveryChange)
{
    Mesh& owner = *static_cast<Mesh*>(mesh);
    const Shape& walkerShape = *owner.FindShape(walker);
    const Shape& boxShape = *owner.FindShape(box);
    AgentCollection collection(owner);
    iAgent* placed = mesh->placeAgent(box, At(500, 500));
    Agent* obstacle = owner.FindAgent(placed);
    auto blocked = [&](const Shape& shape, int32_t x, int32_t y) {
        const cPosition at = At(x, y);
        return collection.FieldFor(shape).PolygonAt({at.x, at.y}, nullptr) >= 0;
    };
    EXPECT_FALSE(blocked(walkerShape, 500, 500));
    EXPECT_EQ(&collection.FieldFor(walkerShape), collection.CurrentField(walkerShape));
    ASSERT_TRUE(collection.Add(obstacle));
    EXPECT_TRUE(blocked(walkerShape, 520, 510));
    EXPECT_TRUE(blocked(boxShape, 520, 510));
    EXPECT_NE(&collection.FieldFor(walkerShape), &collection.FieldFor(boxShape));
    obstacle->moveTo(At(200, 200));
    EXPECT_FALSE(blocked(walkerShape, 520, 510));
    EXPECT_TRUE(blocked(walkerShape, 230, 200));
    // Moved on step by step until the field is no longer patched but built again.
    for (int32_t x = 210; x <= 440; x += 10)
    {
        obstacle->moveTo(At(x, 200));
        EXPECT_TRUE(blocked(walkerShape, x + 20, 200)) << x;
    }
    EXPECT_FALSE(blocked(walkerShape, 200, 200));
    obstacle->moveTo(At(200, 200));
    collection.ForgetShapes({walkerShape.Id()});
    EXPECT_TRUE(blocked(walkerShape, 230, 200));
    EXPECT_TRUE(blocked(boxShape, 230, 200));
    ASSERT_TRUE(collection.Remove(obstacle));
    EXPECT_FALSE(blocked(walkerShape, 230, 200));
    EXPECT_FALSE(blocked(boxShape, 230, 200));
    placed->destroy();
}

// A context lists its sets in the order they were added, the first in place and the others
// beyond it: removing one, by the context or by destroying the set, keeps the order of the
// rest, a set is listed once, and one that is not listed is not removed.
TEST_F(PathfindingAgents, AContextKeepsTheOrderOfItsSets)
{
    std::vector<iObstacleSet*> sets;
    for (int i = 0; i < 5; ++i)
    {
        sets.push_back(mesh->newObstacleSet());
    }
    auto listed = [&] {
        std::vector<iObstacleSet*> out;
        for (int32_t i = 0; i < context->obstacleSetCount(); ++i)
        {
            out.push_back(context->obstacleSetAt(i));
        }
        EXPECT_EQ(context->obstacleSetAt(context->obstacleSetCount()), nullptr);
        EXPECT_EQ(context->obstacleSetAt(-1), nullptr);
        return out;
    };
    context->removeObstacleSet(sets[0]);
    EXPECT_TRUE(listed().empty());
    context->addObstacleSet(sets[0]);
    context->removeObstacleSet(sets[1]);
    EXPECT_EQ(listed(), (std::vector{sets[0]}));
    for (iObstacleSet* set : {sets[1], sets[2], sets[0], sets[3], sets[4]})
    {
        context->addObstacleSet(set);
    }
    EXPECT_EQ(listed(), (std::vector{sets[0], sets[1], sets[2], sets[3], sets[4]}));
    context->removeObstacleSet(sets[0]);
    sets[3]->destroy();
    EXPECT_EQ(listed(), (std::vector{sets[1], sets[2], sets[4]}));
    context->addObstacleSet(sets[0]);
    EXPECT_EQ(listed(), (std::vector{sets[1], sets[2], sets[4], sets[0]}));
    for (iObstacleSet* set : {sets[1], sets[2], sets[4]})
    {
        context->removeObstacleSet(set);
    }
    EXPECT_EQ(listed(), (std::vector{sets[0]}));
    for (const int i : {0, 1, 2, 4})
    {
        sets[i]->destroy();
    }
    EXPECT_TRUE(listed().empty());
}

// A set that many contexts share (one kind's obstacles in every actor's collider context): each
// context leaves it on its own, and destroying the set reaches only those that still hold it,
// never one that left or was destroyed.
TEST_F(PathfindingAgents, ASharedSetReachesOnlyTheContextsThatHoldIt)
{
    iObstacleSet* set = mesh->newObstacleSet();
    iAgent* obstacle = mesh->placeAgent(box, At(500, 500));
    set->addAgent(obstacle);
    std::vector<iContext*> contexts;
    for (int i = 0; i < 5; ++i)
    {
        contexts.push_back(mesh->newContext());
        contexts.back()->addObstacleSet(set);
    }
    contexts[1]->removeObstacleSet(set);
    contexts[3]->destroy();
    contexts[4]->removeObstacleSet(set);
    contexts[4]->addObstacleSet(set);
    for (const int i : {0, 2, 4})
    {
        EXPECT_TRUE(mesh->testPointCollision(walker, contexts[i], At(520, 510))) << i;
    }
    EXPECT_FALSE(mesh->testPointCollision(walker, contexts[1], At(520, 510)));
    set->destroy();
    for (const int i : {0, 1, 2, 4})
    {
        EXPECT_EQ(contexts[i]->obstacleSetCount(), 0) << i;
        EXPECT_FALSE(mesh->testPointCollision(walker, contexts[i], At(520, 510))) << i;
        contexts[i]->destroy();
    }
    obstacle->destroy();
}

// An agent keeps the contexts it was last asked with; each answer must still be
// that of the context asked with, also after contexts were destroyed and made anew:
// a destroyed one's address counts as no context, as the mesh's own lookup has it.
TEST_F(PathfindingAgents, AgentQueriesFollowTheContextAskedWith)
{
    iAgent* mover = mesh->placeAgent(walker, At(100, 100));
    iAgent* obstacle = mesh->placeAgent(box, At(500, 500));
    iContext* empty = mesh->newContext();
    iContext* other = mesh->newContext();
    iAgent* otherObstacle = mesh->placeAgent(box, At(800, 800));
    context->addAgent(obstacle);
    other->addAgent(otherObstacle);
    for (int round = 0; round < 2; ++round)
    {
        for (iContext* asked : {context, empty, other})
        {
            EXPECT_EQ(mover->testCollisionAt(asked, At(520, 510)), asked == context);
            EXPECT_EQ(mover->testCollisionAt(asked, At(820, 810)), asked == other);
        }
    }
    EXPECT_TRUE(mover->testCollisionAt(context, At(520, 510)));
    iContext* destroyed = context;
    context->destroy();
    EXPECT_FALSE(mover->testCollisionAt(destroyed, At(520, 510)))
        << "a destroyed context is no longer taken in";
    context = mesh->newContext();
    EXPECT_FALSE(mover->testCollisionAt(context, At(520, 510)))
        << "a new context has none of a destroyed one's obstacles";
    context->addAgent(obstacle);
    EXPECT_TRUE(mover->testCollisionAt(context, At(520, 510)));
    EXPECT_FALSE(mover->testCollisionAt(empty, At(520, 510)));
    for (iAgent* agent : {mover, obstacle, otherObstacle})
    {
        agent->destroy();
    }
}

TEST_F(PathfindingAgents, DestroyedAgentsLeaveContextsAndSets)
{
    iObstacleSet* set = mesh->newObstacleSet();
    iAgent* a = mesh->placeAgent(box, At(300, 300));
    iAgent* b = mesh->placeAgent(box, At(600, 600));
    context->addAgent(a);
    context->addAgent(b);
    context->addAgent(a);
    set->addAgent(a);
    EXPECT_EQ(context->getNumberOfAgents(), 2);
    a->destroy();
    EXPECT_EQ(context->getNumberOfAgents(), 1);
    EXPECT_EQ(context->getAgent(0), b);
    EXPECT_EQ(set->size(), 0);
    EXPECT_FALSE(mesh->testPointCollision(walker, context, At(300, 300)));
    context->destroy();
    EXPECT_EQ(b->getPosition().x, 600);
    b->destroy();
    set->destroy();
}

TEST_F(PathfindingAgents, ShapeOutlivesItsDestroyWhileAgentsUseIt)
{
    iAgent* obstacle = mesh->placeAgent(box, At(400, 400));
    box->destroy();
    ASSERT_NE(obstacle->getShape(), nullptr);
    EXPECT_EQ(obstacle->getShape()->size(), 4);
    context->addAgent(obstacle);
    EXPECT_TRUE(mesh->testPointCollision(walker, context, At(420, 400)));
    iAgent* other = mesh->placeAgent(walker, At(430, 400));
    EXPECT_TRUE(other->testCollisionAgainstShape(obstacle->getShape(), obstacle->getPosition()));
    EXPECT_EQ(mesh->placeAgent(box, At(100, 100)), nullptr) << "no new agents of a destroyed shape";
}

TEST_F(PathfindingAgents, CollidingAgentsAndShapeOverlap)
{
    iAgent* me = mesh->placeAgent(walker, At(500, 500));
    iAgent* touching = mesh->placeAgent(box, At(538, 500));
    iAgent* overlapping = mesh->placeAgent(box, At(530, 500));
    iAgent* far = mesh->placeAgent(box, At(700, 500));
    iObstacleSet* set = mesh->newObstacleSet();
    set->addAgent(overlapping);
    context->addObstacleSet(set);
    context->addAgent(me);
    context->addAgent(touching);
    context->addAgent(far);
    context->addAgent(overlapping);
    iAgent* found[4] = {};
    ASSERT_EQ(me->collidingAgents(context, found, 4), 1)
        << "touching outlines do not overlap; an agent in two places counts once";
    EXPECT_EQ(found[0], overlapping);
    EXPECT_EQ(me->collidingAgents(context, found, 0), 0);
    EXPECT_TRUE(me->testCollisionAgainstShape(box, At(530, 500)));
    EXPECT_FALSE(me->testCollisionAgainstShape(box, At(538, 500)));
    EXPECT_TRUE(me->testCollisionAt(context, At(500, 500)));
    context->removeAgent(overlapping);
    set->removeAgent(overlapping);
    EXPECT_FALSE(me->testCollisionAt(context, At(500, 500))) << "the agent ignores itself";
}

TEST_F(PathfindingAgents, ReleaseAllEndsEverything)
{
    iObstacleSet* set = mesh->newObstacleSet();
    iAgent* agent = mesh->placeAgent(box, At(300, 300));
    set->addAgent(agent);
    context->addObstacleSet(set);
    context->addAgent(agent);
    engine.releaseAll();
    const int32_t square[] = {-10, -10, -10, 10, 10, 10, 10, -10};
    iShape* fresh = engine.newShape(4, square);
    EXPECT_NE(fresh, nullptr) << "the engine goes on after releaseAll";
}

TEST_F(PathfindingAgents, HugeShapesAndFarTargets)
{
    // An obstacle far larger than the ground, and lines aimed far beyond any coordinate range,
    // with the context unprepared so that every query looks its agents up afresh.
    const int32_t huge[] = {-900000, -10, -900000, 10, 900000, 10, 900000, -10};
    iShape* wall = engine.newShape(4, huge);
    ASSERT_NE(wall, nullptr);
    iAgent* across = mesh->placeAgent(wall, At(500, 700));
    ASSERT_NE(across, nullptr);
    context->addAgent(across);
    EXPECT_TRUE(mesh->testPointCollision(walker, context, At(20, 700)));
    EXPECT_FALSE(mesh->testPointCollision(walker, context, At(20, 600)));
    int32_t cell = 0;
    iCollisionResult* result =
        mesh->firstCollision(walker, context, At(500, 500), INT32_MAX, INT32_MAX, cell);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getCollidingAgent(), across) << "the wall is met before the mesh edge";
    result->destroy();
    EXPECT_TRUE(mesh->testLineCollision_XY(walker, context, At(500, 500), INT32_MIN, 0, cell));
    iAgent* me = mesh->placeAgent(walker, At(500, 500));
    EXPECT_FALSE(me->testCollisionAgainstShape(box, {INT32_MAX, INT32_MIN, 0}));
}

TEST_F(PathfindingAgents, CachesOfGoneShapesAreDropped)
{
    // Obstacles come and go with shapes of their own: what was cached for them must go too.
    const auto* concrete = static_cast<const pathfinding::Mesh*>(mesh);
    auto churn = [&](int count) {
        for (int i = 0; i < count; ++i)
        {
            const int32_t outline[] = {-11 - i, -10, -11 - i, 10, 11 + i, 10, 11 + i, -10};
            iShape* shape = engine.newShape(4, outline);
            iAgent* agent = mesh->placeAgent(shape, At(300 + i, 300));
            context->addAgent(agent);
            EXPECT_TRUE(agent->testCollisionAgainstShape(walker, At(300 + i, 300)));
            agent->destroy();
            shape->destroy();
        }
    };
    churn(64);
    const size_t settled = concrete->MemoryBytes();
    churn(256);
    EXPECT_LT(concrete->MemoryBytes(), settled + 8 * 1024);
}

TEST_F(PathfindingAgents, ShapeLookupsFollowDestroys)
{
    // The shape found last answers the next lookup of it without a search: a destroy ends
    // that, while an agent that uses the destroyed shape still keeps it found.
    EXPECT_NE(engine.FindShape(walker), engine.FindShape(box));
    EXPECT_EQ(engine.FindShape(walker), engine.FindShape(walker));
    const int32_t outline[] = {-12, -12, -12, 12, 12, 12, 12, -12};
    iShape* alone = engine.newShape(4, outline);
    ASSERT_NE(engine.FindShape(alone), nullptr);
    alone->destroy();
    EXPECT_EQ(engine.FindShape(alone), nullptr) << "no agent kept it";

    iShape* used = engine.newShape(4, outline);
    iAgent* agent = mesh->placeAgent(used, At(300, 300));
    const Shape* kept = engine.FindShape(used);
    ASSERT_NE(kept, nullptr);
    used->destroy();
    EXPECT_EQ(engine.FindShape(used), kept) << "its agent keeps it";
    EXPECT_EQ(engine.LiveShape(used), nullptr);
    agent->destroy();
    EXPECT_EQ(engine.FindShape(used), nullptr);
}

TEST(PathfindingModule, LoadsByNameAndOrdinal)
{
    EXPECT_NE(PathEngineModule::Load(u"pathEngine"), nullptr);
    EXPECT_NE(PathEngineModule::Load(u"PATHENGINE.DLL"), nullptr);
    EXPECT_EQ(PathEngineModule::Load(u"pathEngine2"), nullptr);
    EXPECT_EQ(PathEngineModule::Load(u""), nullptr);
    const void* module = PathEngineModule::Load(u"pathengine");
    EXPECT_EQ(PathEngineModule::Export(module, 2), nullptr);
    EXPECT_EQ(PathEngineModule::Export(nullptr, 1), nullptr);
    PathEngineModule::EntryPoint entry = PathEngineModule::Export(module, 1);
    ASSERT_NE(entry, nullptr);
    RecordingErrorHandler errors;
    iPathEngine* engine = entry(&errors);
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->majorVersion(), 5);
    EXPECT_GE(engine->minorVersion(), 3);
    EXPECT_EQ(entry(&errors), engine) << "one root for the process";
    engine->newShape(2, nullptr);
    EXPECT_EQ(errors.messages.size(), 1u) << "errors reach the handler given to the entry";
    engine->setErrorHandler(nullptr);
}

} // namespace
} // namespace pathfinding::test
