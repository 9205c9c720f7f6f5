// Loading and checking ground meshes, shapes, positions and the collision answers at the edges.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "PathfindingTestSupport.h"
#include "platform/pathfinding/PathEngine.h"

namespace pathfinding::test {
namespace {

// Each test gets its own engine with its own error recorder, feeds it a ground as text or as
// vertices and faces, and then asks it for positions and collisions. A refusal has to show twice,
// as a null result and as a recorded message, so tests of good input also check that the recorder
// stayed empty.
class PathfindingMesh : public ::testing::Test
{
protected:
    void SetUp() override { engine.setErrorHandler(&errors); }

    // The length goes along with the pointer, so an empty string arrives as a buffer of size 0 and
    // not as a null buffer. No attributes are given.
    iMesh* Load(const std::string& text)
    {
        return engine.loadMeshFromBuffer("xml", text.data(), uint32_t(text.size()), nullptr);
    }

    // Declared before the engine, so it is built first and destroyed last: the engine holds a
    // pointer to it for its whole life.
    RecordingErrorHandler errors;
    PathEngine engine;
};

// Wraps the two fragments as they are, without checking them, so callers can pass broken ones. The
// number of faces is whatever the second fragment holds: none, one, five or 3000 in the tests
// below.
std::string TwoFaces(const std::string& verts, const std::string& tris)
{
    return "<mesh><mesh3D><verts>" + verts + "</verts><tris>" + tris + "</tris></mesh3D></mesh>";
}

// Faces name vertices by their place in this list, counted from 0: 0 is (0, 100), 1 is (100, 100),
// 2 is (0, 0) and 3 is (100, 0).
const std::string kSquareVerts = "<vert x=\"0\" y=\"100\"/><vert x=\"100\" y=\"100\"/>"
                                 "<vert x=\"0\" y=\"0\"/><vert x=\"100\" y=\"0\"/>";
// Corners (0, 100), (100, 100), (0, 0), which run clockwise with y up. The face covers the half of
// the square where y is greater than x.
const std::string kFirstTri =
    "<tri edge0StartVert=\"0\" edge1StartVert=\"1\" edge2StartVert=\"2\"/>";

TEST_F(PathfindingMesh, GroundTextLoadsAndCoversTheTerrain)
{
    // The length is written out as 296 in the calls that load this text, so a change to the text
    // must fail here first and not as a cut-off buffer.
    ASSERT_EQ(std::strlen(kGroundMesh), 296u);
    // Attributes are a flat list of name and value pairs, ended by a null pointer.
    const char* const attributes[] = {"useIdentityMapping", "true", nullptr};
    iMesh* mesh = engine.loadMeshFromBuffer("xml", kGroundMesh, 296, attributes);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->getNumberOf3DFaces(), 2);
    const cPosition corner = mesh->positionFor3DPoint(1, 1, 10000000);
    EXPECT_EQ(corner.x, 1);
    EXPECT_NE(corner.cell, -1);
    // This point and the next one bracket the far edge: 49599 is still on the ground and 49601 is
    // off it.
    EXPECT_NE(mesh->positionFor3DPoint(49599, 49599, 10000000).cell, -1);
    EXPECT_EQ(mesh->positionFor3DPoint(49601, 100, 10000000).cell, -1);
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(PathfindingMesh, RefusedTextsReportAndGiveNoMesh)
{
    // Each text has one thing wrong. The zero-area face has its corners on the line y = x, the
    // missing vertex is 7 where only 0 to 3 exist, and the false connection names edge 1-3
    // although the two faces share edge 2-1. Of the two coordinate cases, 99999999999 does not fit
    // 32 bits, while 67108865 does and is refused all the same.
    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"no faces", "<mesh><mesh3D><verts></verts><tris></tris></mesh3D></mesh>"},
        {"zero-area face",
         TwoFaces("<vert x=\"0\" y=\"0\"/><vert x=\"50\" y=\"50\"/><vert x=\"100\" y=\"100\"/>",
                  kFirstTri)},
        {"missing vertex", TwoFaces(kSquareVerts, "<tri edge0StartVert=\"0\" edge1StartVert=\"1\" "
                                                  "edge2StartVert=\"7\"/>")},
        {"missing vertex attribute",
         TwoFaces(kSquareVerts, "<tri edge0StartVert=\"0\" edge1StartVert=\"1\"/>")},
        {"connection without shared edge",
         TwoFaces(kSquareVerts, kFirstTri + "<tri edge0StartVert=\"1\" edge1StartVert=\"3\" "
                                            "edge2StartVert=\"2\" edge0Connection=\"0\"/>")},
        {"connection to no face",
         TwoFaces(kSquareVerts, "<tri edge0StartVert=\"0\" edge1StartVert=\"1\" "
                                "edge2StartVert=\"2\" edge1Connection=\"9\"/>")},
        {"huge coordinate", TwoFaces("<vert x=\"99999999999\" y=\"0\"/>", "")},
        {"coordinate past the range", TwoFaces("<vert x=\"67108865\" y=\"0\"/>", "")},
        {"not a number", TwoFaces("<vert x=\"1e3\" y=\"0\"/>", "")},
        {"unterminated tag", "<mesh><mesh3D"},
        {"mismatched end", "<mesh><mesh3D></mesh></mesh3D>"},
        {"unknown element", "<mesh><polygons/></mesh>"},
        {"vert outside verts", "<mesh><vert x=\"1\" y=\"1\"/></mesh>"},
        {"text between tags", TwoFaces(kSquareVerts + "junk", kFirstTri)},
        {"unclosed mesh", "<mesh><mesh3D><verts>" + kSquareVerts + "</verts>"},
        {"unquoted value", "<mesh><mesh3D><verts><vert x=1 y=2/></verts></mesh3D></mesh>"},
    };
    for (const auto& c : cases)
    {
        // Cleared for each text, so the count below belongs to this text alone.
        errors.messages.clear();
        EXPECT_EQ(Load(c.text), nullptr) << c.name;
        // Exactly one message: silence fails, and so does a parser that goes on after the first
        // error and reports again.
        EXPECT_EQ(errors.messages.size(), 1u) << c.name;
    }
    // The same text loads as "xml" in the test above, so only the format name can be the reason
    // here.
    EXPECT_EQ(engine.loadMeshFromBuffer("binary", kGroundMesh, 296, nullptr), nullptr);
    EXPECT_EQ(engine.loadMeshFromBuffer("xml", nullptr, 10, nullptr), nullptr);
}

TEST_F(PathfindingMesh, TextWithDeclarationCommentsAndSpaceLoads)
{
    // Line breaks and spaces between the tags are allowed, whereas "junk" in such a place is
    // refused in the test above.
    const std::string text = "<?xml version=\"1.0\"?>\n<!-- ground -->\n<mesh>\n <mesh3D>\n"
                             "  <verts>" +
                             kSquareVerts + "</verts>\n  <tris>\n   " + kFirstTri +
                             "\n  </tris>\n </mesh3D>\n</mesh>\n";
    iMesh* mesh = Load(text);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->getNumberOf3DFaces(), 1);
}

TEST_F(PathfindingMesh, FaceVertexMeshConnectsSharedEdgesAndMergesWalls)
{
    // Four cells of 500 on each side make a square of 2000, and two faces to a cell make the 32
    // faces expected below.
    PartitionedSquare square(500, 4);
    const iFaceVertexMesh* meshes[] = {&square};
    const char* const attributes[] = {"allowCollisionWithoutPreprocess", "true",
                                      "useIdentityMapping", "true", nullptr};
    iMesh* mesh = engine.buildMesh(meshes, 1, attributes);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->getNumberOf3DFaces(), 32);
    int32_t outer = 0;
    for (int32_t face = 0; face < 32; ++face)
    {
        for (int32_t edge = 0; edge < 3; ++edge)
        {
            const int32_t other = mesh->get3DFaceConnection(face, edge);
            // Adds one for an edge that has no neighbour. Only -1 counts as such; another negative
            // value would be neither counted here nor followed below.
            outer += other == -1;
            if (other >= 0)
            {
                // Connections must hold in both directions: if this face leads to the other, one
                // of the other's three edges must lead back. Which edge it is does not matter
                // here.
                bool back = false;
                for (int32_t e = 0; e < 3; ++e)
                {
                    back |= mesh->get3DFaceConnection(other, e) == face;
                }
                EXPECT_TRUE(back) << face << " " << edge;
            }
        }
    }
    EXPECT_EQ(outer, 16) << "four edges on each side of the square";

    // Collision works without preprocess here, and the west wall is one straight run.
    const std::vector<int32_t> octagon = Octagon(2);
    iShape* shape = engine.newShape(8, octagon.data());
    const cPosition centre = mesh->positionFor3DPoint(1000, 1000, 0);
    // Starts as 0, so the -1 expected after the collision shows that the call wrote it.
    int32_t cell = 0;
    // The line runs west from the centre (1000, 1000) to a point 500 beyond the wall at x = 0. The
    // octagon reaches 18 from its middle, so its centre is stopped at x = 18.
    iCollisionResult* result = mesh->firstCollision(shape, nullptr, centre, -500, 1000, cell);
    ASSERT_NE(result, nullptr);
    int32_t line[4];
    result->getCollidingLine(line);
    result->destroy();
    EXPECT_EQ(line[0], 18);
    EXPECT_EQ(line[2], 18);
    // Each face edge on the wall is only 500 long, so a colliding line of 2000 or more can only
    // come from edges merged into one wall. The sign also fixes its direction, from high y to low
    // y.
    EXPECT_GE(line[1] - line[3], 2000);
    EXPECT_EQ(cell, -1);
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(PathfindingMesh, PathTurnsRoundTheInnerCornerOfAnLShapedFloor)
{
    // Five faces cover the square of 200 without its quarter where x and y are both above 100,
    // which leaves an inner corner at (100, 100). Each shared edge is declared once, by the later
    // of its two faces: the second face names face 0 across its edge 0-2, the third names face 1,
    // and so on.
    const std::string text =
        TwoFaces("<vert x=\"0\" y=\"0\"/><vert x=\"0\" y=\"200\"/><vert x=\"100\" y=\"200\"/>"
                 "<vert x=\"100\" y=\"0\"/><vert x=\"100\" y=\"100\"/><vert x=\"200\" y=\"100\"/>"
                 "<vert x=\"200\" y=\"0\"/>",
                 "<tri edge0StartVert=\"0\" edge1StartVert=\"1\" edge2StartVert=\"2\"/>"
                 "<tri edge0StartVert=\"0\" edge1StartVert=\"2\" edge2StartVert=\"4\" "
                 "edge0Connection=\"0\"/>"
                 "<tri edge0StartVert=\"0\" edge1StartVert=\"4\" edge2StartVert=\"3\" "
                 "edge0Connection=\"1\"/>"
                 "<tri edge0StartVert=\"3\" edge1StartVert=\"4\" edge2StartVert=\"5\" "
                 "edge0Connection=\"2\"/>"
                 "<tri edge0StartVert=\"3\" edge1StartVert=\"5\" edge2StartVert=\"6\" "
                 "edge0Connection=\"3\"/>");
    iMesh* mesh = Load(text);
    ASSERT_NE(mesh, nullptr);
    const int32_t square[] = {-5, -5, -5, 5, 5, 5, 5, -5};
    iShape* shape = engine.newShape(4, square);
    mesh->preprocessPathfinding(shape, nullptr);
    const cPosition start = mesh->positionFor3DPoint(50, 180, 0);
    const cPosition goal = mesh->positionFor3DPoint(180, 50, 0);
    EXPECT_EQ(mesh->positionFor3DPoint(150, 150, 0).cell, -1) << "outside the L";
    iPath* path = mesh->findShortestPath(shape, nullptr, start, goal);
    ASSERT_NE(path, nullptr);
    // Start, one turn and goal. The straight line is no way through, since its middle (115, 115)
    // lies outside the floor.
    ASSERT_EQ(path->size(), 3u);
    // The inner corner (100, 100) moved out by the half width of 5 that the walking square has.
    EXPECT_EQ(path->position(1).x, 95);
    EXPECT_EQ(path->position(1).y, 95);
    // Each leg spans 45 by 85, about 96.18 long, so both together make 192.35, and the length
    // comes back as a whole number.
    EXPECT_EQ(path->length(), 192u);
    path->destroy();
}

TEST_F(PathfindingMesh, FacesThatAllOverlapStillLoadAndAnswer)
{
    // Thousands of faces over the same ground must not blow up the face grid.
    std::string tris;
    for (int i = 0; i < 3000; ++i)
    {
        tris += kFirstTri;
    }
    iMesh* mesh = Load(TwoFaces(kSquareVerts, tris));
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->getNumberOf3DFaces(), 3000);
    // Of these two points only the first lies in the half where y is greater than x, which all
    // 3000 copies of the face cover.
    EXPECT_NE(mesh->positionFor3DPoint(10, 50, 0).cell, -1);
    EXPECT_EQ(mesh->positionFor3DPoint(90, 50, 0).cell, -1);
}

// A mesh of one cell whose faces have good first and second corners but name vertex 99 as their
// third, which so small a mesh does not have. Everything else is taken from the square, so the
// index is the only reason to refuse it.
class BadFaceVertexMesh : public PartitionedSquare
{
public:
    BadFaceVertexMesh() : PartitionedSquare(100, 1) {}
    int32_t faceVertex(int32_t face, int32_t corner) const override
    {
        return corner == 2 ? 99 : PartitionedSquare::faceVertex(face, corner);
    }
};

TEST_F(PathfindingMesh, BadFaceVertexMeshesAreRefused)
{
    BadFaceVertexMesh bad;
    const iFaceVertexMesh* meshes[] = {&bad};
    EXPECT_EQ(engine.buildMesh(meshes, 1, nullptr), nullptr);
    EXPECT_EQ(engine.buildMesh(meshes, 0, nullptr), nullptr);
    // A square of no cells: the list holds one mesh, but that mesh brings no faces.
    PartitionedSquare empty(100, 0);
    const iFaceVertexMesh* none[] = {&empty};
    EXPECT_EQ(engine.buildMesh(none, 1, nullptr), nullptr);
    // One message for each of the three refusals; the recorder is not cleared in between.
    EXPECT_EQ(errors.messages.size(), 3u);
}

TEST_F(PathfindingMesh, ShapeOutlinesAreChecked)
{
    // A valid outline runs clockwise, turns at each corner and has the origin strictly inside. The
    // outline named "wound twice" turns right at each corner, yet it goes round the origin more
    // than once, so looking at the corners one by one would not be enough to refuse it.
    const struct
    {
        const char* name;
        std::vector<int32_t> coords;
        bool valid;
    } cases[] = {
        {"clockwise square", {-10, -10, -10, 10, 10, 10, 10, -10}, true},
        {"counter-clockwise square", {10, -10, 10, 10, -10, 10, -10, -10}, false},
        {"origin outside", {10, 10, 10, 30, 30, 30, 30, 10}, false},
        {"origin on the outline", {0, -10, 0, 10, 10, 10, 10, -10}, false},
        {"not convex", {-10, -10, -10, 10, 0, 0, 10, 10, 10, -10}, false},
        {"three in a line", {-10, -10, -10, 0, -10, 10, 10, 10, 10, -10}, false},
        {"two corners", {-10, -10, 10, 10}, false},
        {"wound twice",
         {0, 10, 9, -3, -6, -8, -6, 8, 9, 3, 0, -10, -9, 3, 6, 8, 6, -8, -9, -3},
         false},
        {"too large",
         {-5000000, -5000000, -5000000, 5000000, 5000000, 5000000, 5000000, -5000000},
         false},
        {"octagon", Octagon(3), true},
    };
    for (const auto& c : cases)
    {
        const int32_t n = int32_t(c.coords.size() / 2);
        EXPECT_EQ(engine.isValidShape(n, c.coords.data()), c.valid) << c.name;
        // The check and the creation must agree: an outline that is refused by one may not become
        // a shape through the other.
        iShape* shape = engine.newShape(n, c.coords.data());
        EXPECT_EQ(shape != nullptr, c.valid) << c.name;
        if (shape != nullptr)
        {
            shape->destroy();
        }
    }
    EXPECT_FALSE(engine.isValidShape(4, nullptr));
    EXPECT_EQ(Octagon(0)[0], 0);
    EXPECT_FALSE(engine.isValidShape(8, Octagon(0).data())) << "radius below 10 gives no octagon";
}

TEST_F(PathfindingMesh, PositionsOffTheMeshAndHugeCoordinates)
{
    iMesh* mesh = engine.loadMeshFromBuffer("xml", kSelfTestMesh, 378, nullptr);
    ASSERT_NE(mesh, nullptr);
    const int32_t square[] = {-10, -10, -10, 10, 10, 10, 10, -10};
    iShape* shape = engine.newShape(4, square);
    mesh->preprocessCollision(shape, nullptr);
    mesh->preprocessPathfinding(shape, nullptr);
    EXPECT_EQ(mesh->positionFor3DPoint(150, 0, 100).cell, -1);
    EXPECT_EQ(mesh->positionFor3DPoint(INT32_MAX, INT32_MIN, 100).cell, -1);
    EXPECT_EQ(mesh->positionFor3DPoint(0, 0, 0).cell, -1) << "the ground lies above z = 0";
    // 1e30 fits no 32-bit integer, and C++ does not define such a conversion, so the float form
    // needs its own answer for values of this size.
    EXPECT_EQ(mesh->positionFor3DPointF(1e30f, 0.0f, 0.0f).cell, -1);
    const cPosition inside = mesh->positionFor3DPoint(0, 50, 100);
    ASSERT_NE(inside.cell, -1);
    // The point lies in face 0 or face 1, so 1 minus its cell names the other one. A position is
    // valid only when its cell really holds the point.
    EXPECT_FALSE(mesh->isValidPosition({0, 50, 1 - inside.cell})) << "the other face";
    EXPECT_FALSE(mesh->isValidPosition({0, 50, 7}));
    EXPECT_FALSE(mesh->isValidPosition({INT32_MAX, 50, 0}));
    // The cell exists, but x = 150 lies off the mesh. The queries must look at the point and not
    // trust the cell, and they answer that the place is blocked.
    const cPosition off{150, 0, 0};
    EXPECT_TRUE(mesh->testPointCollision(shape, nullptr, off));
    EXPECT_TRUE(mesh->testLineCollision(shape, nullptr, inside, off));
    EXPECT_EQ(mesh->placeAgent(shape, off), nullptr);
    int32_t cell = 0;
    EXPECT_TRUE(mesh->testLineCollision_XY(shape, nullptr, inside, INT32_MAX, INT32_MIN, cell));
    EXPECT_EQ(cell, -1);
    iCollisionResult* result = mesh->firstCollision(shape, nullptr, inside, INT32_MAX, 50, cell);
    ASSERT_NE(result, nullptr) << "the line leaves the mesh";
    result->destroy();
    // Null here does not mean a free line: from a start off the mesh there is nothing to collide
    // with, and only the cell of -1 tells the caller that the line was not walked.
    EXPECT_EQ(mesh->firstCollision(shape, nullptr, off, 0, 0, cell), nullptr);
    EXPECT_EQ(cell, -1);
    EXPECT_EQ(mesh->findClosestUnobstructedPoint(shape, nullptr, {INT32_MAX, 0, 0}, 10).cell, -1);
    EXPECT_EQ(mesh->findClosestUnobstructedPoint(shape, nullptr, inside, -1).cell, -1);
    EXPECT_EQ(mesh->findShortestPath(shape, nullptr, inside, off), nullptr);
    EXPECT_EQ(mesh->findPathAway(shape, nullptr, inside, {INT32_MAX, 0, 0}, 10), nullptr);
    // Positions off the mesh are ordinary questions with an answer, not errors. A missing
    // preprocess does report, as the next test shows.
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(PathfindingMesh, QueriesNeedTheirPreprocess)
{
    iMesh* mesh = engine.loadMeshFromBuffer("xml", kSelfTestMesh, 378, nullptr);
    const int32_t square[] = {-10, -10, -10, 10, 10, 10, 10, -10};
    iShape* shape = engine.newShape(4, square);
    const cPosition a = mesh->positionFor3DPoint(0, 0, 100);
    const cPosition b = mesh->positionFor3DPoint(50, 0, 100);
    // Without the preprocess the answer is "blocked" together with a message, so a caller that
    // ignores the message does not walk through walls.
    EXPECT_TRUE(mesh->testPointCollision(shape, nullptr, a)) << "no collision preprocess";
    EXPECT_EQ(errors.messages.size(), 1u);
    mesh->preprocessCollision(shape, nullptr);
    EXPECT_FALSE(mesh->testPointCollision(shape, nullptr, a));
    EXPECT_EQ(mesh->findShortestPath(shape, nullptr, a, b), nullptr) << "no pathfinding preprocess";
    // Still only one more than before, so the collision test after its preprocess added no
    // message.
    EXPECT_EQ(errors.messages.size(), 2u);
    mesh->preprocessPathfinding(shape, nullptr);
    iPath* path = mesh->findShortestPath(shape, nullptr, a, b);
    ASSERT_NE(path, nullptr);
    path->destroy();
    mesh->releasePathfindingPreprocess(shape);
    // Releasing the pathfinding data leaves the collision data of the same shape in place.
    EXPECT_TRUE(mesh->shapeCanCollide(shape));
    EXPECT_FALSE(mesh->shapeCanPathfind(shape));
}

} // namespace
} // namespace pathfinding::test
