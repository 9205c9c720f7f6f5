/*
 * Checks how the surface manager reads its surface list, loads and releases the textures, and
 * falls back when something is not there. The fixture supplies the records and a small "ground"
 * cast, and Initialize ties the two together. Shutdown must give back exactly what Initialize
 * loaded, which the tests observe through the cast's registry. The last test follows the surfaces
 * into a terrain.
 */
#include "GroundFixture.h"
#include "ai/terrain/GroundGrid.h"
#include "graphicobjects/data/GraphicData.h"
#include "support/CapturedLog.h"

namespace {
using GroundSurfaceManagerTest = GroundFixture;
} // namespace

// Only two names are read, although the cast also holds a "sand" texture: the records decide the
// list, not the files.
TEST_F(GroundSurfaceManagerTest, SettingsEndAtTheFirstGapAndNamesAreLowerCased)
{
    ASSERT_TRUE(surfaces.Initialize(u"ground"));
    ASSERT_EQ(surfaces.surfaceNames, (std::vector<WString>{u"rock_a", u"grass"}));
    EXPECT_EQ(surfaces.surfaceGlossiness, (std::vector<float>{10.0f, 0.0f}));
    EXPECT_EQ(surfaces.FindSurfaceIndex(u"grass"), 1u);
    // Lookups are exact: the stored name is lower case.
    EXPECT_EQ(surfaces.FindSurfaceIndex(u"Rock_A"), 0u);
    // An unlisted name gives 0, the same answer as the first surface, so the result alone cannot
    // tell a caller whether the name exists.
    EXPECT_EQ(surfaces.FindSurfaceIndex(u"sand"), 0u);
    EXPECT_EQ(surfaces.defaultSurface, 0);
    EXPECT_EQ(surfaces.singleRockSurface, 1);
    EXPECT_EQ(surfaces.snowSurface, 1);
    EXPECT_EQ(surfaces.GetSurfaceName(2), WString());
    // The "_n" texture was loaded along with its surface, though it is not a surface in the list.
    EXPECT_TRUE(m_kCast.Registry().IsResourceLoaded(u"ground", u"grass_n", false));
    // Layers 1 to 3 run from white to their record colours.
    EXPECT_EQ(surfaces.GetLayerColors(2).min, NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(surfaces.GetLayerColors(2).max, NiColorA(0.0f, 1.0f, 0.0f, 1.0f));
    surfaces.Shutdown();
    EXPECT_TRUE(surfaces.surfaceNames.empty());
    EXPECT_FALSE(m_kCast.Registry().IsResourceLoaded(u"ground", u"grass", false));
}

TEST_F(GroundSurfaceManagerTest, ShutdownKeepsTexturesOthersLoaded)
{
    GraphicData& data = m_kCast.Registry();
    // Loaded before the manager starts, so this texture is not the manager's to release. The other
    // two were loaded by Initialize and must be gone after Shutdown.
    ASSERT_TRUE(data.LoadResource(u"ground", u"grass", false));
    ASSERT_TRUE(surfaces.Initialize(u"ground"));
    surfaces.Shutdown();
    EXPECT_TRUE(data.IsResourceLoaded(u"ground", u"grass", false));
    EXPECT_FALSE(data.IsResourceLoaded(u"ground", u"rock_a", false));
    EXPECT_FALSE(data.IsResourceLoaded(u"ground", u"grass_n", false));
    // Balances the test's own load.
    data.ReleaseResource(u"ground", u"grass", false);
}

TEST_F(GroundSurfaceManagerTest, UnknownLayerGetsBlackToWhiteAndKeepsIt)
{
    GroundSurfaceManager::LayerColorPair& pair = surfaces.GetLayerColors(255);
    EXPECT_EQ(pair.min, NiColorA(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(pair.max, NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
    // The call returns a reference to a stored pair, so a change through it is seen by the next
    // call for the same layer.
    pair.max.r = 0.5f;
    EXPECT_EQ(surfaces.GetLayerColors(255).max.r, 0.5f);
}

TEST_F(GroundSurfaceManagerTest, TexturesAndNormalMapsFallBackInOrder)
{
    ASSERT_TRUE(surfaces.Initialize(u"ground"));
    NiTexture* grassNormal = m_kCast.Registry().LookupEntry(u"ground", u"grass_n")->GetTexture();
    ASSERT_NE(grassNormal, nullptr);
    EXPECT_EQ(surfaces.GetSurfaceTexture(1),
              m_kCast.Registry().LookupEntry(u"ground", u"grass")->GetTexture());
    // Index 2 is past the two surfaces of the list.
    EXPECT_EQ(surfaces.GetSurfaceTexture(2), nullptr);
    EXPECT_EQ(surfaces.GetSurfaceNormalTexture(1), grassNormal);
    // rock_a has no normal map of its own: the normal surface's texture serves.
    EXPECT_EQ(surfaces.GetSurfaceNormalTexture(0),
              m_kCast.Registry().LookupEntry(u"ground", u"grass")->GetTexture());
    // The normal surface without a "_n" entry of its own gets the flat normal map.
    surfaces.normalSurface = 0;
    EXPECT_EQ(surfaces.GetSurfaceNormalTexture(0), m_kCast.Registry().GetDefaultTexture(4).Get());
    // With the normal surface switched off the answer is null even for grass, which has a normal
    // map of its own.
    surfaces.useNormalSurface = false;
    EXPECT_EQ(surfaces.GetSurfaceNormalTexture(1), nullptr);
    surfaces.Shutdown();
}

TEST_F(GroundSurfaceManagerTest, MissingTextureStopsInitialisation)
{
    CapturedLog log;
    EXPECT_FALSE(surfaces.Initialize(u"nowhere"));
    // Exactly one error is expected: loading stops at the first surface and never reports the
    // second.
    EXPECT_EQ(log.errors, std::vector<std::string>{"Could not read nowhere/rock_a"});
}

TEST_F(GroundSurfaceManagerTest, TerrainPaintsWithTheManagersSurfaces)
{
    // The surfaces come first, because new ground is painted with the manager's default surface as
    // the terrain is built.
    ASSERT_TRUE(surfaces.Initialize(u"ground"));
    std::unique_ptr<TerrainImpl> terrain = MakeTerrain(1, 5);
    GroundGrid& ground = terrain->GetGroundGrid();
    // New ground takes the default surface, steep ground the single rock surface.
    EXPECT_EQ(ground.Surfaces().GetCell(12).shownSurface, surfaces.defaultSurface);
    // Cell 12 is the centre of the 5 x 5 grid (2 + 2 * 5). The height is written directly, so the
    // surfaces follow only after the notification; its neighbour 13 then lies on a slope and turns
    // to rock.
    ground.Heights().GetCell(12) = 1.0f;
    ground.NotifyCellsChanged(GroundGrid::kHeightsChanged, {11, 12, 13});
    EXPECT_EQ(ground.Surfaces().GetCell(13).shownSurface, surfaces.singleRockSurface);
    surfaces.Shutdown();
}
