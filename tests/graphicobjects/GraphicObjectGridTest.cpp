/*
 * Checks a grid that sorts game objects into square cells under a tree of nodes with counts and
 * bounds. The fixture creates and owns the objects; each test adds them to a local grid, changes
 * them, calls Refresh so the grid takes in the new positions, and reads cells, nodes or the
 * visible list. Adding works only after a successful Initialize. A thread manager that was not
 * started makes the grid work in the calling thread, and the last test compares such a grid with
 * one run by four workers.
 */
#include "graphicobjects/GraphicObjectGrid.h"

#include "core/threads/ThreadManager.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/scene/NiCamera.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "objects/Keywords.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// A graphic object with nothing to build; the grid only holds it.
class PlainGraphicObject : public GraphicObject
{
public:
    PlainGraphicObject() : GraphicObject(u"grid", u"plain") {}
    bool Build(GraphicDataEntry*, const WString&) override { return true; }
};

class GraphicObjectGridTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }

    // A game object at the position with a bound of radius 1 around it.
    GameObject& Place(const NiPoint3& position, bool groundFixed = false)
    {
        GameObjectPtr object = new GameObject(u"tree", u"plants");
        object->id = static_cast<uint32_t>(m_kObjects.size() + 1);
        object->AddVariable<NiPoint3>("translation", position);
        object->AddVariable<bool>("groundfixed", groundFixed);
        object->boundCenter = position;
        object->boundRadius = 1.0f;
        m_kObjects.push_back(object);
        return *object;
    }
    // Changes the object alone, position and bound together as Place set them; the grid takes it
    // in at the next Refresh. The object must have its translation variable.
    static void Move(GameObject& object, const NiPoint3& position)
    {
        *object.FindVariableQuiet<NiPoint3>(TRANSLATION) = position;
        object.boundCenter = position;
    }
    // Returns the first cell with the id, or -1. A second copy in a later cell would go unnoticed
    // here, so the node counts are compared as well.
    static int32_t CellHolding(const GraphicObjectGrid& grid, uint32_t id)
    {
        const auto& cells = grid.GetCells();
        for (size_t cell = 0; cell < cells.size(); ++cell)
        {
            if (cells[cell].contains(id))
            {
                return static_cast<int32_t>(cell);
            }
        }
        return -1;
    }

    ThreadManager m_kInline;
    GraphicObjectPtr m_spGraphic = new PlainGraphicObject;
    std::vector<GameObjectPtr> m_kObjects;
};
// The suite that starts worker threads, also run under ThreadSanitizer.
using GraphicObjectGridThreads = GraphicObjectGridTest;
} // namespace

TEST_F(GraphicObjectGridTest, LevelsAndNodesFollowTheCellsPerSide)
{
    // With four children per node, side * side cells need (side * side - 1) / 3 nodes above them:
    // 1 + 4 = 5 for side 4, 1 + 4 + 16 = 21 for side 8. A single cell needs none but still reports
    // one level.
    const struct
    {
        uint32_t side;
        uint32_t levels;
        uint32_t internal;
    } cases[] = {{4, 2, 5}, {64, 6, 1365}, {2, 1, 1}, {1, 1, 0}, {8, 3, 21}};
    for (const auto& c : cases)
    {
        GraphicObjectGrid grid(&m_kInline);
        ASSERT_TRUE(grid.Initialize(c.side, 10.0f)) << c.side;
        EXPECT_EQ(grid.GetLevelCount(), c.levels) << c.side;
        EXPECT_EQ(grid.GetInternalNodeCount(), c.internal) << c.side;
        EXPECT_EQ(grid.GetNodes().size(), c.side * c.side + c.internal) << c.side;
        EXPECT_FALSE(grid.IsThreaded());
    }
    GraphicObjectGrid grid(&m_kInline);
    EXPECT_FALSE(grid.Initialize(0, 10.0f));
    // The side squared is 2^40, which a 32-bit product would wrap to 0.
    EXPECT_FALSE(grid.Initialize(1u << 20, 10.0f)) << "a trillion cells are refused";
    EXPECT_FALSE(grid.Add(Place({}), m_spGraphic)) << "nothing before initialisation";
}

TEST_F(GraphicObjectGridTest, PositionsFallIntoTheirCellAndOutsidersIntoABorderCell)
{
    GraphicObjectGrid grid(&m_kInline);
    ASSERT_TRUE(grid.Initialize(4, 100.0f));
    // Cells count along x first, then y: {50, 250} at size 100 is column 0, row 2, so 2 * 4 + 0 =
    // 8. Each axis is clamped on its own, which puts {-0.5, 120} in column 0 of row 1, cell 4.
    const struct
    {
        NiPoint3 position;
        uint32_t cell;
    } cases[] = {{{50, 50, 0}, 0},    {{150, 50, 0}, 1},       {{50, 250, 0}, 8},
                 {{-500, 50, 0}, 0},  {{1e30f, 1e30f, 0}, 15}, {{399.9f, 0, 0}, 3},
                 {{-0.5f, 120, 0}, 4}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(grid.CellOf(Place(c.position)), c.cell) << c.position.x << ", " << c.position.y;
    }
    GraphicObjectGrid tiny(&m_kInline);
    ASSERT_TRUE(tiny.Initialize(4, 0.25f));
    // Column 2 and row 1 give 1 * 4 + 2 = 6; with a size of 0.25 both would be clamped to 3,
    // giving cell 15.
    EXPECT_EQ(tiny.CellOf(Place({2, 1, 0})), 6u) << "a cell size below 1 counts as 1";
    EXPECT_FALSE(grid.Add(Place({}), nullptr));
}

TEST_F(GraphicObjectGridTest, RefreshMovesEntriesOnceAndStaticOnesOnlyWhenDirty)
{
    GraphicObjectGrid grid(&m_kInline);
    ASSERT_TRUE(grid.Initialize(4, 100.0f));
    GameObject& walker = Place({350, 50, 0}); // cell 3
    GameObject& back = Place({250, 250, 0});  // cell 10
    GameObject& rock = Place({50, 50, 0}, true);
    for (GameObject* object : {&walker, &back, &rock})
    {
        ASSERT_TRUE(grid.Add(*object, m_spGraphic));
    }
    grid.Refresh();
    EXPECT_EQ(grid.GetNodes()[0].count, 3u);

    // The two swap cells, so a pass over the cells in either direction meets an entry that has
    // already moved. The counts of 1 below show that none was lost or doubled.
    Move(walker, {250, 250, 0});
    Move(back, {350, 50, 0});
    Move(rock, {350, 350, 0});
    grid.Refresh();
    EXPECT_EQ(CellHolding(grid, walker.id), 10);
    EXPECT_EQ(CellHolding(grid, back.id), 3);
    EXPECT_EQ(CellHolding(grid, rock.id), 0) << "a clean static object stays";
    // Cell nodes follow the internal ones, so cell c is node cellBase + c; node 0 is the root and
    // counts the whole tree.
    const uint32_t cellBase = grid.GetInternalNodeCount();
    EXPECT_EQ(grid.GetNodes()[cellBase + 10].count, 1u);
    EXPECT_EQ(grid.GetNodes()[cellBase + 3].count, 1u);
    EXPECT_EQ(grid.GetNodes()[0].count, 3u);

    ASSERT_TRUE(grid.Add(rock, m_spGraphic));
    grid.Refresh();
    EXPECT_EQ(CellHolding(grid, rock.id), 15) << "added again, it is dirty";
    EXPECT_EQ(grid.GetNodes()[0].count, 3u) << "and no stale copy stays behind";

    grid.Remove(rock.id);
    EXPECT_EQ(CellHolding(grid, rock.id), -1);
    // Remove takes effect without a Refresh: the emptied cell's bound is back at its base.
    EXPECT_EQ(grid.GetNodes()[cellBase + 15].bound, grid.GetNodes()[cellBase + 15].base);
}

TEST_F(GraphicObjectGridThreads, ThreadedCollectEqualsInlineAndSkipsChildrenAndMirrors)
{
    ThreadManager workers;
    ASSERT_TRUE(workers.Start(4));
    GraphicObjectGrid threaded(&workers);
    GraphicObjectGrid inlined(&m_kInline);
    ASSERT_TRUE(threaded.Initialize(16, 10.0f));
    ASSERT_TRUE(inlined.Initialize(16, 10.0f));
    EXPECT_TRUE(threaded.IsThreaded());
    for (uint32_t i = 0; i < 300; ++i)
    {
        GameObject& object = Place(NiPoint3(float(i * 7 % 160), float(i * 13 % 160), 0.0f));
        // Six objects become children (0, 50, up to 250) and four become mirrors (1, 76, 151,
        // 226); none is both.
        if (i % 50 == 0)
        {
            object.AddVariable<uint32_t>("parentid", 9);
        }
        if (i % 75 == 1)
        {
            object.AddVariable<bool>("mirrorobject", true);
        }
        ASSERT_TRUE(threaded.Add(object, m_spGraphic));
        ASSERT_TRUE(inlined.Add(object, m_spGraphic));
    }
    threaded.Refresh();
    inlined.Refresh();
    NiCamera camera;
    std::vector<GraphicObjectGrid::VisiblePair> fromWorkers;
    std::vector<GraphicObjectGrid::VisiblePair> fromCaller;
    threaded.CollectVisible(camera, fromWorkers);
    inlined.CollectVisible(camera, fromCaller);
    EXPECT_FALSE(fromCaller.empty());
    for (const auto& [object, graphic] : fromCaller)
    {
        EXPECT_FALSE(object->FindVariableQuiet<uint32_t>(PARENTID)) << object->id;
        EXPECT_FALSE(object->GetFlag(MIRROROBJECT)) << object->id;
    }
    // The comparison is about content and not order, so both lists are sorted first.
    std::sort(fromWorkers.begin(), fromWorkers.end());
    std::sort(fromCaller.begin(), fromCaller.end());
    EXPECT_EQ(fromWorkers, fromCaller);
    workers.Stop();
}
