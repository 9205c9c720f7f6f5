/*
 * Builds a terrain of a chosen size, lays a radar map over it and checks the texture sizes, the
 * timers, the settings and the painted pixels. UpdateTexture paints the map a band of rows at a
 * time and tells its listeners when the last band is done, while UpdateFovTexture draws the
 * separate overlay with the marked object. Terrain, cell partition system, object manager and
 * event system are singletons shared by the tests, so whatever a test changes there has to be
 * undone before the next one.
 */
#include "environment/RadarMap.h"
#include "GroundFixture.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "engine/renderer/FakeDX9Renderer.h"
#include "objects/GameObjectManager.h"
#include "objects/variables/HashKeyCache.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The radar map over the terrain singleton, with a renderer for its textures.
class RadarMapTest : public GroundFixture
{
protected:
    // The radar was built over the terrain, so it goes first, before the singletons it works with.
    // The objects leave the manager before the cell partition system that also lists them is
    // destroyed.
    ~RadarMapTest() override
    {
        radar.reset();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        Singleton<CCellPartitionSystemImpl>::Destroy();
        Singleton<TerrainImpl>::Destroy();
        renderer = nullptr;
        NiRenderer::ResetCurrentRenderer();
    }

    // n = tiles x (cellsPerTile - 1) + 1 vertices a side, cells of 100 units.
    RadarMap& MakeRadar(int32_t tiles, int32_t cellsPerTile)
    {
        // A test may call this several times. The old radar has to go before its terrain is
        // destroyed, and a reference returned by an earlier call is no longer valid afterwards.
        radar.reset();
        Singleton<TerrainImpl>::Destroy();
        TerrainImpl& world = TERRAIN();
        world.SetGroundServices(&surfaces, nullptr);
        world.SetWaterUnavailable(false);
        EXPECT_TRUE(world.Initialize(tiles, cellsPerTile, 100.0f, 1));
        Singleton<CCellPartitionSystemImpl>::Destroy();
        CELLPARTITIONSYSTEM().Initialize({});
        radar = std::make_unique<RadarMap>(world);
        EXPECT_TRUE(radar->Initialize());
        radar->SetShown(true);
        return *radar;
    }
    // The colour bytes and alpha of a map texel.
    std::array<uint8_t, 4> Texel(int32_t column, int32_t row) const
    {
        const DynamicTexture& map = radar->GetMapTexture();
        // Pixels lie row after row with four bytes each: in a map 8 texels wide, column 1 of row 3
        // starts at byte (3 x 8 + 1) x 4 = 100.
        const size_t at = (size_t(row) * map.GetWidth() + size_t(column)) * 4;
        return {map.GetPixels()[at], map.GetPixels()[at + 1], map.GetPixels()[at + 2],
                map.GetPixels()[at + 3]};
    }
    // An object's type is just a bool variable with the type's name, the same names that the
    // radar's type list holds. The object has to be registered with both the manager and the cell
    // partition system, and the id must be unique within a test.
    static GameObjectPtr PlaceObject(uint32_t id, const char* type, float x, float y)
    {
        GameObjectPtr object = new GameObject(u"thing", u"objects");
        object->id = id;
        object->AddVariable<bool>(type, true);
        object->AddVariable<NiPoint3>("translation", NiPoint3(x, y, 0.0f));
        object->AddVariable<NiPoint3>("rotation", NiPoint3());
        object->AddVariable<GameInt>("cell", -1);
        EXPECT_TRUE(GAMEOBJECTMANAGER().AddObject(object));
        EXPECT_TRUE(CELLPARTITIONSYSTEM().AddObject(object));
        return object;
    }

    // Constructed with the fixture, so it exists before MakeRadar has the radar create its
    // textures.
    NiRefPtr<FakeDX9Renderer> renderer = new FakeDX9Renderer;
    std::unique_ptr<RadarMap> radar;
    EventData tick{};
};

} // namespace

TEST_F(RadarMapTest, TexturesAndBandsFollowTheTerrainSize)
{
    struct Case
    {
        int32_t tiles;
        int32_t cellsPerTile;
        int32_t vertices;
        int32_t side;
        int32_t rows;
    };
    // Vertices follow from the tiles, 8 x 16 + 1 = 129, and the side is the next power of two that
    // holds them: 129 gives 256, 5 gives 8 and 3 gives 4. The overlay keeps its 128 texels
    // whatever the terrain size.
    for (const Case& c : {Case{8, 17, 129, 256, 12}, Case{1, 5, 5, 8, 1}, Case{1, 3, 3, 4, 1}})
    {
        RadarMap& map = MakeRadar(c.tiles, c.cellsPerTile);
        EXPECT_EQ(map.GetVertices(), c.vertices);
        EXPECT_EQ(map.GetSide(), c.side);
        EXPECT_EQ(map.GetRowsPerCall(), c.rows) << c.vertices;
        EXPECT_EQ(map.GetMapTexture().GetWidth(), uint32_t(c.side));
        EXPECT_EQ(map.GetOverlayTexture().GetWidth(), 128u);
        EXPECT_FLOAT_EQ(map.GetScale(), float(c.vertices) / float(c.side));
    }
    // 129 / 256. This call also leaves a new 129-vertex map in the fixture, with its band at row
    // 0, for the count below.
    EXPECT_FLOAT_EQ(MakeRadar(8, 17).GetScale(), 0.50390625f);

    // A whole map takes eleven calls of twelve rows, then starts again.
    int completed = 0;
    radar->AddMapListener([&completed](DynamicTexture&) { ++completed; });
    for (int call = 0; call < 10; ++call)
    {
        EXPECT_FALSE(radar->UpdateTexture(tick));
    }
    // Ten calls of twelve rows end at row 120. The eleventh has only the rows up to 128 left,
    // reports the finished map and sets the band back to 0.
    EXPECT_EQ(radar->GetBandRow(), 120);
    EXPECT_EQ(completed, 0);
    radar->UpdateTexture(tick);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(radar->GetBandRow(), 0);
}

TEST_F(RadarMapTest, BeforeATerrainExistsTheMapIsTinyAndStill)
{
    Singleton<TerrainImpl>::Destroy();
    // Destroying the singleton and asking for it again gives a terrain that was never initialised
    // and so has no size. The map must still start, with a side of 2 and a scale of zero.
    radar = std::make_unique<RadarMap>(TERRAIN());
    ASSERT_TRUE(radar->Initialize()) << "start-up goes on";
    EXPECT_EQ(radar->GetSide(), 2);
    EXPECT_EQ(radar->GetTexelsPerUnit(), 0.0f);
    radar->SetShown(true);
    int completed = 0;
    radar->AddMapListener([&completed](DynamicTexture&) { ++completed; });
    GameObjectPtr marked = new GameObject(u"thing", u"objects");
    marked->id = 4;
    // The cell is written straight into the object, without the cell partition system, so the
    // overlay update meets a marked object with a cell number on a terrain that has no cells.
    marked->AddVariable<GameInt>("cell", 3);
    ASSERT_TRUE(GAMEOBJECTMANAGER().AddObject(marked));
    radar->SetMarkedObject(4);
    // A band that is painted normally returns false as well, so the listener count below is what
    // shows that no map was finished.
    EXPECT_FALSE(radar->UpdateTexture(tick));
    EXPECT_FALSE(radar->UpdateFovTexture(tick));
    EXPECT_EQ(completed, 0);
}

TEST_F(RadarMapTest, TimersFireEveryFifthOfASecondAndAtLeastEveryTick)
{
    RadarMap& map = MakeRadar(1, 5);
    EXPECT_TRUE(map.AreTimersRegistered());
    EventSystem& events = EVENTSYSTEM();
    // The interval belongs to the shared event system, so it is kept here and put back before the
    // radar shuts down. The local hides the fixture's event of the same name.
    const float tick = events.GetTimerInterval();
    // The tick count is 0.2 seconds divided by the interval: 0.02 gives 10, and 0.5 would give
    // less than one tick and is raised to 1. An interval of zero also gives 1, and a tiny one is
    // capped at 65535.
    for (const auto& [seconds, ticks] :
         {std::pair{0.02f, 10}, {0.5f, 1}, {0.0f, 1}, {1.0e-9f, 65535}})
    {
        events.SetTimerInterval(seconds);
        EXPECT_EQ(map.GetTimerInterval(), ticks) << seconds;
    }
    events.SetTimerInterval(tick);
    // Shutdown takes away timers, textures and size but leaves the object itself alive, so its
    // getters can still be asked.
    map.Shutdown();
    EXPECT_FALSE(map.AreTimersRegistered());
    EXPECT_FALSE(map.AreTexturesCreated());
    EXPECT_EQ(map.GetSide(), 0);
}

TEST_F(RadarMapTest, SettingsListTypesWithColoursAndNumberSurfacesFromOne)
{
    RadarMap& map = MakeRadar(1, 5);
    // The order counts: where several objects share a cell, the type listed first decides the
    // colour.
    EXPECT_EQ(map.GetTypes(), (std::vector<HashKey>{HashKeyCache::LookupOrAdd("tree"),
                                                    HashKeyCache::LookupOrAdd("building")}));
    // The highlight colour is kept in the range 0 to 255, the other colours in 0 to 1. Loading
    // again must start from the record, since scaling the stored value a second time would turn
    // 127.5 into 32512.5.
    EXPECT_EQ(map.GetHighlightColor(), NiColor(0.0f, 127.5f, 255.0f));
    ASSERT_TRUE(map.LoadSettings());
    EXPECT_EQ(map.GetHighlightColor(), NiColor(0.0f, 127.5f, 255.0f)) << "scaled once";
    EXPECT_EQ(map.GetWaterColor(), NiColor(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(map.GetSurfaceColor(0), NiColor(1.0f, 1.0f, 0.0f)) << "\"surfacecolor01\"";
    EXPECT_EQ(map.GetSurfaceColor(30), NiColor(0.0f, 1.0f, 1.0f)) << "\"surfacecolor31\"";
    EXPECT_EQ(map.GetSurfaceColor(29), NiColor(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(map.GetSurfaceColor(8), NiColor(0.65f, 0.65f, 0.65f));
    EXPECT_EQ(map.GetSurfaceColor(21), NiColor(102 / 255.0f, 134 / 255.0f, 37 / 255.0f));
}

TEST_F(RadarMapTest, CellsShowTheFirstListedObjectTypeWaterOrLitGround)
{
    RadarMap& map = MakeRadar(1, 5);
    TerrainImpl& world = TERRAIN();
    // Cell (1, 1) holds a building and a tree: the tree is listed first.
    PlaceObject(1, "building", 100.0f, 100.0f);
    // The building is added before the tree, so a green texel shows that the order of the type
    // list decides and not the order of adding.
    PlaceObject(2, "tree", 100.0f, 100.0f);
    // Cell (3, 0) is snowed surface 5; cell (0, 2) lies under water.
    SurfaceData& snowed = world.GetGroundGrid().Surfaces().GetCell(3);
    snowed.baseSurface = 5;
    snowed.surfaceValue = 1.0f;
    // Cells are numbered row by row, five to a row: 3 is column 3 of row 0 and 10 is column 0 of
    // row 2. Its height of -0.1 lies just below the water level of 0 set next.
    world.GetGroundGrid().Heights().GetCell(10) = -0.1f;
    world.SetWaterLevel(0.0f);
    world.SetWaterOn(true);
    // A map of 5 vertices paints one row per call, so five calls cover the terrain once.
    for (int call = 0; call < 5; ++call)
    {
        map.UpdateTexture(tick);
    }
    // Rows are flipped: terrain row r is texture row 4 - r. An object paints
    // its texel and the three beside and below it; the next column's ground
    // then paints over the one beside it.
    const std::array<uint8_t, 4> green{0, 255, 0, 255};
    // Cell (1, 1) is texel (1, 3). Terrain row 0, which is texture row 4, was painted earlier, so
    // the object's texels there stay on top. Texel (2, 3) belongs to the next cell of the same row
    // and is painted after the object.
    for (const auto& [column, row] : {std::pair{1, 3}, {1, 4}, {2, 4}})
    {
        EXPECT_EQ(Texel(column, row), green) << column << ", " << row;
    }
    EXPECT_NE(Texel(2, 3), green);
    EXPECT_EQ(Texel(0, 2), (std::array<uint8_t, 4>{0, 0, 255, 255})) << "water";
    // No sun: half brightness, and snow 1 adds a quarter.
    const auto lit = [](int byte) { return uint8_t((0.5f * (byte / 255.0f) + 0.25f) * 255.0f); };
    // Worked out for the first channel: 0.5 x 125 + 0.25 x 255 = 126.25, cut to 126. The other two
    // become 118 and 103.
    EXPECT_EQ(Texel(3, 4), (std::array<uint8_t, 4>{lit(125), lit(109), lit(79), 255}));
    EXPECT_EQ(Texel(7, 7)[3], 0) << "texels past the terrain stay empty";
}

TEST_F(RadarMapTest, OverlayMarksTrackedObjectsAndNeedsARenderer)
{
    RadarMap& map = MakeRadar(1, 5);
    PlaceObject(3, "tree", 200.0f, 200.0f);
    map.SetMarkedObject(3);
    int overlays = 0;
    map.AddOverlayListener([&overlays](DynamicTexture&) { ++overlays; });
    EXPECT_FALSE(map.UpdateFovTexture(tick));
    EXPECT_EQ(overlays, 1);
    // The middle of the terrain is texel (64, 64); the marks are squares of
    // half-size 1, 2 and 5 around it.
    const DynamicTexture& overlay = map.GetOverlayTexture();
    const auto red = [&overlay](int x, int y) {
        const size_t at = (size_t(y) * 128 + size_t(x)) * 4;
        return overlay.GetPixels()[at] == 255 && overlay.GetPixels()[at + 3] == 255;
    };
    // Around 64 the squares run from 63 to 65, from 62 to 66 and from 59 to 69, and each point
    // lies on one of these outlines. The squares are not filled, so the centre and x = 67, between
    // the second and third, stay free.
    for (const auto& [x, y] : {std::pair{63, 63}, {66, 64}, {59, 69}, {69, 59}})
    {
        EXPECT_TRUE(red(x, y)) << x << ", " << y;
    }
    EXPECT_FALSE(red(64, 64));
    EXPECT_FALSE(red(67, 64));

    // Without a current renderer the update still returns false as before, but the listener is not
    // called and the count stays at 1.
    NiRenderer::ResetCurrentRenderer();
    EXPECT_FALSE(map.UpdateFovTexture(tick));
    EXPECT_EQ(overlays, 1);
}
