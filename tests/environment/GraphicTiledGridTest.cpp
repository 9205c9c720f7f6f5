/*
 * Checks how a terrain grid is cut into square tiles below a quadtree of scene nodes: tile and
 * vertex counts, placement, skirts, cell indices and release. SetupGrid reaches the arithmetic
 * alone, while the other tests call Create and inspect the scene graph below the grid's root.
 * Neighbouring tiles share their edge vertices, so n tiles of v vertices a side span n * (v - 1) +
 * 1 vertices at subdivision 1.
 */
#include "environment/terrain/GraphicTiledGrid.h"
#include "engine/main/extradata/NiIntegersExtraData.h"

#include <gtest/gtest.h>

namespace {
// Exposes the setup numbers of a grid without building tiles.
class SetupGrid : public GraphicTiledGrid
{
public:
    // ComputeSetupData is given just the vertex count, so the subdivision must be in place before
    // it runs.
    explicit SetupGrid(uint16_t s) { subdivision = s; }
};

int CountTiles(NiAVObject* object)
{
    auto* node = NiDynamicCast<NiNode>(object);
    if (!node)
    {
        return NiDynamicCast<NiTriStrips>(object) ? 1 : 0;
    }
    int count = 0;
    for (uint32_t i = 0; i < node->GetArrayCount(); ++i)
    {
        count += CountTiles(node->GetAt(i));
    }
    return count;
}
} // namespace

TEST(GraphicTiledGrid, SetupDataPicksFewestTilesWithinVertexLimit)
{
    struct Case
    {
        int32_t vertices;
        uint16_t subdivision;
        int32_t tiles;
        int32_t verts;
    };
    // Subdivision multiplies the quads of a tile but leaves the tile count alone: 256 quads in 16
    // tiles are 16 each, giving 16 * 2 + 1 = 33 or 16 * 5 + 1 = 81 vertices. 127 is prime, so
    // short of one big tile the quads divide evenly only into 127 tiles of one quad.
    const Case cases[] = {{257, 1, 16, 17}, {257, 2, 16, 33}, {257, 5, 16, 81},
                          {128, 1, 127, 2}, {1, 1, 0, 0},     {65, 4, 4, 65}};
    for (const Case& c : cases)
    {
        SetupGrid grid(c.subdivision);
        grid.ComputeSetupData(c.vertices);
        EXPECT_EQ(grid.GetTilesPerSide(), c.tiles) << c.vertices << " at " << c.subdivision;
        EXPECT_EQ(grid.GetVertsPerTile(), c.verts) << c.vertices << " at " << c.subdivision;
    }
}

TEST(GraphicTiledGrid, CreateFailsWithoutTiles)
{
    GraphicTiledGrid grid;
    EXPECT_FALSE(grid.Create(100.0f, IQXGrid2D<int>(1), 1));
    EXPECT_EQ(grid.GetTileCount(), 0);
}

TEST(GraphicTiledGrid, TilesCoverTheWorldWithSkirtsAndCellIndices)
{
    // 65 vertices: 2 tiles of 33 are too many vertices, so 4 tiles of 17 a side.
    const IQXGrid2D<int> heights(65);
    GraphicTiledGrid grid;
    ASSERT_TRUE(grid.Create(640.0f, heights, 1));
    ASSERT_EQ(grid.GetTilesPerSide(), 4);
    ASSERT_EQ(grid.GetVertsPerTile(), 17);
    EXPECT_EQ(CountTiles(grid.GetRoot()), 16);
    EXPECT_EQ(grid.GetTile(16), nullptr);
    EXPECT_EQ(grid.GetTile(-1), nullptr);

    // Tile (column 1, row 2): its first vertex lies at grid vertex (16, 32).
    NiTriStripsPtr tile = grid.GetTile(1 + 2 * 4);
    ASSERT_NE(tile, nullptr);
    NiGeometryData* data = tile->GetModelData();
    // The 289 surface vertices come first, then four skirts of 17.
    ASSERT_EQ(data->GetVertexCount(), 17 * 17 + 4 * 17);
    // Vertices are relative to the parent node. 640 units over 64 quads are 10 a quad, so grid
    // vertex (16, 32) lies at (160, 320).
    const NiPoint3 origin = tile->GetParent()->GetWorldTranslate();
    const NiPoint3 first = data->GetVertices()[0] + origin;
    EXPECT_NEAR(first.x, 160.0f, 1e-3f);
    EXPECT_NEAR(first.y, 320.0f, 1e-3f);
    const NiPoint3 last = data->GetVertices()[17 * 17 - 1] + origin;
    EXPECT_NEAR(last.x, 320.0f, 1e-3f);
    EXPECT_NEAR(last.y, 480.0f, 1e-3f);
    // The right skirt hangs below the right edge.
    const NiPoint3 skirt = data->GetVertices()[17 * 17 + 2 * 17 + 3];
    const NiPoint3 edge = data->GetVertices()[16 + 3 * 17];
    EXPECT_EQ(skirt.x, edge.x);
    EXPECT_EQ(skirt.z, edge.z - 2000.0f);
    EXPECT_EQ(data->GetConsistency(), 0);

    auto* cells =
        NiDynamicCast<NiIntegersExtraData>(tile->GetExtraData(GraphicTiledGrid::kCellIndicesName));
    ASSERT_NE(cells, nullptr);
    // Skirt vertices have no entry here. A value is column + row * 65, counted over the whole
    // grid.
    ASSERT_EQ(cells->GetSize(), 17u * 17u);
    EXPECT_EQ(cells->GetValue(0), 16 + 32 * 65);
    EXPECT_EQ(cells->GetValue(17 * 17 - 1), 32 + 48 * 65);
}

TEST(GraphicTiledGrid, QuadtreeOfThreeTilesASideSplitsAtTwo)
{
    // 94 vertices at subdivision 1: 3 tiles of 32 a side; one quadtree level.
    GraphicTiledGrid grid;
    ASSERT_TRUE(grid.Create(930.0f, IQXGrid2D<int>(94), 1));
    ASSERT_EQ(grid.GetTilesPerSide(), 3);
    NiNodePtr root = grid.GetRoot();
    ASSERT_EQ(root->GetArrayCount(), 4u);
    // Splitting three tiles at two gives a 2 x 2 block, two strips of two and a corner: 4 + 2 + 1
    // + 2 = 9.
    const int expected[4] = {4, 2, 1, 2};
    for (uint32_t k = 0; k < 4; ++k)
    {
        EXPECT_EQ(CountTiles(root->GetAt(k)), expected[k]) << "child " << k;
    }
    // The local pointer still holds the old root, so a null root shows that the grid dropped its
    // own reference.
    grid.ReleaseTiles();
    EXPECT_EQ(grid.GetRoot(), nullptr);
    EXPECT_EQ(grid.GetTileCount(), 0);
}
