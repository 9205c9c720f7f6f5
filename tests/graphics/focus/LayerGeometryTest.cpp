// The projected focus layer: its chunk sizes, which scene triangles it copies
// (lists as lists, strips as strips, bad indices and triangles beside the
// projection left out), the same copy on any number of workers, and the
// texture coordinates of the projection, clamped beyond the projected square.
#include "graphics/focus/LayerGeometry.h"

#include "core/threads/ThreadManager.h"
#include "engine/main/geometry/NiTriShapeDynamicData.h"
#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/image/NiPixelData.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/texture/NiSourceTexture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>
#include <vector>

namespace {

using LayerCorner = std::tuple<float, float, float>;

// A flat square of cells a side, each cell two triangles facing up, as an
// indexed list from (x, y) with the given cell size.
NiTriShapePtr MakeLayerGrid(float x, float y, uint16_t cells, float size)
{
    // Neighbouring cells share their corners, so a row has one vertex more than it has cells.
    const uint16_t side = cells + 1;
    const uint16_t vertices = side * side;
    auto points = std::make_unique<NiPoint3[]>(vertices);
    for (uint16_t j = 0; j < side; ++j)
    {
        for (uint16_t i = 0; i < side; ++i)
        {
            points[j * side + i] = NiPoint3(x + i * size, y + j * size, 0.0f);
        }
    }
    // The 16-bit counts limit the grid to 181 cells a side: 2 x 181 x 181 is 65522, while 182
    // cells would give 66248 and wrap.
    const uint16_t triangles = 2 * cells * cells;
    auto list = std::make_unique<uint16_t[]>(3 * triangles);
    uint16_t* out = list.get();
    for (uint16_t j = 0; j < cells; ++j)
    {
        for (uint16_t i = 0; i < cells; ++i)
        {
            // The cell's lower left corner. With one cell a side the indices are 0, 1, 3 and 0, 3,
            // 2, both counter-clockwise seen from above, which makes the triangles face up.
            const uint16_t a = j * side + i;
            for (const uint16_t index : {a, uint16_t(a + 1), uint16_t(a + side + 1), a,
                                         uint16_t(a + side + 1), uint16_t(a + side)})
            {
                *out++ = index;
            }
        }
    }
    return new NiTriShape(vertices, std::move(points), nullptr, nullptr, nullptr, 0, 0, triangles,
                          std::move(list));
}

// Builds an indexed list from the given points. The indices are passed on unchecked, so a test can
// name a vertex that doesn't exist; three of them make one triangle.
NiTriShapePtr MakeLayerList(std::vector<NiPoint3> points, std::vector<uint16_t> indices)
{
    auto vertex = std::make_unique<NiPoint3[]>(points.size());
    std::copy(points.begin(), points.end(), vertex.get());
    auto list = std::make_unique<uint16_t[]>(indices.size());
    std::copy(indices.begin(), indices.end(), list.get());
    return new NiTriShape(uint16_t(points.size()), std::move(vertex), nullptr, nullptr, nullptr, 0,
                          0, uint16_t(indices.size() / 3), std::move(list));
}

// Four points of a square around the origin, as a strip of two triangles
// and a second strip whose length runs past the index list.
NiRefPtr<NiTriStrips> MakeLayerStrips(bool overlong)
{
    auto vertex = std::make_unique<NiPoint3[]>(4);
    // The points zigzag from side to side, as a strip needs: 0, 1, 2 is the first triangle, and 1,
    // 2, 3 the second with its winding turned round, so both face up.
    vertex[0] = NiPoint3(-500.0f, -500.0f, 0.0f);
    vertex[1] = NiPoint3(500.0f, -500.0f, 0.0f);
    vertex[2] = NiPoint3(-500.0f, 500.0f, 0.0f);
    vertex[3] = NiPoint3(500.0f, 500.0f, 0.0f);
    const uint16_t strips = overlong ? 2 : 1;
    auto lengths = std::make_unique<uint16_t[]>(strips);
    lengths[0] = 4;
    if (overlong)
    {
        lengths[1] = 40;
    }
    // List length: 2 x strips + triangles.
    const uint16_t triangles = 2;
    // The overlong form has 2 x 2 + 2 = 6 indices. The first strip uses four of them, which leaves
    // two for a second strip that claims 40.
    auto list = std::make_unique<uint16_t[]>(2 * strips + triangles);
    const uint16_t order[] = {0, 1, 2, 3, 0, 1};
    std::copy_n(order, 2 * strips + triangles, list.get());
    return new NiTriStrips(new NiTriStripsData(4, std::move(vertex), nullptr, nullptr, nullptr, 0,
                                               0, triangles, strips, std::move(lengths),
                                               std::move(list)));
}

class LayerGeometryTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }

    LayerGeometryTest()
    {
        // The layer needs a texture before it collects anything, so the fixture sets one for all
        // its tests.
        m_spLayer->SetTexture(
            NiSourceTexture::Create(new NiPixelData(4, 4, NiPixelLayout::RGBA32, 1)));
        m_spLayer->SetCentre(NiPoint3(0.0f, 0.0f, 0.0f));
        m_spLayer->SetBoundRadius(100.0f);
        // A scale of 0.005 per unit makes the picture 200 units wide, so it covers -100 to 100
        // around the centre, in line with the bound radius.
        m_spLayer->SetScale(0.005f, 0.005f);
    }
    // Ends workers that a test has started, so the next test doesn't inherit its thread count.
    ~LayerGeometryTest() override { THREADMANAGER().Stop(); }

    // Collects the scene under the layer and returns the copied corners, sorted.
    std::vector<LayerCorner> Collect(NiNode* root)
    {
        // The scene's world transforms and bounds must be current before the layer goes through
        // it.
        root->Update(0.0f);
        m_spLayer->SetSceneRoot(root, nullptr);
        // Draw does the collecting, and it needs no renderer for that.
        m_spLayer->Draw(nullptr);
        std::vector<LayerCorner> corners;
        for (const NiTriShapePtr& chunk : m_spLayer->GetChunks())
        {
            const auto& data = static_cast<const NiTriShapeDynamicData&>(*chunk->GetModelData());
            // The vertex arrays are sized for the chunk's full room, so only the active part holds
            // corners of this collection.
            for (uint16_t v = 0; v < data.GetActiveVertexCount(); ++v)
            {
                const NiPoint3& p = data.GetVertices()[v];
                corners.emplace_back(p.x, p.y, p.z);
            }
        }
        // Sorting makes results comparable even when workers fill the chunks in a different order.
        std::sort(corners.begin(), corners.end());
        return corners;
    }

    // Room for 1024 triangles, or 3072 vertices, which fits in a single chunk.
    LayerGeometryPtr m_spLayer = new LayerGeometry(1024);
};

// The collection on worker threads, also run under ThreadSanitizer.
using LayerGeometryThreads = LayerGeometryTest;

TEST_F(LayerGeometryTest, ChunksTakeTheRemainderFirstThenFullSixteenBitChunks)
{
    // A full chunk has 65535 vertices, the largest 16-bit count, which is 21845 triangles. One
    // more triangle is left over and goes into the first chunk with its 3 vertices.
    LayerGeometryPtr split = new LayerGeometry(21846);
    ASSERT_EQ(split->GetChunks().size(), 2u);
    EXPECT_EQ(split->GetChunks()[0]->GetModelData()->GetVertexCount(), 3u);
    EXPECT_EQ(split->GetChunks()[1]->GetModelData()->GetVertexCount(), 65535u);
    EXPECT_EQ(
        static_cast<NiTriShapeData*>(split->GetChunks()[1]->GetModelData())->GetTriangleCount(),
        21845u);

    // Room for a single triangle yields no chunk at all, although a remainder of one triangle
    // beside a full chunk does get its own.
    LayerGeometryPtr tiny = new LayerGeometry(1);
    EXPECT_TRUE(tiny->GetChunks().empty());
}

TEST_F(LayerGeometryTest, CopiesListsAndStripsUnderTheProjectionLifted)
{
    NiNodePtr root = new NiNode;
    root->AttachChild(MakeLayerList(
        {{-500.0f, -500.0f, 0.0f}, {500.0f, -500.0f, 0.0f}, {0.0f, 500.0f, 0.0f}}, {0, 1, 2}));
    // All three corners lie outside the projected square, but the triangle covers it, so it must
    // be kept. It is copied whole, not cut to the square.
    const std::vector<LayerCorner> list = Collect(root);
    ASSERT_EQ(list.size(), 3u);
    // The copy lies 10 units above the ground it was taken from. Sorting puts the corner with the
    // smallest x first.
    EXPECT_EQ(list.front(), LayerCorner(-500.0f, -500.0f, 10.0f));

    NiNodePtr strips = new NiNode;
    strips->AttachChild(MakeLayerStrips(false));
    // The strip's four indices are unfolded into two separate triangles of three corners each.
    EXPECT_EQ(Collect(strips).size(), 6u);
    NiNodePtr overlong = new NiNode;
    overlong->AttachChild(MakeLayerStrips(true));
    EXPECT_EQ(Collect(overlong).size(), 6u) << "the strip past the list ends the leaf";
}

TEST_F(LayerGeometryTest, LeavesOutBadTrianglesAndTrianglesBesideTheProjection)
{
    const std::vector<NiPoint3> points = {
        {-500.0f, -500.0f, 0.0f}, {500.0f, -500.0f, 0.0f}, {0.0f, 500.0f, 0.0f}};
    // Each leaf has one reason to be left out, so a failure points to the check that missed it.
    const struct
    {
        const char* name;
        NiTriShapePtr leaf;
    } cases[] = {
        {"two equal indices", MakeLayerList(points, {0, 1, 1})},
        {"index past the vertices", MakeLayerList(points, {0, 1, 7})},
        {"facing down", MakeLayerList(points, {0, 2, 1})},
        {"beside the projection", MakeLayerGrid(5000.0f, 5000.0f, 1, 500.0f)},
        {"past the corner, across two side planes",
         MakeLayerList({{80.0f, 200.0f, 0.0f}, {200.0f, 80.0f, 0.0f}, {300.0f, 300.0f, 0.0f}},
                       {0, 1, 2})},
    };
    // In the last case no single side of the square has all three corners beyond it: 80, 200 is
    // within the x range and 200, 80 within the y range. The nearest edge runs along x + y = 280,
    // though, and the square's corner at 100, 100 only reaches 200. Testing one side at a time
    // would therefore keep this triangle.
    for (const auto& c : cases)
    {
        NiNodePtr root = new NiNode;
        root->AttachChild(c.leaf);
        EXPECT_TRUE(Collect(root).empty()) << c.name;
    }
}

TEST_F(LayerGeometryTest, WithoutTextureNothingIsCollected)
{
    NiNodePtr root = new NiNode;
    // This grid lies under the projection and faces up, so the missing texture is the only reason
    // for an empty result.
    root->AttachChild(MakeLayerGrid(-200.0f, -200.0f, 4, 100.0f));
    m_spLayer->SetTexture(nullptr);
    EXPECT_TRUE(Collect(root).empty());
}

TEST_F(LayerGeometryThreads, AnyNumberOfWorkersCollectsOneSet)
{
    NiNodePtr root = new NiNode;
    // Twelve grids of 72 triangles make 864, fewer than the layer's 1024. If room ran out, the
    // triangles dropped could depend on which worker came first, and the sets would differ.
    for (int i = 0; i < 12; ++i)
    {
        root->AttachChild(MakeLayerGrid(-300.0f + 50.0f * i, -60.0f, 6, 20.0f));
    }
    std::vector<LayerCorner> reference;
    for (const uint32_t workers : {1u, 2u, 8u})
    {
        // The running threads are stopped first, so that each round starts with its own count.
        THREADMANAGER().Stop();
        ASSERT_TRUE(THREADMANAGER().Start(workers + 1));
        const std::vector<LayerCorner> corners = Collect(root);
        if (reference.empty())
        {
            reference = corners;
            // Two empty sets would compare equal, so the first round must have found something.
            EXPECT_FALSE(reference.empty());
        }
        EXPECT_EQ(corners, reference) << workers << " workers";
    }
}

TEST_F(LayerGeometryTest, ProjectionGivesTextureCoordinatesAroundTheCentre)
{
    NiNodePtr root = new NiNode;
    root->AttachChild(MakeLayerList(
        {{-100.0f, -100.0f, 0.0f}, {100.0f, -100.0f, 0.0f}, {100.0f, 100.0f, 0.0f}}, {0, 1, 2}));
    ASSERT_EQ(Collect(root).size(), 3u);
    // The corners are read unsorted here: with one triangle in the scene, entries 0 to 2 follow
    // its index order. Corner 0 at -100, -100 is half a picture left of and below the centre, so u
    // is 0.5 - 100 x 0.005 = 0 and v is 1. Corner 2 at 100, 100 gives the opposite pair.
    const auto& data =
        static_cast<const NiTriShapeDynamicData&>(*m_spLayer->GetChunks()[0]->GetModelData());
    // x runs to the right of the texture, y up the world runs up the texture.
    EXPECT_NEAR(data.GetTextures()[0].u, 0.0f, 1e-4f);
    EXPECT_NEAR(data.GetTextures()[0].v, 1.0f, 1e-4f);
    EXPECT_NEAR(data.GetTextures()[2].u, 1.0f, 1e-4f);
    EXPECT_NEAR(data.GetTextures()[2].v, 0.0f, 1e-4f);
}

TEST_F(LayerGeometryTest, GroundBeyondTheSquareShowsThePictureEdgeNotARepeat)
{
    // Ground cells as large as the projected square: the triangles around it reach a
    // whole cell past its edges, where a repeating picture would draw the sign again.
    NiNodePtr root = new NiNode;
    // Three cells of 200 run from -300 to 300, so the middle one matches the projected square
    // exactly. At x = 300 the coordinate u would be 0.5 + 300 x 0.005 = 2.
    root->AttachChild(MakeLayerGrid(-300.0f, -300.0f, 3, 200.0f));
    ASSERT_FALSE(Collect(root).empty());
    const auto& data =
        static_cast<const NiTriShapeDynamicData&>(*m_spLayer->GetChunks()[0]->GetModelData());
    const auto* begin = data.GetTextures();
    const auto* end = begin + data.GetActiveVertexCount();
    // The coordinates themselves stay outside 0 to 1. Cutting them off per vertex would distort
    // the picture across the triangle, so the clamping is left to the texture map.
    EXPECT_TRUE(std::any_of(begin, end, [](const NiTexCoordPair& uv) {
        return uv.u < 0.0f || uv.u > 1.0f || uv.v < 0.0f || uv.v > 1.0f;
    }));
    // Each chunk is drawn with its own texturing property, so one left on a repeating mode would
    // show.
    for (const NiTriShapePtr& chunk : m_spLayer->GetChunks())
    {
        const auto* texturing =
            static_cast<const NiTexturingProperty*>(chunk->GetProperty(NiProperty::TEXTURING));
        ASSERT_NE(texturing, nullptr);
        const NiTexturingProperty::Map* base = texturing->GetMap(NiTexturingProperty::BASE_INDEX);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->m_eClampMode, NiTexturingProperty::CLAMP_S_CLAMP_T);
    }
}

TEST_F(LayerGeometryTest, MoreTrianglesThanRoomAreDropped)
{
    LayerGeometryPtr small = new LayerGeometry(8);
    small->SetTexture(NiSourceTexture::Create(new NiPixelData(4, 4, NiPixelLayout::RGBA32, 1)));
    small->SetBoundRadius(100.0f);
    NiNodePtr root = new NiNode;
    // The grid has 2 x 4 x 4 = 32 triangles for a layer with room for 8.
    root->AttachChild(MakeLayerGrid(-100.0f, -100.0f, 4, 50.0f));
    root->Update(0.0f);
    small->SetSceneRoot(root, nullptr);
    small->Draw(nullptr);
    // The count stops at the room available and doesn't go on counting the triangles that were
    // dropped.
    EXPECT_EQ(small->GetActiveTriangleCount(), 8u);
}

} // namespace
