/*
 * Checks how a walker's list of recently used way cells is kept and how the search for a fresh way
 * cell uses it. The fixture registers one controller by name, lays way surfaces on a grid and
 * builds walkers that carry the needed variables. Tests then call Update or the search functions
 * directly and read the walker's variables back. The walkers of a test share the grid, so the
 * order of laying ways and searching matters.
 */
#include "controllers/LastWayCellListController.h"

#include "actors/motion/ActorMoveFixture.h"
#include "actors/motion/LastWayCells.h"
#include "actors/visitor/VisitorDirection.h"
#include "ai/AISystemImpl.h"
#include "core/MTRand.h"
#include "objects/Keywords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {
constexpr int32_t kStrollWaySurface = 8;

class LastWayCellsTest : public ActorMoveFixture
{
protected:
    LastWayCellsTest()
    {
        // A fixed seed makes the random turns of ChoosePreferredDirection the same on each run.
        MTRAND().Seed(43);
        m_controller = new LastWayCellListController;
        // The name given here decides the settings: under this one the list size is 3, while the
        // controller registered as "unsetlist" further down gets none.
        AISYSTEM().AddController("lastwaycelllist", m_controller, 0);
    }

    // A walker on ways standing on the vertex (column, row), facing east.
    static GameObjectPtr MakeStroller(uint32_t id, int32_t column, int32_t row,
                                      const STDvector<GameInt>& recent = {})
    {
        GameObjectPtr walker = MakeWalker(id, float(column * kCellSize), float(row * kCellSize));
        walker->GetVariable<bool>(WAYMODE) = true;
        walker->GetVariable<GameInt>(CELL) = Cell(column, row);
        // The -1 values stand for "nothing written yet", so a test can tell an untouched walker
        // from one that has been changed.
        walker->AddVariable<GameInt>("lastwaycell", -1);
        walker->AddVariable<float>("lastwaycelldirection", -1.0f);
        walker->AddVariable<STDvector<GameInt>>("lastwaycelllist", recent);
        walker->AddVariable<float>("preferreddirection", -1.0f);
        return walker;
    }

    static void LayWays(std::initializer_list<int32_t> cells)
    {
        for (const int32_t cell : cells)
        {
            SetSurface(cell, kStrollWaySurface);
        }
    }

    static STDvector<GameInt> ListOf(const GameObjectPtr& walker)
    {
        return walker->GetVariable<STDvector<GameInt>>(LASTWAYCELLLIST);
    }

    // The circular distance of two angles.
    static float AngleApart(float a, float b)
    {
        // remainder brings the difference into -π to π, so angles on either side of the wrap count
        // as close: 0.1 and 2π - 0.1 are 0.2 apart.
        return std::abs(std::remainder(a - b, 2.0f * std::numbers::pi_v<float>));
    }

    LastWayCellListController* m_controller = nullptr;
};

TEST_F(LastWayCellsTest, TheListKeepsTheNewestWayCellsUpToItsSize)
{
    ASSERT_EQ(m_controller->GetMaxListSize(), 3u);
    const int32_t a = Cell(1, 4), b = Cell(2, 4), c = Cell(3, 4), n = Cell(4, 4);
    LayWays({a, b, c, n});
    GameObjectPtr walker = MakeStroller(1, 4, 4, {a, b, c});
    // The list is full, so adding n pushes the oldest entry out: {a, b, c} becomes {b, c, n}.
    m_controller->Update(walker);
    EXPECT_EQ(ListOf(walker), (STDvector<GameInt>{b, c, n}));
    EXPECT_EQ(walker->GetVariable<GameInt>(LASTWAYCELL), n);
    // A cell already in the list leaves it as it is.
    m_controller->Update(walker);
    EXPECT_EQ(ListOf(walker), (STDvector<GameInt>{b, c, n}));

    // A lowered size drops the newest entries first.
    GameObjectPtr crowded = MakeStroller(2, 1, 4, {a, b, c, n, Cell(5, 4)});
    // This walker stands on a, which its list already holds, so nothing is appended and only the
    // cut from five entries to three shows.
    m_controller->Update(crowded);
    EXPECT_EQ(ListOf(crowded), (STDvector<GameInt>{a, b, c}));
}

TEST_F(LastWayCellsTest, GrassIndoorsOrOffTheWaysChangeNothing)
{
    LayWays({Cell(4, 4)});
    struct Case
    {
        const char* name;
        int32_t column;
        bool indoor;
        bool wayMode;
    };
    const Case cases[] = {{"on grass", 5, false, true},
                          {"indoors", 4, true, true},
                          {"not keeping to ways", 4, false, false}};
    uint32_t id = 10;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // One entry is put in beforehand, so that a list left alone differs from a list that was
        // emptied.
        GameObjectPtr walker = MakeStroller(++id, c.column, 4, {Cell(1, 1)});
        walker->GetVariable<bool>(INDOOR) = c.indoor;
        walker->GetVariable<bool>(WAYMODE) = c.wayMode;
        m_controller->Update(walker);
        EXPECT_EQ(ListOf(walker), STDvector<GameInt>{Cell(1, 1)});
        EXPECT_EQ(walker->GetVariable<GameInt>(LASTWAYCELL), -1);
    }

    // A kind without "maxlistsize" keeps no list at all.
    LastWayCellListController* unset = new LastWayCellListController;
    AISYSTEM().AddController("unsetlist", unset, 0);
    GameObjectPtr walker = MakeStroller(20, 4, 4);
    unset->Update(walker);
    EXPECT_TRUE(ListOf(walker).empty());
}

TEST_F(LastWayCellsTest, TheFreeWayCellSearchSkipsRecentCellsAndStopsAtItsDepth)
{
    LayWays({Cell(4, 4), Cell(5, 4)});
    GameObjectPtr walker = MakeStroller(1, 4, 4, {Cell(4, 4)});
    EXPECT_TRUE(IsInLastWayCellList(walker, Cell(4, 4)));
    EXPECT_FALSE(IsInLastWayCellList(walker, Cell(5, 4)));
    // Depth 0 does not reach past the start cell, which is recent, so the result is cell -1; depth
    // 1 reaches the free neighbour (5, 4).
    EXPECT_EQ(FindFreeWayCell(walker, Cell(4, 4), 0).cell, -1);
    const cPosition found = FindFreeWayCell(walker, Cell(4, 4), 1);
    EXPECT_EQ(found, System().GetCellPosition(Cell(5, 4)));
    // Off the grid there is nothing to search.
    EXPECT_EQ(FindFreeWayCell(walker, -5, 3).cell, -1);
}

TEST_F(LastWayCellsTest, ThePreferredDirectionLeadsToFreshWayCells)
{
    // This must run before the ways are laid: with none to find, the call fails and leaves the
    // direction at -1.
    GameObjectPtr lost = MakeStroller(1, 4, 4);
    EXPECT_FALSE(ChoosePreferredDirection(lost));
    EXPECT_EQ(lost->GetVariable<float>(PREFERREDDIRECTION), -1.0f);

    LayWays({Cell(4, 4), Cell(5, 4)});
    GameObjectPtr walker = MakeStroller(2, 4, 4);
    walker->GetVariable<float>(PREFERREDDIRECTION) = 0.0f;
    for (int call = 0; call < 16; ++call)
    {
        ASSERT_TRUE(ChoosePreferredDirection(walker));
        // Now and then turned within the 45° sector around east.
        EXPECT_LE(AngleApart(walker->GetVariable<float>(PREFERREDDIRECTION), 0.0f),
                  std::numbers::pi_v<float> / 8.0f + 1e-5f);
        // Reset each round, since the turns could otherwise add up and leave the sector, whose
        // half width is π/8 or 22.5°.
        walker->GetVariable<float>(PREFERREDDIRECTION) = 0.0f;
    }

    GameObjectPtr tired = MakeStroller(3, 4, 4, {Cell(5, 4)});
    tired->GetVariable<float>(PREFERREDDIRECTION) = 0.0f;
    EXPECT_FALSE(ChoosePreferredDirection(tired));
    // The first direction whose way cell was walked on recently.
    EXPECT_LE(AngleApart(tired->GetVariable<float>(PREFERREDDIRECTION), 0.0f),
              std::numbers::pi_v<float> / 8.0f + 1e-5f);
}
} // namespace
