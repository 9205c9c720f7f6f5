// The terrain-cell overlay: which ground triangles it copies (those touching
// an area's cells, of tiles that carry cell indices and lie near an area),
// the mask coordinates chosen by the inside corners, and the halving on an
// odd count of tile steps.
#include "graphics/focus/AreaGeometry.h"

#include "engine/main/extradata/NiIntegersExtraData.h"
#include "engine/main/geometry/NiTriShapeDynamicData.h"
#include "engine/main/object/NiMainLibrary.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// One ground tile of two triangles over four corners, the corners in cells
// 10, 11, 12 and 13; with cells false the cell indices are missing.
NiTriShapePtr MakeAreaTile(bool cells)
{
    auto vertex = std::make_unique<NiPoint3[]>(4);
    vertex[0] = NiPoint3(0.0f, 0.0f, 0.0f);
    vertex[1] = NiPoint3(100.0f, 0.0f, 0.0f);
    vertex[2] = NiPoint3(100.0f, 100.0f, 0.0f);
    vertex[3] = NiPoint3(0.0f, 100.0f, 0.0f);
    auto list = std::make_unique<uint16_t[]>(6);
    const uint16_t order[] = {0, 1, 2, 0, 2, 3};
    std::copy_n(order, 6, list.get());
    NiTriShapePtr tile =
        new NiTriShape(4, std::move(vertex), nullptr, nullptr, nullptr, 0, 0, 2, std::move(list));
    if (cells)
    {
        const int32_t indices[] = {10, 11, 12, 13};
        tile->AddExtraData("keyTerrainCellIdxs", new NiIntegersExtraData(4, indices));
    }
    return tile;
}

class AreaGeometryTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }

    // The mask texture is missing here; its registry message is caught.
    CapturedLog m_kLog;
    // The area's cells are the ones the test names, whatever the square.
    AreaGeometry m_kArea{64, [this](float, const NiPoint3&, std::set<int32_t>& out) {
                             out.insert(m_kCells.begin(), m_kCells.end());
                         }};
    std::vector<int32_t> m_kCells;

    std::vector<NiTexCoordPair> Coordinates(NiNode* root)
    {
        root->Update(0.0f);
        m_kArea.SetSceneRoot(root, nullptr);
        m_kArea.Draw(nullptr);
        std::vector<NiTexCoordPair> out;
        for (const NiTriShapePtr& chunk : m_kArea.GetChunks())
        {
            const auto& data = static_cast<const NiTriShapeDynamicData&>(*chunk->GetModelData());
            out.insert(out.end(), data.GetTextures(),
                       data.GetTextures() + data.GetActiveVertexCount());
        }
        return out;
    }
};
} // namespace

TEST_F(AreaGeometryTest, InsideCornersChooseTheMaskCoordinates)
{
    NiNodePtr root = new NiNode;
    root->AttachChild(MakeAreaTile(true));

    // All corners of the first triangle (0, 1, 2: wound as 0 + 1 != 2) inside:
    // the mask's solid middle; the second triangle (0, 2, 3) has corners 0 and 2 inside.
    m_kCells = {10, 11, 12};
    m_kArea.AddArea(50.0f, NiPoint3(50.0f, 50.0f, 0.0f));
    std::vector<NiTexCoordPair> uv = Coordinates(root);
    ASSERT_EQ(uv.size(), 6u);
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_EQ(uv[k], NiTexCoordPair(0.5f, 0.5f));
    }
    // Code 8 + 4 + 2 = 14.
    EXPECT_EQ(uv[3], NiTexCoordPair(0.95f, 0.55f));
    EXPECT_EQ(uv[5], NiTexCoordPair(0.95f, 0.95f));

    // One corner inside (cell 13, vertex 2 of the second triangle): code 9, and
    // an odd count of tile steps halves it around (0.25, 0.25) less (0.125, 0.125).
    m_kArea.ClearAreas();
    m_kCells = {13};
    m_kArea.AddArea(50.0f, NiPoint3(50.0f, 50.0f, 0.0f));
    m_kArea.SetGridSize(4);
    uv = Coordinates(root);
    ASSERT_EQ(uv.size(), 3u);
    EXPECT_FLOAT_EQ(uv[0].u, 0.25f + 0.5f * 0.2f - 0.125f);
    EXPECT_FLOAT_EQ(uv[0].v, 0.25f + 0.5f * -0.2f - 0.125f);
}

TEST_F(AreaGeometryTest, CopiesOnlyTrianglesOfCellTilesNearAnArea)
{
    m_kCells = {10, 11, 12, 13};
    const struct
    {
        const char* name;
        bool cells;
        NiPoint3 centre;
        size_t vertices;
    } cases[] = {
        {"tile with cells", true, NiPoint3(50.0f, 50.0f, 0.0f), 6},
        {"tile without cell indices", false, NiPoint3(50.0f, 50.0f, 0.0f), 0},
        {"area far from the tile", true, NiPoint3(5000.0f, 5000.0f, 0.0f), 0},
    };
    for (const auto& c : cases)
    {
        NiNodePtr root = new NiNode;
        root->AttachChild(MakeAreaTile(c.cells));
        m_kArea.ClearAreas();
        m_kArea.AddArea(10.0f, c.centre);
        EXPECT_EQ(Coordinates(root).size(), c.vertices) << c.name;
    }
    // Cleared, the next draw empties every chunk.
    m_kArea.ClearAreas();
    NiNodePtr root = new NiNode;
    root->AttachChild(MakeAreaTile(true));
    EXPECT_TRUE(Coordinates(root).empty());
    EXPECT_EQ(m_kArea.GetActiveTriangleCount(), 0u);
}

TEST_F(AreaGeometryTest, SquaresTestPointsAndBoundsOnBothAxes)
{
    const AreaGeometry::Square square{NiPoint3(0.0f, 0.0f, 0.0f), 10.0f, 10.0f};
    const NiPoint3 outside[3] = {{11.0f, 0.0f, 0.0f}, {0.0f, -11.0f, 0.0f}, {20.0f, 20.0f, 0.0f}};
    const NiPoint3 edge[3] = {{11.0f, 0.0f, 0.0f}, {10.0f, -10.0f, 0.0f}, {20.0f, 20.0f, 0.0f}};
    EXPECT_FALSE(square.ContainsAnyPoint(outside));
    EXPECT_TRUE(square.ContainsAnyPoint(edge));
    EXPECT_TRUE(square.OverlapsBound(NiSphereBound(NiPoint3(15.0f, 0.0f, 0.0f), 5.0f)));
    EXPECT_FALSE(square.OverlapsBound(NiSphereBound(NiPoint3(15.0f, 16.0f, 0.0f), 5.0f)));
}

TEST_F(AreaGeometryTest, StartsHalfTransparentWhite)
{
    EXPECT_EQ(m_kArea.GetColor(), NiColor(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(m_kArea.GetAlpha(), 0.5f);
}
