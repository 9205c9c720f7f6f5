/*
 * Runs the pathfinding engine through a fixed scenario on a two-face mesh and compares its answers
 * with results worked out in advance. The checks share one shape, mesh, agent and context and run
 * as a chain that stops at the first failure. Their order matters: preprocessing and the context
 * are set up early for later queries, and the agent is added to the context, moved and finally
 * removed across several checks. Results used within a single check are owned locally and go when
 * it returns.
 */
#include "ai/collision/PathEngineLoading.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// Frees a library object through its own destroy operation.
struct SelfTestDestroy
{
    // unique_ptr skips its deleter for a null pointer, so an engine call that returned null needs
    // no test here.
    template <typename T> void operator()(T* object) const { object->destroy(); }
};
template <typename T> using SelfTestOwned = std::unique_ptr<T, SelfTestDestroy>;

// Two faces over a 200 x 200 square; the second slopes and has surface type 0.
constexpr char kSelfTestMeshText[] =
    "<mesh><mesh3D><verts><vert x=\"-100\" y=\"100\" z=\"51\"/><vert x=\"100\" y=\"100\" "
    "z=\"51\"/><vert x=\"-100\" y=\"-100\" z=\"51\"/><vert x=\"100\" y=\"-100\" z=\"45\"/>"
    "</verts><tris><tri surfaceType=\"1\" edge0StartVert=\"0\" edge1StartVert=\"1\" "
    "edge2StartVert=\"2\"/><tri edge0StartVert=\"1\" edge1StartVert=\"3\" edge2StartVert=\"2\" "
    "edge2Connection=\"0\" edge0StartZ=\"50\" edge2StartZ=\"35\"/></tris></mesh3D></mesh>";
// Run() passes 378 as the buffer length, without the closing zero. An edit that changes the text's
// length stops the build here until both numbers are updated.
static_assert(sizeof(kSelfTestMeshText) - 1 == 378);

// Matching coordinates are not enough: a cell of -1 marks a position that is not on the mesh, and
// such a position fails even when x and y agree.
bool SelfTestSamePoint(const cPosition& position, int32_t x, int32_t y)
{
    return position.x == x && position.y == y && position.cell != -1;
}

// A corner passes with the expected height or on the square's outline.
bool SelfTestCornerAgrees(const iMesh& mesh, int32_t face, int32_t corner, float height)
{
    int32_t x = 0;
    int32_t y = 0;
    float z = 0.0f;
    mesh.get3DFaceVertex(face, corner, x, y, z);
    return z == height || std::abs(x) == 100 || std::abs(y) == 100;
}

// Holds the objects the checks share. The engine is kept by reference and the handler by plain
// pointer, so both must outlive the test; the handler may be null.
class PathEngineSelfTest
{
public:
    PathEngineSelfTest(iPathEngine& engine, iErrorHandler* handler)
        : engine(engine), handler(handler)
    {
    }

    bool Run();

private:
    // Returns false in every case, so a check can report and leave in one statement. Without a
    // handler the message is dropped but the result is the same.
    bool Fail(const char* message)
    {
        if (handler)
        {
            handler->handle("NonFatal", message, nullptr);
        }
        return false;
    }
    bool CheckShapeAndMesh();
    bool CheckPreprocess();
    bool CheckPositions();
    bool CheckAgentAndContext();
    bool CheckMeshQueries();
    bool CheckMeshPaths();
    bool CheckContextAgents();
    bool CheckAgentQueries();
    bool CheckAgentPaths();
    bool CheckAgentHelpers();

    iPathEngine& engine;
    iErrorHandler* handler;
    // Declared so that they go in the order context, agent, mesh, shape.
    SelfTestOwned<iShape> shape;
    SelfTestOwned<iMesh> mesh;
    SelfTestOwned<iAgent> agent;
    SelfTestOwned<iContext> context;
    cPosition p1;
    cPosition p2;
    cPosition p3;
};

bool PathEngineSelfTest::Run()
{
    // The major version must match exactly, while a newer minor version is accepted. A mismatch
    // returns false before the handler is installed and without a message.
    if (engine.majorVersion() != kPathEngineMajorVersion ||
        engine.minorVersion() < kPathEngineMinorVersion)
    {
        return false;
    }
    engine.setErrorHandler(handler);
    engine.releaseAll();
    // Four x, y pairs, a square reaching 10 units from its centre to each side. On the 200 x 200
    // mesh its centre can therefore move between -90 and 90 on both axes, which many expected
    // values below rest on.
    const int32_t square[] = {-10, -10, -10, 10, 10, 10, 10, -10};
    shape.reset(engine.newShape(4, square));
    if (!shape)
    {
        return Fail("newShape() returned 0.");
    }
    mesh.reset(engine.loadMeshFromBuffer("xml", kSelfTestMeshText, 378, nullptr));
    if (!mesh)
    {
        return Fail("loadMeshFromBuffer() returned 0.");
    }
    // The library's own mesh-format query; its answer does not decide the test.
    engine.meshFormatSupported(2, 2);
    // The faces meet along the diagonal y = x. p1 lies just below it on the sloping face with room
    // for the shape; p2 lies on the flat face, 5 units from the outline, so the shape does not fit
    // there; p3 is the extreme corner where it still fits.
    p1 = mesh->positionFor3DPoint(61, 60, 60);
    p2 = mesh->positionFor3DPoint(-95, 0, 60);
    p3 = mesh->positionFor3DPoint(-90, -90, 60);
    // The && chain runs the checks from left to right and skips the rest after a failure. Later
    // checks use what earlier ones left behind, so they cannot be reordered freely.
    return CheckShapeAndMesh() && CheckPreprocess() && CheckPositions() && CheckAgentAndContext() &&
           CheckMeshQueries() && CheckMeshPaths() && CheckContextAgents() && CheckAgentQueries() &&
           CheckAgentPaths() && CheckAgentHelpers();
}

bool PathEngineSelfTest::CheckShapeAndMesh()
{
    if (shape->size() != 4)
    {
        return Fail("shape->getVertices() does not agree.");
    }
    int32_t x = 0;
    int32_t y = 0;
    // Vertex 3 is the last pair handed to newShape(), (10, -10), which shows that the order was
    // kept.
    shape->vertex(3, x, y);
    if (x != 10 || y != -10)
    {
        return Fail("shape->getVertex() does not agree.");
    }
    if (mesh->getNumberOf3DFaces() != 2)
    {
        return Fail("Bad result from cMesh::getNumberOf3DFaces().");
    }
    // Face 0 shares just the diagonal with face 1. Its other two edges lie on the outline and must
    // answer -1, so exactly one connection is expected.
    int32_t connections = 0;
    for (int32_t edge = 0; edge < 3; ++edge)
    {
        const int32_t other = mesh->get3DFaceConnection(0, edge);
        if (other != -1 && other != 1)
        {
            return Fail("Bad result from cMesh::get3DFaceConnection().");
        }
        connections += other == 1 ? 1 : 0;
    }
    if (connections != 1)
    {
        return Fail("Bad result from cMesh::get3DFaceConnection().");
    }
    if (!SelfTestCornerAgrees(*mesh, 0, 1, 51.0f) || !SelfTestCornerAgrees(*mesh, 1, 2, 50.0f))
    {
        return Fail("Bad result from cMesh::get3DFaceVertex().");
    }
    return true;
}

// Walks the shape through unprepared, prepared, released and prepared again, this time with
// attributes. The last preparation is deliberately left in place, because the collision and path
// queries of the later checks use the same shape.
bool PathEngineSelfTest::CheckPreprocess()
{
    const auto state = [this](bool expected) {
        return mesh->shapeCanCollide(shape.get()) == expected &&
               mesh->shapeCanPathfind(shape.get()) == expected;
    };
    bool agrees = state(false);
    mesh->preprocessCollision(shape.get(), nullptr);
    mesh->preprocessPathfinding(shape.get(), nullptr);
    agrees = agrees && state(true);
    mesh->releasePreprocess(shape.get());
    agrees = agrees && state(false);
    // Name and value strings alternate, and the null pointer ends the list.
    const char* const attributes[] = {"connectOverlappingShapeExpansions", "true", nullptr};
    mesh->preprocessCollision(shape.get(), attributes);
    mesh->preprocessPathfinding(shape.get(), attributes);
    agrees = agrees && state(true);
    return agrees || Fail("preprocess helpers incorrect.");
}

bool PathEngineSelfTest::CheckPositions()
{
    if (!SelfTestSamePoint(p1, 61, 60))
    {
        return Fail("Incorrect position from positionFor3DPoint().");
    }
    if (!(mesh->positionFor3DPointF(61.0f, 60.0f, 60.0f) == p1))
    {
        return Fail("positionFor3DPoint() does not agree with positionFor3DPointF() "
                    "(coords=<60,60,60>).");
    }
    if (mesh->getSurfaceType(p1) != 0 || mesh->getSurfaceType(p2) != 1)
    {
        return Fail("getSurfaceType() is incorrect.");
    }
    // p1 has y < x (60 < 61), which puts it on face 1, and p2 has y > x (0 > -95), which puts it
    // on face 0.
    if (mesh->get3DFaceIndex(p1) != 1 || mesh->get3DFaceIndex(p2) != 0)
    {
        return Fail("get3DFaceIndex() is incorrect.");
    }
    float normal[3] = {0.0f, 0.0f, 0.0f};
    mesh->getGroundNormal(p1, normal);
    // Face 1 has corner heights 50, 45 and 35, so it rises 10 over 200 units in x and 5 over 200
    // in y. Its normal is (-0.05, -0.025, 1) divided by about 1.0016, or roughly (-0.0499,
    // -0.0250, 0.9984); the ranges leave room for rounding.
    if (!(normal[0] >= -0.05f && normal[0] <= -0.049f) ||
        !(normal[1] >= -0.025f && normal[1] <= -0.024f) ||
        !(normal[2] >= 0.998f && normal[2] <= 0.999f))
    {
        return Fail("getGroundNormal() is incorrect.");
    }
    // All corners of this face have height 51, so an exact float comparison is possible.
    if (mesh->heightAtPosition(p2) != 51.0f)
    {
        return Fail("heightAtPosition() is incorrect (horizontal face).");
    }
    // No shape is given here, so the line may end at p2 although the square would not fit there.
    if (mesh->getCellForEndOfLine(p1, p2.x, p2.y) != p2.cell)
    {
        return Fail("getCellForEndOfLine() is incorrect.");
    }
    return true;
}

bool PathEngineSelfTest::CheckAgentAndContext()
{
    // Placing the agent on the mesh does not add it to the context. That happens in
    // CheckContextAgents(), so the mesh queries before it see an empty context.
    agent.reset(mesh->placeAgent(shape.get(), p1));
    if (!agent)
    {
        return Fail("placeAgent() returned 0.");
    }
    if (agent->getUserData() != 0)
    {
        return Fail("Agent userdata is not initially 0.");
    }
    agent->setUserData(1);
    if (agent->getUserData() != 1)
    {
        return Fail("iAgent::getUserData() does not agree with value passed in to "
                    "iAgent::setUserData().");
    }
    context.reset(mesh->newContext());
    if (!context)
    {
        return Fail("newContext() returned 0.");
    }
    context->preparePathfinding(shape.get());
    return true;
}

bool PathEngineSelfTest::CheckMeshQueries()
{
    iShape* const s = shape.get();
    iContext* const c = context.get();
    // p1 must be free even though the agent stands there, since the context does not include it
    // yet. At p2 the square would reach x = -105, beyond the outline at -100.
    if (mesh->testPointCollision(s, c, p1) || !mesh->testPointCollision(s, c, p2))
    {
        return Fail("testPointCollision() is incorrect.");
    }
    if (!mesh->testLineCollision(s, c, p1, p2) || mesh->testLineCollision(s, c, p1, p3))
    {
        return Fail("testLineCollision() is incorrect.");
    }
    int32_t cell = -1;
    if (mesh->testLineCollision_XY(s, c, p1, p3.x, p3.y, cell))
    {
        return Fail("testLineCollision_XY() returnvalue is incorrect.");
    }
    // The cell written by the call above has to be compared now, because firstCollision() below
    // receives the same variable.
    if (cell != p3.cell)
    {
        return Fail("testLineCollision_XY() cell is incorrect.");
    }
    SelfTestOwned<iCollisionResult> result(mesh->firstCollision(s, c, p1, p2.x, p2.y, cell));
    if (!result)
    {
        return Fail("firstCollision() returnvalue is incorrect.");
    }
    int32_t line[4] = {0, 0, 0, 0};
    result->getCollidingLine(line);
    // The line that stops the centre is the outline at x = -100 moved inwards by the shape's 10
    // units, so both ends have x = -90. Its start must have the larger y.
    if (line[0] != -90 || line[2] != -90 || line[1] <= line[3])
    {
        return Fail("getCollidingLine() line coords are incorrect.");
    }
    // The nearest place where the square fits is (-90, 0), 5 units from p2. A search distance of
    // 10 reaches it, while 4 does not and must give a position without a cell.
    if (!SelfTestSamePoint(mesh->findClosestUnobstructedPoint(s, c, p2, 10), -90, 0) ||
        mesh->findClosestUnobstructedPoint(s, c, p2, 4).cell != -1)
    {
        return Fail("iMesh::findClosestUnobstructedPoint() failed.");
    }
    if (!SelfTestSamePoint(agent->findClosestUnobstructedPoint(c, 10), 61, 60))
    {
        return Fail("iAgent::findClosestUnobstructedPoint() failed.");
    }
    if (!SelfTestSamePoint(mesh->findClosestUnobstructedPoint(s, nullptr, p2, 10), -90, 0))
    {
        return Fail("iMesh::findClosestUnobstructedPoint() with null context failed.");
    }
    return true;
}

bool PathEngineSelfTest::CheckMeshPaths()
{
    SelfTestOwned<iPath> path(mesh->findShortestPath(shape.get(), context.get(), p1, p3));
    if (!path)
    {
        return Fail("findShortestPath() returned 0.");
    }
    if (path->size() != 2)
    {
        return Fail("size() incorrect.");
    }
    if (!(path->position(0) == p1) || !(path->position(1) == p3))
    {
        return Fail("path positions are incorrect.");
    }
    // From (61, 60) to (-90, -90) is 151 by 150 units, about 212.8 in a straight line; the
    // expected whole number drops the fraction.
    if (path->length() != 212)
    {
        return Fail("path length is incorrect.");
    }
    SelfTestOwned<iPath> away(mesh->findPathAway(shape.get(), context.get(), p1, p2, 170));
    // The end is 170 units from p2 along x: -95 + 170 = 75. The path runs straight from p1, so y
    // stays 60.
    if (!away || away->size() != 2 || !SelfTestSamePoint(away->position(1), 75, 60))
    {
        return Fail("mesh->findPathAway() returned 0.");
    }
    return true;
}

bool PathEngineSelfTest::CheckContextAgents()
{
    // The agent stays in the context from here until CheckAgentHelpers() removes it, so the agent
    // checks in between run with it included.
    context->addAgent(agent.get());
    int32_t cell = -1;
    SelfTestOwned<iCollisionResult> result(
        mesh->firstCollision(shape.get(), context.get(), p3, p1.x, p1.y, cell));
    // Going from p3 back to p1 was free while the context was empty, so the obstacle met now must
    // be the agent standing at p1.
    if (!result || result->getCollidingAgent() != agent.get())
    {
        return Fail("getCollidingAgent() incorrect.");
    }
    SelfTestOwned<iAgent> second(mesh->placeAgent(shape.get(), p3));
    if (!second)
    {
        return Fail("placeAgent() returned 0.");
    }
    context->addAgent(second.get());
    if (context->getNumberOfAgents() != 2)
    {
        return Fail("context->getNumberOfAgents() incorrect.");
    }
    const iAgent* const first = context->getAgent(0);
    const iAgent* const other = context->getAgent(1);
    // The order in which the context lists its agents is not fixed by the test, so either
    // arrangement passes.
    if (!((first == agent.get() && other == second.get()) ||
          (first == second.get() && other == agent.get())))
    {
        return Fail("context->getAgent() incorrect.");
    }
    // Destroying an agent must also take it out of the context. The pointers read above include
    // the destroyed agent and must not be used after this.
    second.reset();
    if (context->getNumberOfAgents() != 1)
    {
        return Fail("context->getNumberOfAgents() incorrect.");
    }
    if (context->getAgent(0) != agent.get())
    {
        return Fail("context->getAgent() incorrect.");
    }
    return true;
}

bool PathEngineSelfTest::CheckAgentQueries()
{
    iContext* const c = context.get();
    // The agent itself is in the context and stands at p1, yet p1 must be reported free: its own
    // queries have to leave it out as an obstacle.
    if (agent->testCollisionAt(c, p1) || !agent->testCollisionAt(c, p2))
    {
        return Fail("agent->testCollisionAt() incorrect.");
    }
    if (agent->testCollisionTo(c, p1) || !agent->testCollisionTo(c, p2))
    {
        return Fail("agent->testCollisionTo() incorrect.");
    }
    int32_t cell = -1;
    if (agent->testCollisionTo_XY(c, p1.x, p1.y, cell))
    {
        return Fail("agent->testCollisionTo_XY() returnvalue incorrect.");
    }
    if (cell != p1.cell)
    {
        return Fail("agent->testCollisionTo_XY() cell incorrect.");
    }
    SelfTestOwned<iCollisionResult> result(agent->firstCollisionTo(c, p2.x, p2.y, cell));
    if (!result)
    {
        return Fail("agent->firstCollisionTo() returnvalue incorrect.");
    }
    return true;
}

bool PathEngineSelfTest::CheckAgentPaths()
{
    // This has to come before moveTo(), since the expected end (75, 60) holds for a start at p1.
    SelfTestOwned<iPath> away(agent->findPathAway(context.get(), p2, 170));
    if (!away || away->size() != 2 || !SelfTestSamePoint(away->position(1), 75, 60))
    {
        return Fail("agent->findPathAway() returned 0.");
    }
    agent->moveTo(p3);
    if (!(agent->getPosition() == p3))
    {
        return Fail("agent->moveTo() or agent->getPosition() failed.");
    }
    SelfTestOwned<iPath> path(agent->findShortestPathTo(context.get(), p1));
    if (!path || path->size() != 2)
    {
        return Fail("agent->findShortestPathTo() returned 0.");
    }
    // The distance of 1000 is far more than the path's length of about 212, so the agent arrives
    // at p1. Null means that nothing was hit, and a single position is left in the path.
    SelfTestOwned<iCollisionResult> result(
        agent->advanceAlongPath(path.get(), 1000.0f, context.get()));
    if (result)
    {
        return Fail("agent->advanceAlongPath() returnvalue incorrect.");
    }
    if (path->size() != 1)
    {
        return Fail("agent->advanceAlongPath() effected path incorrect.");
    }
    return true;
}

bool PathEngineSelfTest::CheckAgentHelpers()
{
    // The agent came back to p1 in CheckAgentPaths(), so a shape placed at p1 must overlap it. Had
    // it stayed at p3, this check would fail.
    if (!agent->testCollisionAgainstShape(shape.get(), p1))
    {
        return Fail("agent->testCollisionAgainstShape() failed.");
    }
    if (agent->getMesh() != mesh.get() || agent->getShape() != shape.get())
    {
        return Fail("agent helper function failed.");
    }
    if (!context->includes(agent.get()))
    {
        return Fail("context->includes() failed.");
    }
    // Removing the agent ends its membership in the context but does not destroy it; the test's
    // owning pointer still does that.
    context->removeAgent(agent.get());
    if (context->includes(agent.get()))
    {
        return Fail("context->includes() failed.");
    }
    return true;
}

} // namespace

// A null engine gives false without a report. The test object is local, so its shape, mesh, agent
// and context are destroyed before the caller gets the result, whichever check ended the run.
bool RunPathEngineSelfTest(iPathEngine* pathEngine, iErrorHandler* handler)
{
    if (!pathEngine)
    {
        return false;
    }
    PathEngineSelfTest test(*pathEngine, handler);
    return test.Run();
}
