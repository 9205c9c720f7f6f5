/*
 * Tests the scenery that a world takes in and hands out again, and the water height it passes on.
 * Textures and water values go through SetScenery and are compared with what GetScenery returns,
 * while the height tests watch a fake mirror, the terrain, the water settings and the ground
 * viewer's dirty tiles. Refused input must leave all of that as it was and show up in the debug
 * log. Much of this state lives in singletons, so the fixture and the height tests destroy them at
 * the end.
 */
#include "environment/EnvironmentScenery.h"

#include "ai/terrain/TerrainImpl.h"
#include "environment/ground/CExteriorAreaImpl.h"
#include "environment/ground/GroundViewer.h"
#include "environment/terrain/AppTerrain.h"
#include "environment/water/WaterSettings.h"
#include "park/ParkServices.h"
#include "support/CapturedLog.h"
#include "support/FakeMirrorWater.h"
#include "support/InstalledGraphicSystem.h"
#include "support/InstalledService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <string>

namespace {

class EnvironmentSceneryTest : public ::testing::Test
{
protected:
    // The destructor body runs before the members are destroyed, so these singletons go while the
    // terrain service is still installed.
    ~EnvironmentSceneryTest() override
    {
        Singleton<CExteriorAreaImpl>::Destroy();
        Singleton<WaterSettings>::Destroy();
    }
    static LocationScenery Sample()
    {
        LocationScenery scenery;
        // A folder inside a name, as in the second entry, is allowed; only names that lead out of
        // the data folders are refused.
        scenery.exteriorAreas = {u"sand", u"ground\\dry", u"hills", u"environment"};
        scenery.waterColour = {0.1f, 0.2f, 0.3f, 0.9f};
        // Deliberately shorter than ValueCount, to show that the remaining values are left alone.
        scenery.waterValues = {0.5f, 128.0f};
        scenery.waterMovement = {{{0.01f, 0.02f}, {0.03f, 0.04f}}};
        scenery.waterFlags = {false, true};
        return scenery;
    }

    InstalledService<AppTerrain, &ParkServices::appTerrain> terrain;
    EnvironmentScenery world;
    CapturedLog log;
};

TEST_F(EnvironmentSceneryTest, AReceivedSceneryIsWhatTheWorldThenSends)
{
    // Gloss lies beyond the two values of the sample, so this 7 has to survive SetScenery.
    WATERSETTINGS().current[WaterSettings::Gloss] = 7.0f;
    world.SetScenery(Sample());
    const LocationScenery sent = world.GetScenery();
    EXPECT_EQ(sent.exteriorAreas, Sample().exteriorAreas);
    EXPECT_EQ(sent.waterColour, Sample().waterColour);
    ASSERT_EQ(sent.waterValues.size(), size_t(WaterSettings::ValueCount));
    EXPECT_EQ(sent.waterValues[WaterSettings::Alpha], 0.5f);
    EXPECT_EQ(sent.waterValues[WaterSettings::Power], 128.0f);
    EXPECT_EQ(sent.waterValues[WaterSettings::Gloss], 7.0f) << "a short list sets the first ones";
    EXPECT_EQ(sent.waterMovement, Sample().waterMovement);
    EXPECT_EQ(sent.waterFlags, Sample().waterFlags);
    WATERSETTINGS().ResetCurrent();
    // The flags are read from the water settings at the time of the call, so the reset shows
    // without another SetScenery.
    EXPECT_EQ(world.GetScenery().waterFlags, (std::array<bool, 2>{})) << "a new world clears them";
}

TEST_F(EnvironmentSceneryTest, TexturesOutsideTheDataFoldersAndInvalidWaterAreRefused)
{
    world.SetScenery(Sample());
    struct Case
    {
        const char* what;
        void (*spoil)(LocationScenery&);
    };
    const Case cases[] = {
        {"climbing folder", [](LocationScenery& s) { s.exteriorAreas[1] = u"..\\..\\etc"; }},
        {"absolute name", [](LocationScenery& s) { s.exteriorAreas[2] = u"/etc/passwd"; }},
    };
    for (const Case& c : cases)
    {
        LocationScenery spoiled = Sample();
        // The first name is valid and differs from the sample. If names were applied one by one
        // until a bad one turned up, "rock" would remain; the list must be taken whole or not at
        // all.
        spoiled.exteriorAreas[0] = u"rock";
        c.spoil(spoiled);
        world.SetScenery(spoiled);
        EXPECT_EQ(world.GetScenery().exteriorAreas, Sample().exteriorAreas) << c.what;
    }

    LocationScenery badWater = Sample();
    badWater.waterColour = {0.5f, 0.5f, 0.5f, 1.0f};
    // One infinite movement component is enough to refuse the water, including its valid new
    // colour.
    badWater.waterMovement[1][0] = std::numeric_limits<float>::infinity();
    world.SetScenery(badWater);
    EXPECT_EQ(world.GetScenery().waterColour, Sample().waterColour);
    // Two texture cases and one water case make three refusals; the valid sample at the start adds
    // none.
    EXPECT_EQ(std::count_if(log.debugs.begin(), log.debugs.end(),
                            [](const std::string& entry) {
                                return entry.find("refused") != std::string::npos;
                            }),
              3);
}

TEST_F(EnvironmentSceneryTest, AWaterHeightMovesTheMirrorAndRedrawsTheGround)
{
    // Declared before the graphic system, whose slots hold its address, so it is destroyed after
    // it.
    FakeMirrorWater mirror;
    InstalledGraphicSystem graphics;
    GraphicServiceSlots slots;
    slots.mirror = &mirror;
    graphics.SetServiceSlots(slots);
    for (const float bad :
         {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()})
    {
        world.SetWaterHeight(bad);
    }
    EXPECT_EQ(mirror.level, 0.0f);
    EXPECT_TRUE(GROUNDVIEWER().GetDirtySurfaceTiles().empty());
    // One debug entry for each of the two refused heights.
    EXPECT_EQ(log.debugs.size(), 2u);

    world.SetWaterHeight(12.5f);
    EXPECT_EQ(mirror.level, 12.5f);
    EXPECT_EQ(GROUNDVIEWER().GetDirtySurfaceTiles(), std::set<int32_t>{0});
    EXPECT_EQ(GROUNDVIEWER().GetDirtyVertexTiles(), std::set<int32_t>{0});
    // The fixture does not destroy the viewer. Its dirty tiles would otherwise carry over into the
    // next test, which expects none after its refused heights.
    Singleton<GroundViewer>::Destroy();
}

TEST_F(EnvironmentSceneryTest, AChangedWaterHeightIsStoredSetOnTheTerrainAndShown)
{
    FakeMirrorWater mirror;
    InstalledGraphicSystem graphics;
    GraphicServiceSlots slots;
    slots.mirror = &mirror;
    graphics.SetServiceSlots(slots);
    // Settings and terrain both start at 3, written directly and not through the world, so the
    // mirror stays at 0 until a height is accepted.
    WATERSETTINGS().current[WaterSettings::WaterHeight] = 3.0f;
    TERRAIN().SetWaterLevel(3.0f);

    for (const float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
    {
        world.ChangeWaterHeight(bad);
    }
    EXPECT_EQ(WATERSETTINGS().current[WaterSettings::WaterHeight], 3.0f);
    EXPECT_EQ(TERRAIN().GetWaterLevel(), 3.0f);
    EXPECT_EQ(mirror.level, 0.0f);
    EXPECT_TRUE(GROUNDVIEWER().GetDirtySurfaceTiles().empty());
    EXPECT_EQ(log.debugs.size(), 2u);

    // A negative height is valid; the refusal above is for values that are not finite.
    world.ChangeWaterHeight(-4.5f);
    EXPECT_EQ(WATERSETTINGS().current[WaterSettings::WaterHeight], -4.5f);
    EXPECT_EQ(TERRAIN().GetWaterLevel(), -4.5f);
    EXPECT_EQ(mirror.level, -4.5f);
    EXPECT_EQ(GROUNDVIEWER().GetDirtySurfaceTiles(), std::set<int32_t>{0});
    // Viewer and terrain are global and now hold the dirty tile and the level -4.5, so both are
    // dropped before another test can see them.
    Singleton<GroundViewer>::Destroy();
    Singleton<TerrainImpl>::Destroy();
}

} // namespace
