/*
 * Checks the game terrain's cell handling on small flat terrains: the records kept for each
 * surface, the objects that stand for cells, the border surface, the grounding of park objects,
 * the water level and the refusal of bad sizes. Surface 4, "soil", has a ground record and surface
 * 0 has none, so tests set cells to 0 to see their objects vanish. Calls into other services are
 * read back from the log of the fakes.
 */
#include "AppTerrainFixture.h"

#include "app/options/SpecialFlags.h"
#include "core/ApplicationFlags.h"

using AppTerrainCells = AppTerrainFixture;

TEST_F(AppTerrainCells, SurfaceRecordsComeFromTheGroundRecordsOrKeepTheirDefaults)
{
    MakeTerrain(1, 5);
    const auto& records = terrain->GetSurfaceRecords();
    ASSERT_EQ(records.size(), 25u);
    const AppTerrain::SurfaceRecord& soil = records[kSoil];
    ASSERT_TRUE(soil.dataObject);
    EXPECT_FLOAT_EQ(soil.hardness, 0.8f);
    EXPECT_FLOAT_EQ(soil.leakage, 0.5f);
    EXPECT_TRUE(soil.soluble);
    EXPECT_FLOAT_EQ(soil.defaultIrrigation, 0.25f);
    // No record of that name: the defaults, and no cell object.
    const AppTerrain::SurfaceRecord& plain = records[0];
    EXPECT_FALSE(plain.dataObject);
    EXPECT_FLOAT_EQ(plain.hardness, 0.5f);
    EXPECT_FLOAT_EQ(plain.leakage, 0.5f);
    EXPECT_FALSE(plain.soluble);
    // A new terrain's cells start with their surface's default irrigation.
    EXPECT_FLOAT_EQ(Cell(7).surfaceProperty, 0.25f);
}

TEST_F(AppTerrainCells, CellObjectsAreRefreshedFromTheirCellAndAbsentOutsideTheTerrain)
{
    MakeTerrain(1, 5);
    const int32_t cells = 25;
    EXPECT_FALSE(terrain->GetCellObject(-1));
    EXPECT_FALSE(terrain->GetCellObject(cells));
    // Writing the surface does not swap the cell's object; the refresh after it does, and surface
    // 0 has none to give.
    Cell(0).baseSurface = 0;
    terrain->RefreshCellObjects({0});
    EXPECT_FALSE(terrain->GetCellObject(0));

    Cell(13).surfaceProperty = 0.75f;
    Cell(13).value4 = 0.5f;
    // No refresh is requested after the two writes, so GetCellObject itself has to copy the cell's
    // current values into the object.
    const GameObjectPtr object = terrain->GetCellObject(13);
    ASSERT_TRUE(object);
    EXPECT_FLOAT_EQ(object->GetVariable<float>(IRRIGATION), 0.75f);
    EXPECT_FLOAT_EQ(object->GetVariable<float>(DECAY), 0.5f);
}

TEST_F(AppTerrainCells, BorderSurfaceCoversTheTwoOuterRowsAndColumns)
{
    MakeTerrain(1, 32);
    terrain->SetBorderSurface(0);
    int32_t border = 0;
    // The terrain starts as all soil, so each cell with surface 0 was set by the border call; the
    // comparison adds 1 or 0.
    ForEachCell([&border](int32_t, SurfaceData& data) { border += data.baseSurface == 0; });
    EXPECT_EQ(border, 32 * 32 - 28 * 28);
    // The border's cells now hold the border surface's object (none here).
    EXPECT_FALSE(terrain->GetCellObject(33));
    // Cell 33 is column 1, row 1, in the second ring of the border; column 2, row 2 is the first
    // cell inside it.
    EXPECT_TRUE(terrain->GetCellObject(2 + 2 * 32));
}

TEST_F(AppTerrainCells, HeightChangeGroundsABenchButNotAFence)
{
    MakeTerrain(1, 5, kSoil, 10.0f);
    services.actors.groundHeight = 3.0f;
    GameObjectPtr bench = Place(1, u"bench", 20.0f, 20.0f);
    AddVariable<float>(*bench, "entranceheight", 0.5f);
    GameObjectPtr fence = Place(2, u"fence", 20.0f, 20.0f);
    AddVariable<bool>(*fence, "fence", true);
    // A height other than the ground's 3 makes any move of the fence visible.
    fence->GetVariable<NiPoint3>(TRANSLATION).z = 7.0f;
    File(bench);
    File(fence);
    const int32_t cell = bench->GetVariable<GameInt>(CELL);
    // Both objects must share the cell, or the single notification below would not reach the fence
    // and prove nothing.
    ASSERT_EQ(cell, fence->GetVariable<GameInt>(CELL));

    terrain->NotifyCellsChanged(AppTerrain::kHeightsChanged, {cell});
    // The bench stands at ground 3 plus its entrance height 0.5, and its bound centre lies its
    // dimension's 2 units above that, at 5.5.
    EXPECT_FLOAT_EQ(bench->GetVariable<NiPoint3>(TRANSLATION).z, 3.5f);
    EXPECT_FLOAT_EQ(bench->boundCenter.z, 5.5f);
    EXPECT_FLOAT_EQ(fence->GetVariable<NiPoint3>(TRANSLATION).z, 7.0f);
    EXPECT_EQ(services.log.Starting("ActorActions::AlignObjectToGround"),
              std::vector<std::string>{"ActorActions::AlignObjectToGround 1"});
}

TEST_F(AppTerrainCells, RefreshCellsGroundsOnlyTheObjectsOfTheEditedCellsInsideTheTerrain)
{
    MakeTerrain(1, 5, kSoil, 10.0f);
    services.actors.groundHeight = 3.0f;
    GameObjectPtr edited = Place(1, u"bench", 20.0f, 20.0f);
    GameObjectPtr other = Place(2, u"bench", 35.0f, 35.0f);
    File(edited);
    File(other);
    const int32_t cell = edited->GetVariable<GameInt>(CELL);
    ASSERT_NE(cell, other->GetVariable<GameInt>(CELL));

    // The cells -1 and 1048576 lie outside the 25 cells and have to be skipped without spoiling
    // the valid one between them.
    terrain->RefreshCells({-1, cell, 1 << 20});
    EXPECT_EQ(services.log.Starting("ActorActions::AlignObjectToGround"),
              std::vector<std::string>{"ActorActions::AlignObjectToGround 1"});
}

TEST_F(AppTerrainCells, WaterLevelIsSentToClientsOnlyByTheServer)
{
    MakeTerrain(1, 5);
    // The level changes locally, but without the server flag nothing is sent, although sending is
    // asked for.
    terrain->SetWaterLevel(4.0f, true);
    EXPECT_FLOAT_EQ(TERRAIN().GetWaterLevel(), 4.0f);
    EXPECT_TRUE(services.log.Starting("LocationServiceLocationManager::SendLocationWater").empty());

    ApplicationFlags server;
    server.m_specialFlags = kFlagServer;
    ApplicationFlags::s_application = &server;
    terrain->SetWaterLevel(6.0f, false);
    terrain->SetWaterLevel(5.0f, true);
    // The pointer refers to a local object, so it is cleared before that goes out of scope and
    // before later tests could run as a server.
    ApplicationFlags::s_application = nullptr;
    // Of the two calls only the one that asks for sending is logged, so the level 6 never leaves
    // the server.
    EXPECT_EQ(services.log.Starting("LocationServiceLocationManager::SendLocationWater"),
              std::vector<std::string>{"LocationServiceLocationManager::SendLocationWater 5"});
}

TEST_F(AppTerrainCells, RefreshAllCellsFollowsTheTerrainSize)
{
    MakeTerrain(1, 9);
    terrain->RefreshAllCells(AppTerrain::kSurfacesChanged);
    // Only the underlying terrain is made smaller, from 81 to 25 cells; the game terrain still
    // holds its 81 cell objects. The refresh has to stop after cell 24, so cell 25 keeps its soil
    // object.
    ASSERT_TRUE(TERRAIN().Initialize(1, 5, 1.0f, 1));
    ForEachCell([](int32_t, SurfaceData& data) { data.baseSurface = 0; });
    terrain->RefreshAllCells(AppTerrain::kSurfacesChanged);
    // Every cell of the smaller terrain took its surface's object, and only those.
    EXPECT_FALSE(terrain->GetCellObject(24));
    EXPECT_TRUE(terrain->GetCellObject(25));
}

TEST_F(AppTerrainCells, NewTerrainRefusesBadSizesBeforeResettingAnything)
{
    MakeTerrain(1, 5);
    // The cases are no tiles, a tile of a single cell a side, a terrain of 128 x 17 + 1 = 2177
    // cells a side, and a cell size of zero or NaN.
    for (const auto& [tiles, cellsPerTile, cellSize] :
         {std::tuple{0, 5, 1.0f}, std::tuple{1, 1, 1.0f}, std::tuple{17, 129, 1.0f},
          std::tuple{1, 5, 0.0f}, std::tuple{1, 5, std::numeric_limits<float>::quiet_NaN()}})
    {
        EXPECT_FALSE(terrain->NewTerrain(tiles, cellsPerTile, cellSize))
            << tiles << " " << cellsPerTile << " " << cellSize;
    }
    // The empty log shows that the sizes are checked before the reset, so a refusal leaves the old
    // terrain usable.
    EXPECT_TRUE(services.log.Starting("BuildSystem::Reset").empty());
    EXPECT_EQ(TERRAIN().GetVerticesPerSide(), 5);
    EXPECT_TRUE(terrain->IsReady());
}
