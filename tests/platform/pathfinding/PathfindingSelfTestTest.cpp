// The checks the game runs against the library on every load.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "PathfindingTestSupport.h"
#include "platform/pathfinding/PathEngine.h"

namespace pathfinding::test {
namespace {

// Checks the pathfinding library end to end on one small mesh of two triangles, with a square
// shape and three fixed positions whose results can be worked out by hand. SetUp loads the mesh
// and finds the positions; tests that need collision or paths then call Preprocess, which readies
// the shape and creates the context and an agent at p1. That agent is not yet in the context, so
// tests in which it should count as an obstacle or member add it themselves. TearDown fails a test
// that leaves a recorded error behind.
class PathfindingSelfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the shape and mesh are made, so that errors reported while loading are
        // recorded too.
        engine.setErrorHandler(&errors);
        // Half-width 10 is the figure behind most expected numbers below: the shape's centre must
        // stay 10 units inside the mesh border.
        const int32_t square[] = {-10, -10, -10, 10, 10, 10, 10, -10};
        shape = engine.newShape(4, square);
        ASSERT_NE(shape, nullptr) << "newShape() returned 0.";
        // Ties the literal's length to the 378 passed as buffer size on the next line; an edit to
        // the mesh text must change both.
        ASSERT_EQ(std::strlen(kSelfTestMesh), 378u);
        mesh = engine.loadMeshFromBuffer("xml", kSelfTestMesh, 378, nullptr);
        ASSERT_NE(mesh, nullptr) << "loadMeshFromBuffer() returned 0.";
        // x is 61, not 60, to keep p1 off the diagonal x = y between the corners (-100, -100) and
        // (100, 100), where the two faces meet. The face index expected for p1 is then
        // unambiguous.
        p1 = mesh->positionFor3DPoint(61, 60, 60);
        // Too close to the border for the shape: -95 - 10 = -105 lies beyond -100. The point
        // itself is still on the mesh, so it gets a valid cell.
        p2 = mesh->positionFor3DPoint(-95, 0, 60);
        // The tightest corner fit: -90 - 10 = -100 just touches the border on both axes, and
        // touching does not count as a collision.
        p3 = mesh->positionFor3DPoint(-90, -90, 60);
    }

    void Preprocess()
    {
        mesh->preprocessCollision(shape, nullptr);
        mesh->preprocessPathfinding(shape, nullptr);
        context = mesh->newContext();
        ASSERT_NE(context, nullptr) << "newContext() returned 0.";
        context->preparePathfinding(shape);
        agent = mesh->placeAgent(shape, p1);
        ASSERT_NE(agent, nullptr) << "placeAgent() returned 0.";
    }

    // The streamed front() is evaluated only when the check fails, so it is not called on an empty
    // list.
    void TearDown() override { EXPECT_TRUE(errors.messages.empty()) << errors.messages.front(); }

    // Declared before engine and therefore destroyed after it, so the handler pointer given to the
    // engine stays valid for the engine's whole life.
    RecordingErrorHandler errors;
    PathEngine engine;
    iShape* shape = nullptr;
    iMesh* mesh = nullptr;
    iContext* context = nullptr;
    iAgent* agent = nullptr;
    cPosition p1, p2, p3;
};

TEST_F(PathfindingSelfTest, ShapeVertices)
{
    ASSERT_EQ(shape->size(), 4) << "shape->getVertices() does not agree.";
    int32_t x = 0;
    int32_t y = 0;
    shape->vertex(3, x, y);
    EXPECT_EQ(x, 10) << "shape->getVertex() does not agree.";
    EXPECT_EQ(y, -10) << "shape->getVertex() does not agree.";
}

TEST_F(PathfindingSelfTest, MeshFacesAndConnections)
{
    ASSERT_EQ(mesh->getNumberOf3DFaces(), 2) << "Bad result from cMesh::getNumberOf3DFaces().";
    for (int32_t face = 0; face < 2; ++face)
    {
        int32_t connected = 0;
        for (int32_t edge = 0; edge < 3; ++edge)
        {
            const int32_t other = mesh->get3DFaceConnection(face, edge);
            // With two faces, 1 - face is the other one. Each edge must lead there or be a border,
            // marked -1, and the sum below demands exactly one shared edge per face.
            EXPECT_TRUE(other == -1 || other == 1 - face)
                << "Bad result from cMesh::get3DFaceConnection().";
            connected += other == 1 - face;
        }
        EXPECT_EQ(connected, 1) << "Bad result from cMesh::get3DFaceConnection().";
    }
    int32_t x = 0;
    int32_t y = 0;
    float z = 0;
    // Heights differ by face: 51 here, but 50 and 35 on face 1 below. Face 1 therefore slopes,
    // which the normal in PositionsAndGround depends on.
    mesh->get3DFaceVertex(0, 1, x, y, z);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 100);
    EXPECT_EQ(z, 51.0f) << "Bad result from cMesh::get3DFaceVertex().";
    mesh->get3DFaceVertex(1, 0, x, y, z);
    EXPECT_EQ(z, 50.0f) << "the edge start height replaces the vertex height";
    mesh->get3DFaceVertex(1, 2, x, y, z);
    EXPECT_EQ(x, -100);
    EXPECT_EQ(y, -100);
    EXPECT_EQ(z, 35.0f);
}

TEST_F(PathfindingSelfTest, PreprocessHelpers)
{
    EXPECT_FALSE(mesh->shapeCanCollide(shape));
    EXPECT_FALSE(mesh->shapeCanPathfind(shape));
    mesh->preprocessCollision(shape, nullptr);
    mesh->preprocessPathfinding(shape, nullptr);
    EXPECT_TRUE(mesh->shapeCanCollide(shape));
    EXPECT_TRUE(mesh->shapeCanPathfind(shape));
    // One release drops both the collision and the pathfinding preprocess; the shape can then be
    // preprocessed again, this time with attributes.
    mesh->releasePreprocess(shape);
    EXPECT_FALSE(mesh->shapeCanCollide(shape));
    EXPECT_FALSE(mesh->shapeCanPathfind(shape));
    // Name and value alternate, and the null pointer ends the list.
    const char* const attributes[] = {"connectOverlappingShapeExpansions", "true", nullptr};
    mesh->preprocessCollision(shape, attributes);
    mesh->preprocessPathfinding(shape, attributes);
    EXPECT_TRUE(mesh->shapeCanCollide(shape)) << "preprocess helpers incorrect.";
    EXPECT_TRUE(mesh->shapeCanPathfind(shape)) << "preprocess helpers incorrect.";
}

// The walls a collision query built for the shape go with its preprocess: a query afterwards
// is refused as one without preprocess, not answered from the walls that went.
TEST_F(PathfindingSelfTest, ACollisionQueryAfterThePreprocessWentIsRefused)
{
    mesh->preprocessCollision(shape, nullptr);
    // This query has to run before the release, so that walls exist which could wrongly outlive
    // it. It also shows that p1 is free.
    const bool free = !mesh->testPointCollision(shape, nullptr, p1);
    EXPECT_TRUE(free);
    mesh->releasePreprocess(shape);
    // A refused query answers true, as if blocked. Since p1 was free a moment ago, the result
    // comes from the refusal, and the recorded message confirms it.
    EXPECT_TRUE(mesh->testPointCollision(shape, nullptr, p1));
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages.front().find("preprocess is missing"), std::string::npos)
        << errors.messages.front();
    // The error was expected; left in the list, it would make TearDown fail the test.
    errors.messages.clear();
}

TEST_F(PathfindingSelfTest, PositionsAndGround)
{
    EXPECT_EQ(p1.x, 61);
    EXPECT_EQ(p1.y, 60);
    EXPECT_NE(p1.cell, -1) << "Incorrect position from positionFor3DPoint().";
    EXPECT_EQ(mesh->positionFor3DPointF(61.0f, 60.0f, 60.0f), p1)
        << "positionFor3DPoint() does not agree with positionFor3DPointF() (coords=<60,60,60>).";
    EXPECT_EQ(mesh->getSurfaceType(p1), 0) << "getSurfaceType() is incorrect.";
    EXPECT_EQ(mesh->getSurfaceType(p2), 1) << "getSurfaceType() is incorrect.";
    EXPECT_EQ(mesh->get3DFaceIndex(p1), 1) << "get3DFaceIndex() is incorrect.";
    EXPECT_EQ(mesh->get3DFaceIndex(p2), 0) << "get3DFaceIndex() is incorrect.";
    float normal[3];
    mesh->getGroundNormal(p1, normal);
    // A slope of 0.05 in x and 0.025 in y fits face 1, rising 15 over the 200 by 200 diagonal from
    // 35 to 50. Dividing (-0.05, -0.025, 1) by its length, about 1.0016, gives roughly (-0.0499,
    // -0.02496, 0.9984).
    EXPECT_TRUE(normal[0] >= -0.05f && normal[0] <= -0.049f) << normal[0];
    EXPECT_TRUE(normal[1] >= -0.025f && normal[1] <= -0.024f) << normal[1];
    EXPECT_TRUE(normal[2] >= 0.998f && normal[2] <= 0.999f) << normal[2];
    EXPECT_EQ(mesh->heightAtPosition(p2), 51.0f)
        << "heightAtPosition() is incorrect (horizontal face).";
    EXPECT_EQ(mesh->getCellForEndOfLine(p1, p2.x, p2.y), p2.cell)
        << "getCellForEndOfLine() is incorrect.";
}

TEST_F(PathfindingSelfTest, AgentUserData)
{
    Preprocess();
    EXPECT_EQ(agent->getUserData(), 0) << "Agent userdata is not initially 0.";
    agent->setUserData(1);
    EXPECT_EQ(agent->getUserData(), 1)
        << "iAgent::getUserData() does not agree with value passed in to iAgent::setUserData().";
}

TEST_F(PathfindingSelfTest, PointAndLineCollision)
{
    Preprocess();
    EXPECT_FALSE(mesh->testPointCollision(shape, context, p1))
        << "testPointCollision() is incorrect.";
    EXPECT_TRUE(mesh->testPointCollision(shape, context, p2))
        << "testPointCollision() is incorrect.";
    EXPECT_TRUE(mesh->testLineCollision(shape, context, p1, p2))
        << "testLineCollision() is incorrect.";
    EXPECT_FALSE(mesh->testLineCollision(shape, context, p1, p3))
        << "testLineCollision() is incorrect.";
    // Starts at -1 so that the check below proves the call wrote the cell of the end point.
    int32_t cell = -1;
    EXPECT_FALSE(mesh->testLineCollision_XY(shape, context, p1, p3.x, p3.y, cell))
        << "testLineCollision_XY() returnvalue is incorrect.";
    EXPECT_EQ(cell, p3.cell) << "testLineCollision_XY() cell is incorrect.";
}

TEST_F(PathfindingSelfTest, FirstCollisionLine)
{
    Preprocess();
    int32_t cell = -1;
    iCollisionResult* result = mesh->firstCollision(shape, context, p1, p2.x, p2.y, cell);
    ASSERT_NE(result, nullptr) << "firstCollision() returnvalue is incorrect.";
    int32_t line[4];
    result->getCollidingLine(line);
    // The border at x = -100 moved inwards by the half-width 10 gives a wall at x = -90. Elements
    // 0 and 2 are the x values of its ends, 1 and 3 the y values.
    EXPECT_EQ(line[0], -90) << "getCollidingLine() line coords are incorrect.";
    EXPECT_EQ(line[2], -90) << "getCollidingLine() line coords are incorrect.";
    EXPECT_GT(line[1], line[3]) << "getCollidingLine() line coords are incorrect.";
    // Null means that the mesh stopped the line, not an agent; the context holds no agents here.
    EXPECT_EQ(result->getCollidingAgent(), nullptr);
    result->destroy();
}

TEST_F(PathfindingSelfTest, ClosestUnobstructedPoint)
{
    Preprocess();
    // The nearest free spot for p2 is 5 units away, from x = -95 to -90. A limit of 10 reaches it,
    // while the limit of 4 below does not and yields cell -1.
    const cPosition within10 = mesh->findClosestUnobstructedPoint(shape, context, p2, 10);
    EXPECT_EQ(within10.x, -90) << "iMesh::findClosestUnobstructedPoint() failed.";
    EXPECT_EQ(within10.y, 0) << "iMesh::findClosestUnobstructedPoint() failed.";
    EXPECT_NE(within10.cell, -1);
    EXPECT_EQ(mesh->findClosestUnobstructedPoint(shape, context, p2, 4).cell, -1)
        << "iMesh::findClosestUnobstructedPoint() failed.";
    // The agent already stands on free ground, so its own position comes back unchanged.
    EXPECT_EQ(agent->findClosestUnobstructedPoint(context, 10), p1)
        << "iAgent::findClosestUnobstructedPoint() failed.";
    const cPosition noContext = mesh->findClosestUnobstructedPoint(shape, nullptr, p2, 10);
    EXPECT_EQ(noContext.x, -90)
        << "iMesh::findClosestUnobstructedPoint() with null context failed.";
    EXPECT_EQ(noContext.y, 0) << "iMesh::findClosestUnobstructedPoint() with null context failed.";
}

TEST_F(PathfindingSelfTest, ShortestPathAndPathAway)
{
    Preprocess();
    iPath* path = mesh->findShortestPath(shape, context, p1, p3);
    ASSERT_NE(path, nullptr) << "findShortestPath() returned 0.";
    ASSERT_EQ(path->size(), 2u) << "size() incorrect.";
    EXPECT_EQ(path->position(0), p1) << "path positions are incorrect.";
    EXPECT_EQ(path->position(1), p3) << "path positions are incorrect.";
    // The leg is 151 by 150, so its length is the root of 45301, about 212.8; the expected value
    // is rounded down.
    EXPECT_EQ(path->length(), 212u) << "path length is incorrect.";
    path->destroy();
    iPath* away = mesh->findPathAway(shape, context, p1, p2, 170);
    ASSERT_NE(away, nullptr) << "mesh->findPathAway() returned 0.";
    ASSERT_EQ(away->size(), 2u) << "mesh->findPathAway() returned 0.";
    // The 170 is reached along x alone: -95 + 170 = 75, while y stays 60. The straight-line
    // distance from p2 would be about 180, so the larger axis difference is what counts.
    EXPECT_EQ(away->position(1).x, 75);
    EXPECT_EQ(away->position(1).y, 60);
    away->destroy();
}

TEST_F(PathfindingSelfTest, ContextAgents)
{
    Preprocess();
    context->addAgent(agent);
    int32_t cell = -1;
    // The mesh leaves the way between p3 and p1 free, as PointAndLineCollision shows, so only the
    // agent added at p1 can stop this line.
    iCollisionResult* result = mesh->firstCollision(shape, context, p3, p1.x, p1.y, cell);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getCollidingAgent(), agent) << "getCollidingAgent() incorrect.";
    result->destroy();
    iAgent* second = mesh->placeAgent(shape, p3);
    ASSERT_NE(second, nullptr);
    context->addAgent(second);
    ASSERT_EQ(context->getNumberOfAgents(), 2) << "context->getNumberOfAgents() incorrect.";
    // Either order is accepted: the index of an agent in the context is not something to rely on.
    const bool inOrder = context->getAgent(0) == agent && context->getAgent(1) == second;
    const bool reversed = context->getAgent(0) == second && context->getAgent(1) == agent;
    EXPECT_TRUE(inOrder || reversed) << "context->getAgent() incorrect.";
    // Destroying an agent also takes it out of the context, without a call to removeAgent.
    second->destroy();
    EXPECT_EQ(context->getNumberOfAgents(), 1) << "context->getNumberOfAgents() incorrect.";
    EXPECT_EQ(context->getAgent(0), agent) << "context->getAgent() incorrect.";
}

TEST_F(PathfindingSelfTest, AgentOwnQueries)
{
    Preprocess();
    context->addAgent(agent);
    // The agent is in the context and stands at p1, yet its own queries do not count it as an
    // obstacle. The same membership does stop the shape query in ContextAgents.
    EXPECT_FALSE(agent->testCollisionAt(context, p1)) << "agent->testCollisionAt() incorrect.";
    EXPECT_TRUE(agent->testCollisionAt(context, p2)) << "agent->testCollisionAt() incorrect.";
    EXPECT_FALSE(agent->testCollisionTo(context, p1)) << "agent->testCollisionTo() incorrect.";
    EXPECT_TRUE(agent->testCollisionTo(context, p2)) << "agent->testCollisionTo() incorrect.";
    int32_t cell = -1;
    EXPECT_FALSE(agent->testCollisionTo_XY(context, p1.x, p1.y, cell))
        << "agent->testCollisionTo_XY() returnvalue incorrect.";
    EXPECT_EQ(cell, p1.cell) << "agent->testCollisionTo_XY() cell incorrect.";
    EXPECT_TRUE(agent->testCollisionTo_XY(context, p2.x, p2.y, cell));
    iCollisionResult* result = agent->firstCollisionTo(context, p2.x, p2.y, cell);
    EXPECT_NE(result, nullptr) << "agent->firstCollisionTo() returnvalue incorrect.";
    // EXPECT_NE lets the test run on after a failure, so the pointer is checked before use.
    if (result != nullptr)
    {
        result->destroy();
    }
}

TEST_F(PathfindingSelfTest, AgentPathsAndAdvance)
{
    Preprocess();
    context->addAgent(agent);
    iPath* away = agent->findPathAway(context, p2, 170);
    ASSERT_NE(away, nullptr) << "agent->findPathAway() returned 0.";
    ASSERT_EQ(away->size(), 2u);
    EXPECT_EQ(away->position(1).x, 75);
    EXPECT_EQ(away->position(1).y, 60);
    away->destroy();
    // Puts the agent at the far end first, so that the path back to p1 has a distance to cover.
    agent->moveTo(p3);
    EXPECT_EQ(agent->getPosition(), p3) << "agent->moveTo() or agent->getPosition() failed.";
    iPath* path = agent->findShortestPathTo(context, p1);
    ASSERT_NE(path, nullptr) << "agent->findShortestPathTo() returned 0.";
    ASSERT_EQ(path->size(), 2u) << "agent->findShortestPathTo() returned 0.";
    // 1000 exceeds the path's length of about 212, so the agent stops at the end and the path
    // shrinks to that one position.
    iCollisionResult* result = agent->advanceAlongPath(path, 1000.0f, context);
    EXPECT_EQ(result, nullptr) << "agent->advanceAlongPath() returnvalue incorrect.";
    EXPECT_EQ(path->size(), 1u) << "agent->advanceAlongPath() effected path incorrect.";
    EXPECT_EQ(agent->getPosition(), p1);
    path->destroy();
}

TEST_F(PathfindingSelfTest, AgentHelpersAndMembership)
{
    Preprocess();
    context->addAgent(agent);
    // The same shape placed on the agent's own position overlaps it fully, so this must report a
    // collision. No context takes part.
    EXPECT_TRUE(agent->testCollisionAgainstShape(shape, p1))
        << "agent->testCollisionAgainstShape() failed.";
    EXPECT_EQ(agent->getMesh(), mesh) << "agent helper function failed.";
    EXPECT_EQ(agent->getShape(), shape) << "agent helper function failed.";
    EXPECT_TRUE(context->includes(agent)) << "context->includes() failed.";
    context->removeAgent(agent);
    EXPECT_FALSE(context->includes(agent)) << "context->includes() failed.";
}

TEST_F(PathfindingSelfTest, VersionAndFormat)
{
    EXPECT_EQ(engine.majorVersion(), 5);
    // The major version must match exactly, while any minor version from 3 upwards is accepted.
    EXPECT_GE(engine.minorVersion(), 3);
    EXPECT_TRUE(engine.meshFormatSupported(2, 2));
    EXPECT_FALSE(engine.meshFormatSupported(3, 0));
}

} // namespace
} // namespace pathfinding::test
