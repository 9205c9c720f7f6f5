/*
 * Checks how the terrain visits its cells in a shuffled order and how water, rain, snow and decay
 * change the ground of the cells visited. The range list and the cell order are tested by
 * themselves first. The later tests build a small map through the shared fixture, set one cell's
 * values and call WaterStep, SnowStep or DecayStep with a cell list and a time in days, while Step
 * picks its own cells from the order and a cursor. Weather, clock and surface names are shared
 * globals, so a test sets them before the call that depends on them.
 */
#include "AppTerrainFixture.h"

#include "ai/CDateImpl.h"
#include "app/events/EventSystem.h"

#include <bit>

using AppTerrainTraversal = AppTerrainFixture;

TEST(SurfaceRangeList, WettingAndDryingListsSplitTheUpperHalf)
{
    // Two entries cut the range from 0.5 to 1 into three bands with edges near 0.667 and 0.833.
    // The wetting list leaves the lowest band empty and the drying list the highest, and 255
    // stands for no surface. So 0.6 gives nothing while wetting but 5 while drying, and 0.9 gives
    // 11 while wetting but nothing while drying.
    SurfaceRangeList wetting(15, true);
    wetting.Add(11);
    SurfaceRangeList drying(15, false);
    drying.Add(5);
    struct Case
    {
        float value;
        uint8_t wet;
        uint8_t dry;
    };
    for (const Case& c :
         {Case{0.5f, 255, 5}, Case{0.6f, 255, 5}, Case{0.7f, 15, 15}, Case{0.8f, 15, 15},
          Case{0.9f, 11, 255}, Case{1.0f, 11, 255}, Case{0.0f, 255, 255}})
    {
        EXPECT_EQ(wetting.Find(c.value), c.wet) << c.value;
        EXPECT_EQ(drying.Find(c.value), c.dry) << c.value;
    }
}

TEST(CellOrder, ThreeByThreeStepsBackwardsAndTheSeedShufflesIt)
{
    // Step 35 over 9 cells visits 0, 8, 7, ..., 1; seed 0 only rotates that
    // order by one place.
    std::vector<int32_t> order;
    ASSERT_TRUE(AppTerrain::MakeCellOrder(3, 0, order));
    EXPECT_EQ(order, (std::vector<int32_t>{1, 0, 8, 7, 6, 5, 4, 3, 2}));
}

TEST(CellOrder, IsAPermutationForEverySideUpTo257And2049)
{
    // The sides run 3, 10, 17 and so on up to 255; 256, 257 and 2049 are added by hand because the
    // stride of 7 skips them.
    std::vector<uint32_t> sides;
    for (uint32_t n = 3; n <= 257; n += 7)
    {
        sides.push_back(n);
    }
    sides.insert(sides.end(), {256, 257, 2049});
    std::vector<int32_t> order;
    for (const uint32_t n : sides)
    {
        for (const uint32_t seed : {0u, 7u, 0xFFFFFFFFu})
        {
            ASSERT_TRUE(AppTerrain::MakeCellOrder(n, seed, order)) << n << " seed " << seed;
            std::vector<uint8_t> seen(static_cast<size_t>(n) * n, 0);
            for (const int32_t cell : order)
            {
                ASSERT_GE(cell, 0);
                ASSERT_LT(static_cast<size_t>(cell), seen.size());
                // The post-increment fails on the second visit to a cell. Together with the range
                // checks and the equal sizes below, that proves a permutation: no cell repeated
                // and none left out.
                ASSERT_EQ(seen[static_cast<size_t>(cell)]++, 0) << n << " cell " << cell;
            }
            ASSERT_EQ(order.size(), seen.size()) << n;
        }
    }
}

TEST_F(AppTerrainTraversal, CellsPerStepCoverTheMapOncePerTraversal)
{
    EVENTSYSTEM().SetTimerInterval(0.02f);
    // Two tiles of 129 points share their border row, so a side has 2 x 128 + 1 = 257 points. 257
    // x 257 = 66049 cells times 0.02 is 1320.98, hence 1321 a step, and 50 such steps cover the
    // map.
    MakeTerrain(2, 129);
    EXPECT_EQ(terrain->GetCellsPerStep(), 1321u);
    EXPECT_EQ(terrain->GetCellOrder().size(), 257u * 257u);
}

TEST_F(AppTerrainTraversal, AStepLongerThanATraversalVisitsEachCellOnce)
{
    // At this interval the same product would be 5 x 81 = 405 cells, more than the map has, so the
    // count must stop at 81.
    EVENTSYSTEM().SetTimerInterval(5.0f);
    MakeTerrain(1, 9);
    ASSERT_EQ(terrain->GetCellsPerStep(), 81u);
    Flood(true);
    ForEachCell([](int32_t, SurfaceData& data) { data.surfaceProperty = 0.0f; });
    // With 100 ticks in a day, one tick's share is 0.01, the value expected in each cell after a
    // single visit.
    GLOBALDATE().SetTicksPerDay(100);
    terrain->Step();
    // Standing water adds one tick's share per visit: a second visit would double it.
    ForEachCell([](int32_t cell, SurfaceData& data) {
        ASSERT_FLOAT_EQ(data.surfaceProperty, 0.01f) << cell;
    });
    // A finished traversal puts the cursor back at the start of the order.
    EXPECT_EQ(terrain->GetCursor(), 0u);
}

TEST_F(AppTerrainTraversal, WithoutCellsOrWhilePausedNothingChanges)
{
    AppTerrain idle;
    idle.Step();
    EXPECT_EQ(idle.GetCursor(), 0u);

    EVENTSYSTEM().SetTimerInterval(0.02f);
    MakeTerrain(1, 9);
    Flood(true);
    // Zero ticks per timer event means no time passes. The cursor still moves on, but the visits
    // must leave the wetness as it was.
    AITIME().ticksPerTimerEvent = 0;
    const float before = Cell(40).surfaceProperty;
    for (int i = 0; i < 100; ++i)
    {
        terrain->Step();
    }
    // A cursor that has just completed a traversal is also zero, so a different step count or map
    // size can break this check without a change in the terrain.
    EXPECT_NE(terrain->GetCursor(), 0u);
    ForEachCell([before](int32_t, SurfaceData& data) { ASSERT_EQ(data.surfaceProperty, before); });
}

TEST_F(AppTerrainTraversal, StandingWaterTurnsSolubleGroundWetThenFlooded)
{
    MakeTerrain(1, 5);
    Flood(true);
    struct Case
    {
        float irrigation;
        int32_t surface;
    };
    // From 0.5 + 0.1: below 2/3 stays, 2/3 to 5/6 wet, above flooded.
    for (const Case& c : {Case{0.5f, kSoil}, Case{0.6f, kWet}, Case{0.8f, kFlooded}})
    {
        // The reset drops the flags and surface left by the previous case; otherwise a mark set at
        // 0.7 could show up in a later one. The sums are 0.6, which stays soil, 0.7, which turns
        // wet, and 0.9, which floods.
        Cell(12) = SurfaceData{};
        Cell(12).baseSurface = kSoil;
        Cell(12).shownSurface = kSoil;
        Cell(12).surfaceProperty = c.irrigation;
        terrain->WaterStep({12}, 0.1f);
        EXPECT_EQ(Cell(12).baseSurface, c.surface) << c.irrigation;
        EXPECT_EQ((Cell(12).flags & AppTerrain::kMadeWet) != 0, c.surface != kSoil) << c.irrigation;
        // The cell's object has to follow the new surface, so its record name is compared with the
        // name at that surface's index.
        EXPECT_EQ(terrain->GetCellObject(12)->recordName,
                  GROUNDSURFACEMANAGER().surfaceNames[c.surface]);
    }
}

TEST_F(AppTerrainTraversal, ASurfaceListWithoutTheWaterSurfacesKeepsTheGround)
{
    // Ten surfaces: "wet" (15) and "flooded" (11) are not in the list.
    GROUNDSURFACEMANAGER().surfaceNames.resize(10);
    MakeTerrain(1, 5);
    Flood(true);
    // 0.9 + 0.05 = 0.95 lies in the flooded band, so a surface change is due here and fails just
    // because the list ends at index 9. The cell must keep its soil, its clear mark and its
    // object.
    Cell(12).surfaceProperty = 0.9f;
    terrain->WaterStep({12}, 0.05f);
    EXPECT_EQ(Cell(12).baseSurface, kSoil);
    EXPECT_EQ(Cell(12).flags & AppTerrain::kMadeWet, 0u);
    EXPECT_TRUE(terrain->GetCellObject(12));
}

TEST_F(AppTerrainTraversal, RainWetsDryGroundWithoutChangingItsSurface)
{
    MakeTerrain(1, 5);
    AIWEATHERSYSTEM().precipitation = 1.0f;
    // The sum of 0.95 would flood soil under standing water. Rain raises the wetness by the same
    // amount but leaves the surface alone.
    Cell(12).surfaceProperty = 0.9f;
    terrain->WaterStep({12}, 0.05f);
    EXPECT_FLOAT_EQ(Cell(12).surfaceProperty, 0.95f);
    EXPECT_EQ(Cell(12).baseSurface, kSoil);
}

TEST_F(AppTerrainTraversal, WetGroundDriesBackAndLosesItsMarkAtZero)
{
    MakeTerrain(1, 5);
    Cell(12).baseSurface = kFlooded;
    Cell(12).flags |= AppTerrain::kMadeWet;
    // "flooded" leaks 1 per day: 0.9 -> 0.75 (wet) -> 0.6 (dried) -> 0.
    Cell(12).surfaceProperty = 0.9f;
    terrain->WaterStep({12}, 0.15f);
    EXPECT_EQ(Cell(12).baseSurface, kWet);
    terrain->WaterStep({12}, 0.15f);
    EXPECT_EQ(Cell(12).baseSurface, kDried);
    EXPECT_NE(Cell(12).flags & AppTerrain::kMadeWet, 0u);
    // 0.6 less a whole day's leak would be negative, so the value stops at exactly zero. The mark
    // goes at that point, while the dried surface remains.
    terrain->WaterStep({12}, 1.0f);
    EXPECT_EQ(Cell(12).surfaceProperty, 0.0f);
    EXPECT_EQ(Cell(12).flags & AppTerrain::kMadeWet, 0u);
    EXPECT_EQ(Cell(12).baseSurface, kDried);
}

TEST_F(AppTerrainTraversal, SnowLiesThinOnSomeSurfacesNeverOnRockAndMeltsUnderWater)
{
    MakeTerrain(1, 5);
    services.weather.temperature = -5.0f;
    services.weather.raining = true;
    const std::vector<int32_t> cells{6, 7, 8, 11, 12};
    for (const int32_t surface : {8, 9, 10, 23, 24})
    {
        Cell(6).baseSurface = surface;
        // A day of this snow adds 0.04, as cell 8 shows below with 0.49 to 0.53. On these five
        // surfaces the depth is capped, so the same start ends at 0.5.
        Cell(6).surfaceValue = 0.49f;
        terrain->SnowStep({6}, 1.0f);
        EXPECT_FLOAT_EQ(Cell(6).surfaceValue, 0.5f) << surface;
    }
    Cell(7).shownSurface = 2;
    Cell(7).surfaceValue = 0.3f;
    Cell(8).surfaceValue = 0.49f;
    terrain->SnowStep(cells, 1.0f);
    EXPECT_FLOAT_EQ(Cell(7).surfaceValue, 0.3f);
    EXPECT_FLOAT_EQ(Cell(8).surfaceValue, 0.53f);

    Flood(true);
    terrain->SnowStep(cells, 1.0f);
    EXPECT_EQ(Cell(8).surfaceValue, 0.0f);
    // Water clears the snow of cell 8, but the cell with shown surface 2 is passed over
    // altogether: it neither gains snow nor loses the 0.3 it was given.
    EXPECT_FLOAT_EQ(Cell(7).surfaceValue, 0.3f);
}

TEST_F(AppTerrainTraversal, DecayChainsSplitTheValueIntoEqualThirds)
{
    MakeTerrain(1, 5);
    struct Case
    {
        float value;
        int32_t surface;
    };
    for (const Case& c :
         {Case{0.0f, kChainStart}, Case{0.33f, kChainStart}, Case{0.34f, kChainMiddle},
          Case{0.66f, kChainMiddle}, Case{0.67f, kChainEnd}, Case{1.0f, kChainEnd}})
    {
        // The result depends on the value alone, not on the chain member it starts from: 0.34
        // gives the middle surface even when the cell already shows the last one.
        for (const int32_t from : {kChainStart, kChainMiddle, kChainEnd})
        {
            int32_t surface = from;
            EXPECT_TRUE(terrain->GetDecaySurface(c.value, surface));
            EXPECT_EQ(surface, c.surface) << c.value << " from " << from;
        }
    }
    int32_t unchained = kSoil;
    EXPECT_FALSE(terrain->GetDecaySurface(1.0f, unchained));
    EXPECT_EQ(unchained, kSoil);
}

TEST_F(AppTerrainTraversal, DryGroundDecaysAlongItsChainAndWateredGroundRecovers)
{
    MakeTerrain(1, 5, kChainStart);
    Cell(12).surfaceProperty = 0.0f;
    // Dry ground gains 0.01 a day, so five days give 0.35, just past the first third. Watered
    // ground loses 0.05 a day, so one day brings it back to 0.3 and the first surface.
    Cell(12).value4 = 0.3f;
    terrain->DecayStep({12}, 5.0f);
    EXPECT_FLOAT_EQ(Cell(12).value4, 0.35f);
    EXPECT_EQ(Cell(12).baseSurface, kChainMiddle);

    Cell(12).surfaceProperty = 0.5f;
    terrain->DecayStep({12}, 1.0f);
    EXPECT_FLOAT_EQ(Cell(12).value4, 0.3f);
    EXPECT_EQ(Cell(12).baseSurface, kChainStart);
}

TEST_F(AppTerrainTraversal, OneLevelAndSeedGiveTheSameTerrainTwice)
{
    EVENTSYSTEM().SetTimerInterval(0.02f);
    GLOBALDATE().SetTicksPerDay(100);
    services.weather.temperature = -2.0f;
    services.weather.raining = true;
    AIWEATHERSYSTEM().precipitation = 1.0f;
    const auto run = [this] {
        // The tick count is reset before the terrain is built, so both runs start from the same
        // clock.
        AITIME().SetCount(777);
        MakeTerrain(1, 33);
        TERRAIN().SetWaterOn(true);
        TERRAIN().SetWaterLevel(2.0f);
        // Half the map below the water, a decay chain in one corner.
        ForEachCell([](int32_t cell, SurfaceData& data) {
            TERRAIN().GetGroundGrid().Heights().GetCell(cell) = (cell % 33 < 16) ? 0.0f : 0.5f;
            data.baseSurface = cell < 100 ? kChainStart : kSoil;
        });
        for (int i = 0; i < 10000; ++i)
        {
            terrain->Step();
        }
        uint64_t digest = 1469598103934665603ull;
        ForEachCell([&digest](int32_t, SurfaceData& data) {
            // The floats enter the digest as bit patterns, so even a difference in the last bit
            // between the runs shows.
            for (const uint32_t word : {static_cast<uint32_t>(data.baseSurface),
                                        std::bit_cast<uint32_t>(data.surfaceValue), data.flags,
                                        std::bit_cast<uint32_t>(data.surfaceProperty),
                                        std::bit_cast<uint32_t>(data.value4)})
            {
                digest = (digest ^ word) * 1099511628211ull;
            }
        });
        return digest;
    };
    const uint64_t first = run();
    const uint64_t second = run();
    EXPECT_EQ(first, second);
    // The run changed the ground: soil under the water flooded.
    int32_t flooded = 0;
    // Two runs in which nothing happened would also give equal digests; this count rules that out.
    ForEachCell(
        [&flooded](int32_t, SurfaceData& data) { flooded += data.baseSurface == kFlooded; });
    EXPECT_GT(flooded, 0);
}
