/*
 * Checks how a terraform tool is set up from its name and which vertices a terrain then finds
 * under a brush. Select turns the name into a kind, a record name and default values, then lets
 * the data record, if there is one, replace them. The brush tests use the terrain's current tool,
 * whose extent and centre decide what CollectBrushCells returns, and ask for circles and
 * rectangles directly. Locks and surface flags narrow the result.
 */
#include "ai/terrain/TerraformTool.h"
#include "FakeGroundServices.h"
#include "ai/AIFixture.h"
#include "ai/terrain/TerrainImpl.h"
#include "engine/main/math/NiMath.h"
#include "objects/Config.h"

#include <gtest/gtest.h>

class TerraformToolTest : public ::testing::Test
{
protected:
    TerraformToolTest()
    {
        UseFixtureRecords();
        DATA().AddDataType<int32_t>("price");
        for (const char* name :
             {"maxradius", "relaxation", "defaultheight", "autorockcosangle",
              "defaultterrainheight", "minterrainheight", "maxterrainheight", "plateaustepheight"})
        {
            // Each variable name is registered with the type it is read as: price is an int32_t,
            // these are floats.
            DATA().AddDataType<float>(name);
        }
    }
    FakeSurfaceManager surfaces;
};

TEST_F(TerraformToolTest, SelectByName)
{
    struct Case
    {
        const char16_t* name;
        int32_t kind;
        const char16_t* record;
        float strength, relaxation;
    };
    // None of these has a data record: the kind defaults stay and Select says false.
    const Case cases[] = {
        {u"lower", 1, u"lower", 500.0f, 3.0f},
        {u"relax", 2, u"relax", 10.0f, 100.0f},
        {u"smooth", 17, u"relax", 10.0f, 2.0f},
        {u"random", 8, u"random", 400.0f, 3.0f},
        {u"plateaustepupplane", 4, u"plateaustepupplane", 10.0f, 3.0f},
        {u"plateautoolcstm", 16, u"plateau", 10.0f, 3.0f},
        {u"watertoolcstm", 15, u"watertool", 10.0f, 3.0f},
        {u"setintarea", 12, u"setintarea", 10.0f, 3.0f},
        {u"raises", 9, u"raise", 10.0f, 3.0f},
    };
    for (const Case& c : cases)
    {
        // A new tool per case, so that no value can be left over from the case before. Kind,
        // record name and tool name are set even though Select says false. The record can differ
        // from the name: smooth uses the relax record, with a relaxation of its own.
        TerraformTool tool;
        EXPECT_FALSE(tool.Select(c.name, &surfaces));
        EXPECT_EQ(tool.kind, c.kind);
        EXPECT_EQ(tool.recordName, WString(c.record));
        EXPECT_EQ(tool.toolName, WString(c.name));
        EXPECT_EQ(tool.strength, c.strength);
        EXPECT_EQ(tool.relaxation, c.relaxation);
        EXPECT_EQ(tool.extentX, 200.0f);
        EXPECT_EQ(tool.extentY, 200.0f);
    }
}

TEST_F(TerraformToolTest, SelectReadsTheToolRecord)
{
    TerraformTool tool;
    // Compared with the kinds above, which keep a relaxation of 3, the record's 7 wins here. Both
    // radii come out at the same 300.
    EXPECT_TRUE(tool.Select(u"raise", &surfaces));
    EXPECT_EQ(tool.kind, 0);
    EXPECT_EQ(tool.strength, 500.0f);
    EXPECT_EQ(tool.price, 25);
    EXPECT_EQ(tool.maxRadiusX, 300.0f);
    EXPECT_EQ(tool.maxRadiusY, 300.0f);
    EXPECT_EQ(tool.relaxation, 7.0f);
    // The record has no value for this one, so the tool's own default remains.
    EXPECT_EQ(tool.defaultHeight, 100.0f);
    // Keys the record lacks are not created by the reading.
    EXPECT_FALSE(Config(u"raise", u"terraform").HasVariable<float>("defaultheight"));

    TerraformTool bulldozer;
    EXPECT_TRUE(bulldozer.Select(u"bulldozertool", &surfaces));
    EXPECT_EQ(bulldozer.kind, 13);
    EXPECT_EQ(bulldozer.recordName, u"bulldozer");
}

TEST_F(TerraformToolTest, GroundSurfaces)
{
    TerraformTool tool;
    // Select reports whether a record was read, not whether the name was understood: grass gives
    // false, yet its index 6 is taken from the manager.
    EXPECT_FALSE(tool.Select(u"grass", &surfaces));
    EXPECT_EQ(tool.kind, 9);
    EXPECT_EQ(tool.surfaceIndex, 6);
    struct Case
    {
        const char16_t* name;
        int32_t index;
    };
    // The manager answers 2 for sand and 0 for the unknown name. Both are raised to 4, the lowest
    // index a tool takes, and the 6 from grass does not linger.
    for (const Case& c : {Case{u"sand", 4}, Case{u"unknown", 4}})
    {
        tool.Select(c.name, &surfaces);
        EXPECT_EQ(tool.surfaceIndex, c.index);
    }
    // The second argument is the number of surfaces; 50 is cut to the last index, 10 - 1 = 9.
    tool.SetGroundSurface(50, 10);
    EXPECT_EQ(tool.surfaceIndex, 9);
    tool.SetGroundSurface(7, 0); // empty table: no wrap to count - 1
    EXPECT_EQ(tool.surfaceIndex, 7);
    tool.SetGroundSurface(0, 0);
    EXPECT_EQ(tool.surfaceIndex, 4);
}

class TerrainBrushTest : public TerraformToolTest
{
protected:
    // The base fixture is constructed first, so records and variable types are in place before
    // Initialize reads the settings.
    TerrainBrushTest() : terrain(u"park", u"terrainsettings")
    {
        // Has to come before Initialize, which fails while water counts as unavailable.
        terrain.SetWaterUnavailable(false);
        // 9 x 9 vertices 100 units apart.
        EXPECT_TRUE(terrain.Initialize(2, 5, 100.0f, 1));
    }
    TerrainImpl terrain;
};

TEST_F(TerrainBrushTest, CircleIsAtLeastTheBaseSize)
{
    std::set<int32_t> cells;
    // (400, 400) is vertex 4 + 4 * 9 = 40. The radius of 10 is raised far enough to take in the
    // four neighbours 100 units away, but not the diagonal ones at about 141.
    EXPECT_TRUE(terrain.GetCellsInCircle(400.0f, 400.0f, 10.0f, cells));
    EXPECT_EQ(cells, (std::set<int32_t>{31, 39, 40, 41, 49}));
    // The current tool is back as it was.
    EXPECT_EQ(terrain.GetCurrentTool().extentX, 50.0f);
    EXPECT_EQ(terrain.GetCurrentTool().centreX, 1.0f);
    // PopTool without a push by the test still leaves a usable current tool.
    terrain.PopTool();
    EXPECT_EQ(terrain.GetCurrentTool().extentX, 50.0f);

    TerraformTool& tool = terrain.GetCurrentTool();
    tool.extentX = 0.0f;
    tool.centreX = tool.centreY = 400.0f;
    std::vector<std::pair<int32_t, float>> found;
    EXPECT_TRUE(terrain.CollectBrushCells(found, 0, true, true));
    // With no extent, a vertex exactly under the centre is still found. At 450 the centre lies in
    // the middle of a square, no vertex matches and the result is false.
    EXPECT_EQ(found, (std::vector<std::pair<int32_t, float>>{{40, 0.0f}}));
    found.clear();
    tool.centreX = tool.centreY = 450.0f;
    EXPECT_FALSE(terrain.CollectBrushCells(found, 0, true, true));
}

TEST_F(TerrainBrushTest, LocksAndMasks)
{
    terrain.LockBorderCells();
    std::set<int32_t> cells;
    // (100, 100) is vertex 10, and 150 reaches the nine vertices of columns and rows 0 to 2. The
    // border lock covers the two outer rings, which leaves 2 + 2 * 9 = 20.
    EXPECT_TRUE(terrain.GetCellsInCircle(100.0f, 100.0f, 150.0f, cells));
    EXPECT_EQ(cells, (std::set<int32_t>{20}));
    terrain.SetLoadOverride(true);
    cells.clear();
    // The override lets the circle take locked vertices too, including those for which
    // IsCellLocked goes on saying true.
    terrain.GetCellsInCircle(100.0f, 100.0f, 150.0f, cells);
    EXPECT_EQ(cells.size(), 9u);

    TerraformTool& tool = terrain.GetCurrentTool();
    tool.extentX = 100.0f;
    tool.centreX = tool.centreY = 400.0f;
    terrain.GetGroundGrid().Surfaces().GetCell(41).flags |= 2u;
    std::vector<std::pair<int32_t, float>> found;
    // The mask keeps vertices whose flags contain the bit, here 41 alone. The second value is in
    // units of the world size: 100 / 800 = 0.125.
    EXPECT_TRUE(terrain.CollectBrushCells(found, 2u, false, true));
    EXPECT_EQ(found, (std::vector<std::pair<int32_t, float>>{{41, 0.125f}}));
}

TEST_F(TerrainBrushTest, Rectangles)
{
    std::set<int32_t> cells;
    // Columns 2..5 and rows 3..5 are scanned; column 2 lies beyond the distance limit.
    EXPECT_TRUE(terrain.GetCellsInRectangle(cells, 400.0f, 400.0f, 150.0f, 100.0f, 0.0f));
    EXPECT_EQ(cells, (std::set<int32_t>{30, 31, 32, 39, 40, 41, 48, 49, 50}));

    cells.clear();
    // Sizes are measured from the centre outwards: 42 lies at (600, 400), exactly 200 east, while
    // 58 at (400, 600) is beyond the 100 allowed to the north.
    terrain.GetCellsInRectangle(cells, 400.0f, 400.0f, 200.0f, 100.0f, 0.0f);
    EXPECT_TRUE(cells.count(42));
    EXPECT_FALSE(cells.count(58));
    // Turned a quarter, the long side runs north.
    cells.clear();
    terrain.GetCellsInRectangle(cells, 400.0f, 400.0f, 200.0f, 100.0f, NI_PI / 2.0f);
    EXPECT_TRUE(cells.count(58));
    EXPECT_FALSE(cells.count(42));
    EXPECT_TRUE(cells.count(40));
}
