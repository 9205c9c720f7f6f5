/*
 * Checks the ground grid from the bottom up: index and neighbour arithmetic, logged out-of-range
 * access, then heights, normals, surfaces and the locks that clear a surface flag. The tests write
 * straight into cells that the grid hands out by reference. The height range, the normals and the
 * viewer follow when NotifyCellsChanged is called with the kind of change, while rock surfaces
 * wait for a separate UpdateAutoRock call.
 */
#include "ai/terrain/GroundGrid.h"
#include "FakeGroundServices.h"
#include "ai/terrain/GroundLockCounter.h"
#include "ai/terrain/IQXGrid2D.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(IQXGrid2D, CellIndexOfNormalisedPoints)
{
    const IQXGrid2D<int> grid(5);
    struct Case
    {
        float u, v;
        int index;
    };
    // With 5 cells a side the points 0 to 1 span 4 steps and round to the nearest cell: 0.13 * 4 =
    // 0.52 gives column 1, and (0.25, 0.5) gives column 1 + row 2 * 5 = 11. Points well outside
    // give -1 instead of being clamped.
    const Case cases[] = {{1.0f, 1.0f, 24}, {0.5f, 0.0f, 2},  {-0.2f, 0.0f, -1}, {0.0f, 0.0f, 0},
                          {0.13f, 0.0f, 1}, {0.0f, 1.2f, -1}, {1.2f, 0.0f, -1},  {0.25f, 0.5f, 11}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(grid.GetCellIndex(c.u, c.v), c.index) << c.u << "," << c.v;
    }
    EXPECT_EQ(grid.GetCellIndex(std::nanf(""), 0.0f), -1);
}

TEST(IQXGrid2D, CellPositionAndNeighbours)
{
    const IQXGrid2D<int> grid(5);
    EXPECT_EQ(grid.GetCellPosition(7), (std::pair<float, float>{0.5f, 0.25f}));
    // 25 is one past the last cell and gives the position of column -1, row -1: -1 / 4 on both
    // axes.
    EXPECT_EQ(grid.GetCellPosition(25), (std::pair<float, float>{-0.25f, -0.25f}));
    // The 99 must be gone afterwards: the list is replaced, not appended to.
    std::vector<int> out{99};
    EXPECT_EQ(grid.GetNeighbours(0, out), 3);
    EXPECT_EQ(out, (std::vector<int>{1, 5, 6}));
    EXPECT_EQ(grid.GetNeighbours(2, out), 5);
    EXPECT_EQ(grid.GetNeighbours(12, out), 8);
    // The order is part of the result: east, north, west, south, then the diagonals from
    // north-east round to south-east. North is the next higher row, +5 here.
    EXPECT_EQ(out, (std::vector<int>{13, 17, 11, 7, 18, 16, 6, 8}));

    IQXGrid2D<int> wrapped(5);
    wrapped.SetWrap(true);
    EXPECT_EQ(wrapped.GetNeighbours(0, out), 8);
    // With wrapping, cell 0 finds its west neighbour at the far end of its row (4) and its south
    // neighbour in the top row (20).
    EXPECT_EQ(out[2], 4);
    EXPECT_EQ(out[3], 20);
}

TEST(Grid, InvalidAccessIsLoggedAndDoesNotShareWrites)
{
    CapturedLog log;
    Grid<float> grid;
    ASSERT_TRUE(grid.Create(3, 3, 2.5f));
    EXPECT_EQ(grid.GetCell(8), 2.5f);
    // An invalid index still yields a writable reference. The 42 must not show up in the next
    // invalid read, which expects 0 again.
    grid.GetCell(9) = 42.0f;
    EXPECT_EQ(grid.GetCell(-1), 0.0f);
    ASSERT_EQ(log.debugs.size(), 2u);
    EXPECT_EQ(log.debugs[0], "Access to invalid cell[9] was tried!");
    EXPECT_EQ(log.debugs[1], "Access to invalid cell[-1] was tried!");
    EXPECT_EQ(grid.GetSize(), 9u);
}

class GroundGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The services come first because Initialize fills the cells with the manager's default
        // surface, 7.
        grid.SetServices(&surfaces, &viewer);
        ASSERT_TRUE(grid.Initialize(5, 0.1f, false));
    }
    // Raises a vertex and announces it as a height change.
    void Raise(int index, float height)
    {
        grid.Heights().GetCell(index) = height;
        grid.NotifyCellsChanged(GroundGrid::kHeightsChanged, {index});
    }

    // The grid is given the addresses of both fakes, so they are declared before it and destroyed
    // after it.
    FakeSurfaceManager surfaces;
    FakeGroundViewer viewer;
    GroundGrid grid;
};

TEST_F(GroundGridTest, InitializeFillsFlatGround)
{
    EXPECT_EQ(grid.GetGridSize(), 5);
    EXPECT_EQ(grid.Heights().GetCell(24), 0.1f);
    EXPECT_EQ(grid.Normals().GetCell(0), (NiPoint3{0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(grid.Normals().GetCell(12), (NiPoint3{0.0f, 0.0f, 1.0f}));
    const SurfaceData& s = grid.Surfaces().GetCell(3);
    EXPECT_EQ(s.baseSurface, 7);
    EXPECT_EQ(s.shownSurface, 7);
    EXPECT_EQ(s.flags, SurfaceData::kModifiable);
    EXPECT_FLOAT_EQ(grid.GetHighestHeight(), 0.1f);
    EXPECT_FLOAT_EQ(grid.GetLowestHeight(), 0.1f);

    GroundGrid single;
    // One vertex has no neighbours and no spacing to divide by, and this grid has no services
    // either; it still gets an upright normal.
    ASSERT_TRUE(single.Initialize(1, 0.0f, true));
    EXPECT_EQ(single.Normals().GetCell(0), (NiPoint3{0.0f, 0.0f, 1.0f}));
}

TEST_F(GroundGridTest, HeightChangeWidensRangeAndUpdatesInteriorNormals)
{
    Raise(12, 0.5f);
    EXPECT_FLOAT_EQ(grid.GetHighestHeight(), 0.5f);
    EXPECT_FLOAT_EQ(grid.GetLowestHeight(), 0.1f);
    // The raised peak itself is flat by central differences; its neighbours are not,
    // but only the changed vertex is recomputed.
    EXPECT_EQ(grid.Normals().GetCell(12), (NiPoint3{0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(grid.Normals().GetCell(13), (NiPoint3{0.0f, 0.0f, 1.0f}));
    // The height of 13 is unchanged, but its west neighbour 12 has risen, so its normal is out of
    // date until 13 itself is announced.
    grid.NotifyCellsChanged(GroundGrid::kHeightsChanged, {13});
    const NiPoint3 n = grid.Normals().GetCell(13);
    // Slope falls towards east: dx = (0.5, 0, -0.4), dy = (0, 0.5, 0).
    EXPECT_NEAR(n.x, 0.4f / std::sqrt(0.41f), 1e-5f);
    EXPECT_NEAR(n.z, 0.5f / std::sqrt(0.41f), 1e-5f);
    ASSERT_EQ(viewer.geometry.size(), 2u);
    EXPECT_EQ(viewer.geometry[1], (std::set<int>{13}));

    // Lowering below the range only widens it; border vertices keep their normals.
    Raise(0, -0.3f);
    EXPECT_FLOAT_EQ(grid.GetLowestHeight(), -0.3f);
    EXPECT_EQ(grid.Normals().GetCell(0), (NiPoint3{0.0f, 0.0f, 1.0f}));
}

TEST_F(GroundGridTest, SteepGroundGetsRockOfItsDirection)
{
    struct Case
    {
        NiPoint3 normal;
        int32_t rock;
    };
    const Case cases[] = {
        {{-0.8f, 0.0f, 0.6f}, 31},  // facing west, folded to east
        {{0.0f, -0.8f, 0.6f}, 33},  // facing south
        {{0.56f, 0.56f, 0.6f}, 32}, // north-east
        {{0.56f, -0.56f, 0.6f}, 30},
    };
    for (const Case& c : cases)
    {
        // A z of 0.6 is below the grid's initial cosine limit, so the vertex counts as steep.
        // Opposite directions share a rock: west uses the east one, south the north one.
        grid.Normals().GetCell(6) = c.normal;
        grid.Surfaces().GetCell(6).surfaceValue = 5.0f;
        // The result tells whether a surface changed. Every case leads to a rock other than the
        // one shown before, so the first call says true and the repeated one false. The change
        // also clears the 5.0 put into surfaceValue.
        EXPECT_TRUE(grid.UpdateAutoRock({6}));
        EXPECT_EQ(grid.Surfaces().GetCell(6).shownSurface, c.rock);
        EXPECT_EQ(grid.Surfaces().GetCell(6).surfaceValue, 0.0f);
        EXPECT_FALSE(grid.UpdateAutoRock({6}));
    }
    // z exactly at the cosine counts as flat and restores the base surface.
    grid.SetAutoRockCosine(0.6f);
    EXPECT_TRUE(grid.UpdateAutoRock({6}));
    EXPECT_EQ(grid.Surfaces().GetCell(6).shownSurface, 7);
}

TEST_F(GroundGridTest, SingleRockAndChangeKinds)
{
    GroundGrid single;
    single.SetServices(&surfaces, &viewer);
    ASSERT_TRUE(single.Initialize(3, 0.0f, true));
    // The fake's useSingleRock is still false; passing true as the third argument of Initialize is
    // enough to get 20 where the direction alone would give the east rock, 31.
    EXPECT_EQ(single.ChooseRockSurface(NiPoint3{1.0f, 0.0f, 0.0f}), 20);

    grid.Heights().GetCell(12) = 0.9f;
    // Kinds 3 and 2 are ignored entirely: the 0.9 written above neither widens the height range
    // nor reaches the viewer.
    grid.NotifyCellsChanged(3, {12});
    grid.NotifyCellsChanged(2, {12});
    EXPECT_FLOAT_EQ(grid.GetHighestHeight(), 0.1f);
    EXPECT_TRUE(viewer.geometry.empty() && viewer.surfaces.empty() && viewer.shading.empty());
    grid.NotifyCellsChanged(GroundGrid::kShadingChanged, {12});
    grid.NotifyCellsChanged(GroundGrid::kSurfacesChanged, {1, 2});
    EXPECT_EQ(viewer.shading.size(), 1u);
    EXPECT_EQ(viewer.surfaces, (std::vector<std::set<int>>{{1, 2}}));

    grid.Reset();
    grid.NotifyCellsChanged(GroundGrid::kShadingChanged, {12});
    EXPECT_EQ(viewer.shading.size(), 1u);
}

TEST_F(GroundGridTest, LockCounterPinsVertices)
{
    GroundLockCounter locks;
    ASSERT_TRUE(locks.Initialize(25));
    // Locks are counted per vertex: the flag goes with the first lock and returns when the count
    // is back at 0, here after the second Unlock.
    locks.Lock(grid, 4);
    locks.Lock(grid, 4);
    EXPECT_EQ(grid.Surfaces().GetCell(4).flags & SurfaceData::kModifiable, 0u);
    locks.Unlock(grid, 4);
    EXPECT_EQ(grid.Surfaces().GetCell(4).flags & SurfaceData::kModifiable, 0u);
    locks.Unlock(grid, 4);
    EXPECT_EQ(grid.Surfaces().GetCell(4).flags & SurfaceData::kModifiable,
              SurfaceData::kModifiable);
    // One Unlock too many leaves the count at 0, and indices outside the 25 vertices are ignored.
    locks.Unlock(grid, 4);
    EXPECT_EQ(locks.GetCount(4), 0);
    locks.Lock(grid, 25);
    locks.Lock(grid, -1);
    EXPECT_EQ(locks.GetCount(25), 0);
}

TEST_F(GroundGridTest, LockCountDoesNotWrap)
{
    CapturedLog log;
    GroundLockCounter locks;
    ASSERT_TRUE(locks.Initialize(25));
    // The count stops at 255. The 256th lock is logged and not counted; wrapping to 0 would make a
    // locked vertex look free.
    for (int i = 0; i < 256; ++i)
    {
        locks.Lock(grid, 9);
    }
    EXPECT_EQ(locks.GetCount(9), 255);
    EXPECT_EQ(log.debugs, (std::vector<std::string>{"LockCount overflow"}));
    // 255 - 254 leaves one lock, so the vertex must still be pinned.
    for (int i = 0; i < 254; ++i)
    {
        locks.Unlock(grid, 9);
    }
    EXPECT_EQ(grid.Surfaces().GetCell(9).flags & SurfaceData::kModifiable, 0u);
}
