/*
 * Checks the vertex data and textures the viewer derives from the ground grid for one tile. Each
 * test builds a small terrain and viewer, writes grid cells directly, calls the update for one
 * kind of data and reads the tile's geometry or maps. The mesh may be finer than the grid, so
 * several tests check values between grid points. The vertex colours are shared: red and green
 * carry the blend-map coordinates, blue the highlighted layer's value.
 */
#include "GroundFixture.h"
#include "engine/main/image/NiPixelData.h"
#include "environment/ground/GroundViewer.h"

#include <array>

namespace {
class GroundTileDataTest : public GroundFixture
{
protected:
    // Builds terrain and viewer afresh, so a test may call it repeatedly with other sizes. The
    // returned reference is valid until the next call.
    GroundViewer& MakeViewer(int32_t tiles, int32_t cellsPerTile, uint16_t resolution,
                             float cellSize = 1.0f)
    {
        terrain = MakeTerrain(tiles, cellsPerTile, cellSize);
        viewer = std::make_unique<GroundViewer>(*terrain, surfaces);
        EXPECT_TRUE(viewer->Initialize(resolution, false));
        return *viewer;
    }
    SurfaceData& Cell(int32_t index) { return terrain->GetGroundGrid().Surfaces().GetCell(index); }
    NiGeometryData& TileData(int32_t tile) { return *viewer->GetTile(tile)->GetModelData(); }
    // Texels are four bytes each, stored row by row without gaps.
    static std::array<int, 4> Texel(NiSourceTexture* map, int x, int y)
    {
        NiPixelData* pixels = map->GetSourcePixelData();
        const uint8_t* texel = pixels->GetPixels() + (x + y * pixels->GetWidth()) * 4;
        return {texel[0], texel[1], texel[2], texel[3]};
    }

    std::unique_ptr<TerrainImpl> terrain;
    std::unique_ptr<GroundViewer> viewer;
};
} // namespace

// At resolution r, vertex i lies i / r of the way along the grid. With t = 0.25 the weight 3t² -
// 2t³ is 0.1875 - 0.03125 = 0.15625, where a linear blend would give 0.25. Vertex 5 at resolution
// 4 is the same distance past the peak, hence 1 - 0.15625.
TEST_F(GroundTileDataTest, HeightsBlendWithSmoothstepBetweenCells)
{
    struct Case
    {
        uint16_t resolution;
        int vertex;
        float height;
    };
    // Grid point 1 stands 1 unit high, its neighbours at 0.
    for (const Case& c : {Case{2, 1, 0.5f}, Case{4, 1, 0.15625f}, Case{4, 2, 0.5f},
                          Case{4, 4, 1.0f}, Case{4, 5, 1.0f - 0.15625f}})
    {
        GroundViewer& ground = MakeViewer(1, 5, c.resolution);
        // The grid stores heights as a fraction of the world size, so one unit is divided by it
        // here and multiplied back in the mesh.
        terrain->GetGroundGrid().Heights().GetCell(1) = 1.0f / terrain->GetWorldSize();
        ASSERT_TRUE(ground.UpdateTileHeights(0));
        EXPECT_FLOAT_EQ(TileData(0).GetVertices()[c.vertex].z, c.height)
            << "resolution " << c.resolution << " vertex " << c.vertex;
    }
    // Opposite normals blend to nothing rather than to a division by zero.
    GroundViewer& ground = MakeViewer(1, 5, 2);
    terrain->GetGroundGrid().Normals().GetCell(0) = NiPoint3(0.0f, 0.0f, 1.0f);
    terrain->GetGroundGrid().Normals().GetCell(1) = NiPoint3(0.0f, 0.0f, -1.0f);
    ASSERT_TRUE(ground.UpdateTileHeights(0));
    EXPECT_EQ(TileData(0).GetNormals()[1], NiPoint3(0.0f, 0.0f, 0.0f));
    // This terrain has a single tile, so index 1 is refused.
    EXPECT_FALSE(ground.UpdateTileHeights(1));
}

TEST_F(GroundTileDataTest, DeepSeaValueFollowsWaterDepth)
{
    GroundViewer& ground = MakeViewer(1, 5, 1);
    // The shader versions are set before the effect is asked for. Once it is on, the tiles carry a
    // second texture set, whose u holds the deep sea value.
    ground.SetShaderVersions(2.0f, 2.0f);
    ground.SetDeepSeaEffect(true);
    ASSERT_EQ(TileData(0).GetTextureSets(), 2);
    EXPECT_EQ(ground.pickShader, GroundViewer::kPickShaderDeepSea);
    struct Case
    {
        bool water;
        float level;
        float value;
    };
    // The ground is at height 0, so the depth equals the water level. A depth of 500 gives 0.5 and
    // 5000 gives 1. A depth of 1 gives -1, the same value as water switched off.
    for (const Case& c : {Case{true, 500.0f, 0.5f}, Case{true, 1.0f, -1.0f},
                          Case{true, 5000.0f, 1.0f}, Case{false, 500.0f, -1.0f}})
    {
        terrain->SetWaterOn(c.water);
        terrain->SetWaterLevel(c.level);
        ASSERT_TRUE(ground.UpdateTileDeepSea(0));
        EXPECT_FLOAT_EQ(TileData(0).GetTextureSet(1)[0].u, c.value) << c.level;
    }
}

TEST_F(GroundTileDataTest, SurfaceCoordinatesRepeatPerTileWorldSize)
{
    // Two tiles of 1000 units and 33 vertices a side.
    GroundViewer& ground = MakeViewer(1, 33, 2, 62.5f);
    // The 32 cells a side at resolution 2 make 64 mesh steps, split into two tiles of 32 steps and
    // so 33 vertices. Tile 3 is the last of the four.
    ASSERT_EQ(ground.GetVertsPerTile(), 33);
    ground.surfaceIterationsPerUnit = 0.01f;
    ASSERT_TRUE(ground.InitTileVertexChannels(3));
    const NiTexCoordPair* coords = TileData(3).GetTextureSet(0);
    // A tile of 1000 units at 0.01 repeats per unit takes 10 repeats. The u coordinate runs
    // backwards, from 10 down to 0, while v runs up from 0 to 10.
    EXPECT_EQ(coords[0].u, 10.0f);
    EXPECT_EQ(coords[0].v, 0.0f);
    EXPECT_EQ(coords[33 * 33 - 1].u, 0.0f);
    EXPECT_EQ(coords[33 * 33 - 1].v, 10.0f);
    // Blend-map coordinates run from the first to the 33rd texel centre of 64.
    EXPECT_EQ(TileData(3).GetColors()[0].r, 0.5f / 64.0f);
    EXPECT_EQ(TileData(3).GetColors()[33 * 33 - 1].g, 32.5f / 64.0f);
}

TEST_F(GroundTileDataTest, HighlightLayerReadsOnlySnowAndTheThreeLayers)
{
    GroundViewer& ground = MakeViewer(1, 5, 1);
    SurfaceData& cell = Cell(0);
    cell.surfaceValue = 0.25f;
    cell.value2 = 0.5f;
    cell.exteriorWeight = 0.75f;
    // These last three fields get values other than 1, so that a layer reading one of them would
    // not pass for the plain 1 expected of layers 4 to 6.
    cell.flags = 9;
    cell.surfaceProperty = 0.3f;
    cell.value4 = 0.2f;
    for (const auto& [layer, value] :
         {std::pair{255, 1.0f}, {0, 0.25f}, {1, 0.5f}, {3, 0.75f}, {4, 1.0f}, {5, 1.0f}, {6, 1.0f}})
    {
        ground.highlightLayer = layer;
        ASSERT_TRUE(ground.UpdateTileLayer(0));
        EXPECT_EQ(TileData(0).GetColors()[0].b, value) << layer;
    }
}

TEST_F(GroundTileDataTest, EveryThreeSurfacesShareABlendMap)
{
    surfaces.Initialize(u"ground");
    GroundViewer& ground = MakeViewer(1, 5, 1);
    ground.normalMapping = true;
    // Surfaces 2, 5, 9 and 12 are shown. They take channels in ascending order, three to a map: 2,
    // 5 and 9 are red, green and blue of the first map, and 12 is red of the second.
    for (int32_t c = 0; c < 25; ++c)
    {
        Cell(c).shownSurface = 2;
    }
    Cell(1).shownSurface = 5;
    Cell(2).shownSurface = 9;
    Cell(3).shownSurface = 12;
    ASSERT_TRUE(ground.RebuildTileSurfaces(0));
    const auto& blends = ground.GetBlendMaps(0);
    ASSERT_EQ(blends.size(), 2u);
    EXPECT_EQ(Texel(blends[0], 0, 0), (std::array<int, 4>{255, 0, 0, 0}));
    EXPECT_EQ(Texel(blends[0], 1, 0), (std::array<int, 4>{0, 255, 0, 0}));
    EXPECT_EQ(Texel(blends[0], 2, 0), (std::array<int, 4>{0, 0, 255, 0}));
    EXPECT_EQ(Texel(blends[0], 3, 0), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(Texel(blends[1], 3, 0), (std::array<int, 4>{255, 0, 0, 0}));
    // The tile has five vertices a side, so texel 5 is past its edge and stays zero.
    EXPECT_EQ(Texel(blends[1], 5, 0), (std::array<int, 4>{0, 0, 0, 0}));
    // Surfaces the manager has no glossiness for count 10, scaled to 0.1.
    ASSERT_EQ(ground.GetGlossMaps(0).size(), 2u);
    // Red of the second map belongs to surface 12: 0.1 * 255 = 25.5, cut to 25. Green and blue
    // have no surface and stay 0.
    EXPECT_EQ(Texel(ground.GetGlossMaps(0)[1], 0, 0), (std::array<int, 4>{25, 0, 0, 0}));
    EXPECT_EQ(ground.GetTileSets(0), 2);

    // Only surfaces 2 and 5 are left, so the rebuild has to drop the second blend and gloss maps
    // rather than keep them.
    Cell(2).shownSurface = 2;
    Cell(3).shownSurface = 2;
    ASSERT_TRUE(ground.RebuildTileSurfaces(0));
    EXPECT_EQ(ground.GetBlendMaps(0).size(), 1u);
    EXPECT_EQ(ground.GetGlossMaps(0).size(), 1u);
    surfaces.Shutdown();
}

TEST_F(GroundTileDataTest, FinerMeshBlendsSurfacesBetweenCells)
{
    GroundViewer& ground = MakeViewer(1, 5, 2);
    for (int32_t c = 0; c < 25; ++c)
    {
        Cell(c).shownSurface = 1;
    }
    Cell(1).shownSurface = 3;
    ASSERT_TRUE(ground.RebuildTileSurfaces(0));
    const auto& blends = ground.GetBlendMaps(0);
    ASSERT_EQ(blends.size(), 1u);
    // Mesh vertex 1 lies halfway between grid points 0 and 1.
    EXPECT_EQ(Texel(blends[0], 1, 0), (std::array<int, 4>{127, 127, 0, 0}));
    EXPECT_EQ(Texel(blends[0], 2, 0), (std::array<int, 4>{0, 255, 0, 0}));
    // Texel (2, 1) lies halfway between grid point 1 and the one in the next row, so the blend
    // works across rows too.
    EXPECT_EQ(Texel(blends[0], 2, 1), (std::array<int, 4>{127, 127, 0, 0}));
}
