/*
 * Checks the whole terrain: sizing and settings, refusal of bad level data, heights and normals,
 * cell queries, footprints and the fixed-step clock. Heights are stored per vertex as fractions of
 * the world size. Coarse queries read the two triangles of a square, while detailed ones read
 * samples blended from the vertices, built when first needed and refreshed through UpdateCells. A
 * test that writes a height after a detailed query must therefore announce the cell before it can
 * see the change.
 */
#include "FakeGroundServices.h"
#include "ai/AIFixture.h"
#include "ai/terrain/TerrainImpl.h"
#include "engine/main/math/NiMath.h"
#include "objects/Config.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace {
const char* const kSettingNames[] = {"autorockcosangle", "defaultterrainheight", "minterrainheight",
                                     "maxterrainheight", "plateaustepheight"};
}

class TerrainTest : public ::testing::Test
{
protected:
    TerrainTest()
    {
        UseFixtureRecords();
        for (const char* name : kSettingNames)
        {
            DATA().AddDataType<float>(name);
        }
    }

    // A terrain of the "park" settings, water available, on cells of one world unit.
    std::unique_ptr<TerrainImpl> MakeTerrain(int32_t tiles, int32_t cellsPerTile,
                                             uint16_t detail = 1)
    {
        auto terrain = std::make_unique<TerrainImpl>(u"park", u"terrainsettings");
        // Services and water are set before Initialize, which takes the default surface from the
        // manager and fails while water is unavailable.
        terrain->SetGroundServices(&surfaces, &viewer);
        terrain->SetWaterUnavailable(false);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(terrain->Initialize(tiles, cellsPerTile, 1.0f, detail));
        return terrain;
    }
    // Sets a vertex height in world units.
    static void SetHeight(TerrainImpl& terrain, int32_t column, int32_t row, float height)
    {
        const int32_t n = terrain.GetVerticesPerSide();
        // The grid holds heights divided by the world size: 4.0 in a world of 8 is stored as 0.5.
        // Nothing is announced here, so detail samples already built stay as they were.
        terrain.GetGroundGrid().Heights().GetCell(column + row * n) =
            height * terrain.GetInverseWorldSize();
    }

    FakeSurfaceManager surfaces;
    FakeGroundViewer viewer;
};

TEST_F(TerrainTest, InitializeSizesEverythingAndReadsSettings)
{
    auto terrain = MakeTerrain(4, 9);
    // Neighbouring tiles share their border vertices: 4 * (9 - 1) + 1 = 33 a side, which is 32
    // cells of one unit.
    EXPECT_EQ(terrain->GetVerticesPerSide(), 33);
    EXPECT_EQ(terrain->GetWorldSize(), 32.0f);
    EXPECT_EQ(terrain->GetVertexGrid().GetCount(), 33 * 33);
    EXPECT_EQ(terrain->GetGroundGrid().GetGridSize(), 33);
    EXPECT_EQ(terrain->GetLockCounter().GetSize(), 33u * 33u);
    EXPECT_FLOAT_EQ(terrain->GetAutoRockCosine(), 0.8f);
    EXPECT_FLOAT_EQ(terrain->GetDefaultHeight(), 2.5f);
    EXPECT_FLOAT_EQ(terrain->GetMinHeight(), -50.0f);
    EXPECT_FLOAT_EQ(terrain->GetMaxHeight(), 500.0f);
    EXPECT_FLOAT_EQ(terrain->GetPlateauStepHeight(), 40.0f);
    EXPECT_FLOAT_EQ(terrain->GetVertexHeight(100), 2.5f);
    EXPECT_EQ(terrain->GetGroundGrid().Surfaces().GetCell(0).baseSurface, 7);

    // Reset has to empty the grids and the lock counter together, as they are indexed by the same
    // vertex numbers.
    terrain->Reset();
    EXPECT_EQ(terrain->GetVerticesPerSide(), 0);
    EXPECT_EQ(terrain->GetGroundGrid().GetGridSize(), 0);
    EXPECT_EQ(terrain->GetLockCounter().GetSize(), 0u);
}

TEST_F(TerrainTest, MissingSettingsAreCreatedWithDefaults)
{
    TerrainImpl terrain(u"partial", u"terrainsettings");
    // ReadSettings works without Initialize, so no water or grid is needed here.
    ASSERT_TRUE(terrain.ReadSettings());
    EXPECT_FLOAT_EQ(terrain.GetDefaultHeight(), 1.5f);
    EXPECT_FLOAT_EQ(terrain.GetAutoRockCosine(), 0.7f);
    EXPECT_FLOAT_EQ(terrain.GetPlateauStepHeight(), 100.0f);
    // Looked up through a Config of its own, so the variable must be in the shared data and not
    // just in the terrain. Tool records behave differently: reading them adds no missing keys.
    Config config(u"partial", u"terrainsettings");
    EXPECT_TRUE(config.HasVariable<float>("maxterrainheight"));
}

TEST_F(TerrainTest, InitializeFailures)
{
    CapturedLog log;
    TerrainImpl missing(u"nosuch", u"terrainsettings");
    // Water is made available so that the missing settings are the one reason left to fail.
    missing.SetWaterUnavailable(false);
    EXPECT_FALSE(missing.Initialize(2, 5, 1.0f, 1));
    EXPECT_EQ(log.debugs, (std::vector<std::string>{"Terrain could not read ini data!"}));
    EXPECT_EQ(missing.GetVerticesPerSide(), 0);
    EXPECT_EQ(missing.GetGroundGrid().GetGridSize(), 0);

    log.Clear();
    TerrainImpl dry(u"park", u"terrainsettings");
    // Here the settings exist but water was never made available; a new terrain starts with it
    // unavailable.
    EXPECT_FALSE(dry.Initialize(2, 5, 1.0f, 1));
    EXPECT_EQ(log.debugs, (std::vector<std::string>{"Terrain could not init Watersimulation!"}));
}

// The exterior area is built against the terrain before any level exists and
// divides by its world size; a failed level keeps the size as it was.
TEST_F(TerrainTest, BeforeALevelTheWorldIsOneUnitWide)
{
    CapturedLog log;
    TerrainImpl terrain(u"nosuch", u"terrainsettings");
    // The first pass looks at a new terrain, the second at the same one after its Initialize has
    // failed for lack of settings. Had the failed level been taken over, the size would be 2 * 4 *
    // 4 = 32. A size of 1 keeps both the division and its reciprocal usable.
    for (bool afterFailedLevel : {false, true})
    {
        EXPECT_EQ(terrain.GetWorldSize(), 1.0f) << afterFailedLevel;
        EXPECT_EQ(terrain.GetInverseWorldSize(), 1.0f) << afterFailedLevel;
        terrain.SetWaterUnavailable(false);
        EXPECT_FALSE(terrain.Initialize(2, 5, 4.0f, 1));
    }
}

TEST_F(TerrainTest, DamagedLevelDataIsRefusedWithItsLogEntry)
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case
    {
        const char* name;
        int32_t tiles;
        int32_t cellsPerTile;
        float cellSize;
        std::vector<std::string> log;
    };
    // Tile counts are judged before the cell size: with numtiles 4 and both other numbers 0, the
    // size entry alone is logged. 100000 tiles of 100000 give about 10^10 vertices on one side,
    // too many for int32. A cell size can also fail through what is derived from it: 1024 * 2 *
    // 3e38 exceeds the float range, and 1 / 1.26e-44 is infinite. The log shows 1.26117e-44
    // because that is the nearest float.
    const Case cases[] = {
        {"one vertex per tile side",
         1,
         1,
         1.0f,
         {"Terrain size is invalid (numtiles 1, numcellspertileside 1, cellsize 1)!"}},
        {"no tiles",
         0,
         9,
         1.0f,
         {"Terrain size is invalid (numtiles 0, numcellspertileside 9, cellsize 1)!"}},
        {"negative tiles",
         -3,
         9,
         1.0f,
         {"Terrain size is invalid (numtiles -3, numcellspertileside 9, cellsize 1)!"}},
        {"grid beyond int32",
         100000,
         100000,
         1.0f,
         {"Terrain size is invalid (numtiles 100000, numcellspertileside 100000, cellsize 1)!"}},
        {"grid one vertex too wide",
         2049,
         3,
         1.0f,
         {"Terrain size is invalid (numtiles 2049, numcellspertileside 3, cellsize 1)!"}},
        {"negative cell size",
         4,
         9,
         -2.0f,
         {"Terrain cell size -2 is unusable (numtiles 4, numcellspertileside 9)!"}},
        {"NaN cell size",
         4,
         9,
         kNaN,
         {"Terrain cell size nan is unusable (numtiles 4, numcellspertileside 9)!"}},
        {"infinite cell size",
         4,
         9,
         kInfinity,
         {"Terrain cell size inf is unusable (numtiles 4, numcellspertileside 9)!"}},
        {"denormal cell size, infinite reciprocal",
         4,
         4,
         1.26e-44f,
         {"Terrain cell size 1.26117e-44 is unusable (numtiles 4, numcellspertileside 4)!"}},
        {"cell size below the smallest",
         4,
         4,
         1.0e-4f,
         {"Terrain cell size 0.0001 is unusable (numtiles 4, numcellspertileside 4)!"}},
        {"world size overflows",
         1024,
         3,
         3.0e38f,
         {"Terrain cell size 3e+38 is unusable (numtiles 1024, numcellspertileside 3)!"}},
        // Level numbers cut short read as 0 from the cut on.
        {"cut after numtiles",
         4,
         0,
         0.0f,
         {"Terrain size is invalid (numtiles 4, numcellspertileside 0, cellsize 0)!"}},
        {"cut after numcellspertileside",
         4,
         9,
         0.0f,
         {"Terrain cell size 0 is unusable (numtiles 4, numcellspertileside 9)!"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CapturedLog log;
        TerrainImpl terrain(u"park", u"terrainsettings");
        terrain.SetWaterUnavailable(false);
        // Water and settings are in order, so the level numbers alone cause the refusal. The log
        // is compared as a whole, which also rules out a second entry.
        EXPECT_FALSE(terrain.Initialize(c.tiles, c.cellsPerTile, c.cellSize, 1));
        EXPECT_EQ(log.debugs, c.log);
        // Nothing was sized: queries answer as for an empty terrain.
        EXPECT_EQ(terrain.GetVerticesPerSide(), 0);
        // Starts at -1 to show that the query really writes the default height. A null normal is
        // allowed when just the height is wanted.
        float height = -1.0f;
        EXPECT_TRUE(terrain.GetHeightAndNormal(1.0f, 1.0f, false, height, nullptr));
        EXPECT_EQ(height, terrain.GetDefaultHeight());
    }
    // The largest grid and the smallest cell size still accepted.
    TerrainImpl terrain(u"park", u"terrainsettings");
    terrain.SetWaterUnavailable(false);
    // 1024 * 2 + 1 = 2049 vertices a side.
    EXPECT_TRUE(terrain.Initialize(1024, 3, 1.0f, 1));
    EXPECT_EQ(terrain.GetVerticesPerSide(), 2049);
    // The same terrain takes a second level without a Reset in between.
    ASSERT_TRUE(terrain.Initialize(4, 4, TerrainImpl::kMinCellSize, 4));
    float height = -1.0f;
    EXPECT_TRUE(terrain.GetHeightAndNormal(0.005f, 0.005f, false, height, nullptr));
    EXPECT_FLOAT_EQ(height, 2.5f);
}

TEST_F(TerrainTest, FlatGroundAndTheOutsideStrip)
{
    auto terrain = MakeTerrain(2, 5); // n = 9, world size 8
    // Both ways of reading must agree on level ground, between vertices as well as on them.
    for (bool coarse : {true, false})
    {
        NiPoint3 normal;
        float height = 0.0f;
        ASSERT_TRUE(terrain->GetHeightAndNormal(3.3f, 6.9f, coarse, height, &normal));
        EXPECT_FLOAT_EQ(height, 2.5f);
        EXPECT_EQ(normal, (NiPoint3{0.0f, 0.0f, 1.0f}));
    }
    // These two peaks would show in the heights below if the last strip of squares were
    // interpolated.
    SetHeight(*terrain, 7, 7, 100.0f);
    SetHeight(*terrain, 8, 8, 100.0f);
    // Vertices run from 0 to 8, yet with y = 7.2 even x = 7.0 and 7.5 count as outside, just like
    // a negative or distant x. Outside is no failure: the result is true, with the default height
    // and an upright normal.
    for (float x : {7.0f, 7.5f, -0.01f, 100.0f})
    {
        NiPoint3 normal;
        float height = 0.0f;
        ASSERT_TRUE(terrain->GetHeightAndNormal(x, 7.2f, true, height, &normal)) << x;
        EXPECT_EQ(height, 2.5f) << x;
        EXPECT_EQ(normal, (NiPoint3{0.0f, 0.0f, 1.0f}));
    }
    // Not a number also counts as outside, so it never reaches the index calculation.
    EXPECT_EQ(terrain->GetHeight(std::nanf(""), 1.0f, true), 2.5f);
}

TEST_F(TerrainTest, CoarseHeightFollowsTheTriangles)
{
    auto terrain = MakeTerrain(2, 5);
    // A new terrain lies at 2.5; levelling it to 0 leaves B as the one vertex that contributes to
    // the expected heights.
    for (int r = 0; r < 9; ++r)
    {
        for (int c = 0; c < 9; ++c)
        {
            SetHeight(*terrain, c, r, 0.0f);
        }
    }
    SetHeight(*terrain, 2, 1, 4.0f); // the east vertex B of the square (1, 1)
    struct Case
    {
        float x, y, height;
    };
    // Below the diagonal: plane through base, C and B; above: base, A and C (all 0);
    // on the diagonal: base, C, B, which is 0 there too.
    const Case cases[] = {
        {1.75f, 1.25f, 2.0f}, {1.25f, 1.75f, 0.0f}, {1.5f, 1.5f, 0.0f}, {1.9f, 1.1f, 3.2f}};
    // Below the diagonal the height is 4 * (dx - dy), with dx and dy counted from the base vertex:
    // (1.75, 1.25) gives 4 * (0.75 - 0.25) = 2, and (1.9, 1.1) gives 4 * 0.8 = 3.2.
    for (const Case& c : cases)
    {
        NiPoint3 normal;
        float height = -1.0f;
        ASSERT_TRUE(terrain->GetHeightAndNormal(c.x, c.y, true, height, &normal));
        EXPECT_NEAR(height, c.height, 1e-4f) << c.x << "," << c.y;
        EXPECT_GT(normal.z, 0.0f);
    }
    NiPoint3 normal;
    float height = 0.0f;
    terrain->GetHeightAndNormal(1.75f, 1.25f, true, height, &normal);
    // The plane z = 4 * (x - y) has the normal (-4, 4, 1), whose length is the root of 16 + 16 + 1
    // = 33.
    const float s = 1.0f / std::sqrt(33.0f);
    EXPECT_NEAR(normal.x, -4.0f * s, 1e-5f);
    EXPECT_NEAR(normal.y, 4.0f * s, 1e-5f);
    EXPECT_NEAR(normal.z, s, 1e-5f);
}

TEST_F(TerrainTest, DetailSamplesBlendBetweenVertices)
{
    struct Case
    {
        uint16_t detail;
        float x, height;
    };
    // Vertex (1, 1) at 0 and (2, 1) at 4; samples lie on the row y = 1.
    const Case cases[] = {{1, 1.5f, 2.0f},    {2, 1.5f, 2.0f},    {4, 1.5f, 2.0f},
                          {4, 1.25f, 0.625f}, {4, 1.75f, 3.375f}, {2, 2.0f, 4.0f}};
    // Samples follow the curve t * t * (3 - 2 * t), not a straight line: at t = 0.25 it gives
    // 0.15625, times 4 is 0.625, and at 0.75 it gives 3.375. Halfway, curve and line agree, so 1.5
    // reads 2 at every level.
    for (const Case& c : cases)
    {
        auto terrain = MakeTerrain(2, 5, c.detail);
        // No UpdateCells is needed: a new terrain has answered no detailed query yet, so the
        // samples are built from these heights.
        SetHeight(*terrain, 1, 1, 0.0f);
        SetHeight(*terrain, 2, 1, 4.0f);
        EXPECT_EQ(terrain->GetDetailLevel(), c.detail);
        float height = -1.0f;
        ASSERT_TRUE(terrain->GetHeightAndNormal(c.x, 1.0f, false, height, nullptr));
        EXPECT_NEAR(height, c.height, 1e-5f) << c.detail << " at " << c.x;
    }
}

TEST_F(TerrainTest, ChangingTheDetailLevelResizesTheDetailCells)
{
    auto terrain = MakeTerrain(2, 5, 1);
    SetHeight(*terrain, 1, 1, 0.0f);
    SetHeight(*terrain, 2, 1, 4.0f);
    // On a level terrain the detail cells follow the new level, and back.
    for (const auto& [detail, height] : {std::pair{4, 0.625f}, {1, 1.0f}, {2, 1.0f}})
    {
        // Level 4 has a sample at 1.25 and shows the curve's 0.625. Levels 1 and 2 have none there
        // and read halfway between or a quarter along on a straight line, which gives 1.0 both
        // times. Stale samples from the previous level would show up as the other value.
        ASSERT_TRUE(terrain->SetDetailLevel(static_cast<uint16_t>(detail)));
        EXPECT_NEAR(terrain->GetHeight(1.25f, 1.0f, false), height, 1e-5f) << detail;
    }
}

TEST_F(TerrainTest, DetailFieldIsRefreshedOnlyWhereCellsChanged)
{
    auto terrain = MakeTerrain(2, 5, 2);
    // These two reads matter: they build the samples at 2.5, so the later writes find something
    // out of date.
    EXPECT_FLOAT_EQ(terrain->GetHeight(4.0f, 4.0f, false), 2.5f);
    EXPECT_FLOAT_EQ(terrain->GetHeight(1.0f, 1.0f, false), 2.5f);
    SetHeight(*terrain, 4, 4, 10.0f);
    SetHeight(*terrain, 1, 1, 10.0f);
    // Samples stay until the change is announced.
    EXPECT_FLOAT_EQ(terrain->GetHeight(4.0f, 4.0f, false), 2.5f);
    // Vertex 40 alone is announced. The peak at (1, 1) is stored as well but must stay unseen
    // until its own index is passed.
    terrain->UpdateCells({4 + 4 * 9});
    EXPECT_FLOAT_EQ(terrain->GetHeight(4.0f, 4.0f, false), 10.0f);
    EXPECT_FLOAT_EQ(terrain->GetHeight(1.0f, 1.0f, false), 2.5f);
    std::set<int32_t> all;
    for (int i = 0; i < 81; ++i)
    {
        all.insert(i);
    }
    terrain->UpdateCells(all);
    EXPECT_FLOAT_EQ(terrain->GetHeight(1.0f, 1.0f, false), 10.0f);
    // Indices outside the grid are ignored.
    terrain->UpdateCells({-5, 81, 100000});
}

TEST_F(TerrainTest, DetailSquareWithAnUnknownCornerHasNoHeight)
{
    auto terrain = MakeTerrain(2, 5, 2);
    // The corner at (1, 1) blends from a stored height that is not a number.
    SetHeight(*terrain, 1, 1, std::numeric_limits<float>::quiet_NaN());
    float height = -1.0f;
    // This is a real failure, unlike a point outside: the result is false and the caller's height
    // stays untouched, so it must not be used without checking the result.
    EXPECT_FALSE(terrain->GetHeightAndNormal(1.0f, 1.0f, false, height, nullptr));
    EXPECT_EQ(height, -1.0f);
    // GetHeight has no way to report the failure and answers 0, which is not the default height of
    // 2.5.
    EXPECT_EQ(terrain->GetHeight(1.0f, 1.0f, false), 0.0f);
    // Squares that do not touch it keep their heights, and it gets one once it is refreshed.
    EXPECT_FLOAT_EQ(terrain->GetHeight(4.0f, 4.0f, false), 2.5f);
    SetHeight(*terrain, 1, 1, 10.0f);
    terrain->UpdateCells({1 + 1 * 9});
    EXPECT_FLOAT_EQ(terrain->GetHeight(1.0f, 1.0f, false), 10.0f);
}

TEST_F(TerrainTest, InvalidCellIndices)
{
    auto terrain = MakeTerrain(2, 5);
    CapturedLog log;
    // One below, one above the 81 vertices, and one far beyond.
    for (int32_t index : {-1, 81, 1 << 30})
    {
        EXPECT_EQ(terrain->GetVertexHeight(index), 0.0f);
        // An invalid cell counts as dry but also as locked, so code that asks for the lock first
        // leaves it alone.
        EXPECT_TRUE(terrain->IsCellDry(index));
        EXPECT_TRUE(terrain->IsCellLocked(index));
    }
    // Nine calls leave six entries, two per index: one of the three queries answers without a
    // message.
    EXPECT_EQ(log.console, std::vector<std::string>(6, "Invalid cell index given"));
}

TEST_F(TerrainTest, DryCellsAndLocks)
{
    auto terrain = MakeTerrain(2, 5);
    // Water is still off, so the cell is dry whatever the level.
    EXPECT_TRUE(terrain->IsCellDry(40));
    terrain->SetWaterOn(true);
    // Exactly 1.0 above the ground is still dry; 3.6 puts the water 1.1 above and the cell is wet.
    terrain->SetWaterLevel(3.5f); // ground at 2.5: water 1.0 above
    EXPECT_TRUE(terrain->IsCellDry(40));
    terrain->SetWaterLevel(3.6f);
    EXPECT_FALSE(terrain->IsCellDry(40));

    terrain->LockBorderCells();
    struct Case
    {
        int32_t column, row;
        bool locked;
    };
    // The lock covers two rings, not one: columns and rows 0, 1, 7 and 8 of the nine.
    const Case cases[] = {{0, 0, true},  {1, 4, true}, {2, 2, false},
                          {6, 4, false}, {7, 4, true}, {4, 8, true}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(terrain->IsCellLocked(c.column + c.row * 9), c.locked) << c.column << c.row;
    }
    EXPECT_EQ(terrain->GetGroundGrid().Surfaces().GetCell(1).exteriorWeight, 1.0f);
    // Only the exterior bit: a lock unless the loader overrides it.
    SurfaceData& inner = terrain->GetGroundGrid().Surfaces().GetCell(40);
    inner.flags |= SurfaceData::kExterior;
    EXPECT_TRUE(terrain->IsCellLocked(40));
    terrain->SetLoadOverride(true);
    EXPECT_FALSE(terrain->IsCellLocked(40));
    // The override lifts a lock that rests on the exterior bit alone. A border cell was locked by
    // LockBorderCells as well and stays locked.
    EXPECT_TRUE(terrain->IsCellLocked(0));
}

TEST_F(TerrainTest, CellsInBox)
{
    auto terrain = MakeTerrain(1, 5); // n = 5, world size 4
    std::vector<int32_t> cells;
    // The arguments are half width, half height, then the centre. Columns 2 - 1 to 2 + 1 give 1 to
    // 3. Rows 1.5 and 2.5 are rounded just short of a half up, giving 1 and 2.
    EXPECT_TRUE(terrain->GetCellsInBox(1.0f, 0.5f, 2.0f, 2.0f, cells));
    // Row bounds round down from 1.99999985 and 2.99999975.
    EXPECT_EQ(cells, (std::vector<int32_t>{6, 7, 8, 11, 12, 13}));
    cells.clear();
    // Centred on a corner, the box is cut to the grid: columns -1 to 1 become 0 and 1, rows 3 to 5
    // become 3 and 4.
    EXPECT_TRUE(terrain->GetCellsInBox(1.0f, 1.0f, 0.0f, 4.0f, cells));
    EXPECT_EQ(cells, (std::vector<int32_t>{15, 16, 20, 21}));
    cells.clear();
    // A box wholly to the west finds nothing, which shows as false and an untouched list.
    EXPECT_FALSE(terrain->GetCellsInBox(1.0f, 1.0f, -5.0f, 2.0f, cells));
    EXPECT_TRUE(cells.empty());
    std::set<int32_t> set;
    // Bounds far beyond the integer range must be cut to the grid before they become indices; the
    // answer is the whole 5 x 5 grid.
    EXPECT_TRUE(terrain->GetCellsInBox(1e30f, 1e30f, 0.0f, 0.0f, set));
    EXPECT_EQ(set.size(), 25u);
}

TEST_F(TerrainTest, FootprintOnASlope)
{
    auto terrain = MakeTerrain(2, 5); // n = 9, world size 8
    for (int r = 0; r < 9; ++r)
    {
        for (int c = 0; c < 9; ++c)
        {
            SetHeight(*terrain, c, r, static_cast<float>(c)); // rises to the east
        }
    }
    const NiPoint3 centre{3.0f, 3.0f, 0.0f};
    // Here the sizes are full lengths: 2 around x = 3 reaches from 2 to 4, and the ground is as
    // high as its x. The first two corners lie ahead, to the east, the last two behind.
    const auto h = terrain->GetFootprintHeights(centre, 2.0f, 2.0f, 0.0f, true);
    EXPECT_NEAR(h[0], 4.0f, 1e-4f);
    EXPECT_NEAR(h[1], 4.0f, 1e-4f);
    EXPECT_NEAR(h[2], 2.0f, 1e-4f);
    EXPECT_NEAR(h[3], 2.0f, 1e-4f);
    float pitch = 0.0f;
    float roll = 1.0f;
    // The result, 3, is the mean of 4, 4, 2 and 2. Ahead is 2 higher over a length of 2, so the
    // pitch is a quarter of pi. Roll starts at 1 to show that it is overwritten.
    EXPECT_NEAR(terrain->GetFootprintTilt(2.0f, 2.0f, h, pitch, roll), 3.0f, 1e-4f);
    EXPECT_NEAR(pitch, NI_PI / 4.0f, 0.01f);
    EXPECT_NEAR(roll, 0.0f, 1e-4f);
    EXPECT_NEAR(terrain->GetFootprintMinHeight(centre, 2.0f, 2.0f, 0.0f, true), 2.0f, 1e-4f);

    // Turned a quarter: the corners lie north and south, all at the centre's height.
    const auto turned = terrain->GetFootprintHeights(centre, 2.0f, 0.0f, NI_PI / 2.0f, true);
    EXPECT_NEAR(turned[0], 3.0f, 1e-3f);
    EXPECT_NEAR(turned[2], 3.0f, 1e-3f);
    // With a width of 0 the left and right corners are the same point, so their heights are equal
    // without any tolerance.
    EXPECT_EQ(turned[1], turned[0]);
    EXPECT_EQ(turned[3], turned[2]);

    // A point footprint, whichever way it faces, stands at the height under its centre, detailed
    // or coarse as asked.
    const NiPoint3 between{3.5f, 2.25f, 0.0f};
    for (const bool coarse : {false, true})
    {
        const float under = terrain->GetHeight(between.x, between.y, coarse);
        EXPECT_NEAR(under, 3.5f, 1e-4f);
        // Sizes of 0 must cancel the turn of 1.0 completely, hence the exact comparison with the
        // height under the centre.
        const auto point = terrain->GetFootprintHeights(between, 0.0f, 0.0f, 1.0f, coarse);
        for (const float corner : point)
        {
            EXPECT_EQ(corner, under) << coarse;
        }
    }
}

TEST_F(TerrainTest, FixedStepClock)
{
    TerrainImpl terrain(u"park", u"terrainsettings");
    // Steps are 0.02 long: two of them fit into 0.05, and the remaining 0.01 is half a step.
    terrain.SetCurrentTime(0.05f);
    EXPECT_NEAR(terrain.GetLastStepTime(), 0.04f, 1e-6f);
    EXPECT_NEAR(terrain.GetStepFraction(), 0.5f, 1e-4f);

    // Times far beyond the step's resolution end at once within one step of the time.
    for (const double time : {1.0e9, 3.0e15, 1.0e300})
    {
        SCOPED_TRACE(time);
        // Walking there step by step would take 5 * 10^10 steps for 1e9, and would never end at
        // 3e15, where neighbouring doubles are 0.5 apart and adding 0.02 changes nothing.
        terrain.SetCurrentTime(time);
        EXPECT_GE(terrain.GetStepFraction(), 0.0f);
        EXPECT_LE(terrain.GetStepFraction(), 1.0f);
        // The second term allows for the rounding of the time itself, about 3 at 3e15.
        EXPECT_LE(time - terrain.GetLastStepTime(), 0.02 + time * 1e-15);
    }

    // A time that is not finite leaves the clock as it was.
    CapturedLog log;
    // Puts the clock back from 1e300, so that 0.05 lies ahead of the last step again.
    terrain.SetLastStepTime(0.0);
    terrain.SetCurrentTime(0.05);
    for (const double bad :
         {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    {
        // The state from 0.05 must survive both values, and each leaves one log entry.
        terrain.SetCurrentTime(bad);
        EXPECT_NEAR(terrain.GetLastStepTime(), 0.04, 1e-6);
        EXPECT_NEAR(terrain.GetStepFraction(), 0.5f, 1e-4f);
    }
    EXPECT_EQ(log.debugs.size(), 2u);
}
