#include "PathBuildFixture.h"

#include "ai/terrain/TerrainImpl.h"
#include "buildmode/controllers/CWayBuildController.h"
#include "objects/GameObjectManager.h"

namespace {

constexpr int32_t kWaySurface = 9;
constexpr int32_t kWayPrice = 10;

class WayBuildControllerTest : public PathBuildFixture
{
protected:
    WayBuildControllerTest()
    {
        TerraformTool& brush = TERRAIN().GetCurrentTool();
        brush.kind = TerraformTool::kGroundSurface;
        brush.surfaceIndex = kWaySurface;
        // Stamps of half width 40 reach only the ground cells of the vertices nearest the
        // path: the cells are 200 wide.
        brush.extentX = 80.0f;
        brush.extentY = 80.0f;
        brush.price = kWayPrice;
        undo.BeginRecord();
    }

    // The cells that carry the way's surface.
    static std::set<int32_t> WayCells()
    {
        std::set<int32_t> cells;
        for (const int32_t cell : AllCells())
        {
            if (Surface(cell).baseSurface == kWaySurface)
            {
                cells.insert(cell);
            }
        }
        return cells;
    }

    // Starts a stroke at (300, 400) and moves the cursor to (x, y).
    GameObjectPtr StrokeTo(float x, float y)
    {
        const GameObjectPtr object = BuildObject(300.0f, 400.0f);
        EXPECT_TRUE(way.StartStroke(object));
        EXPECT_TRUE(way.IsActive());
        CursorAt(x, y);
        EXPECT_TRUE(way.MoveStroke(object));
        EXPECT_TRUE(way.IsValid());
        return object;
    }

    CWayBuildController way;
};

TEST_F(WayBuildControllerTest, PreviewPaintsStampsFromFiftyAlongThePathAndRepaintsOnEachMove)
{
    Lock(Cell(3, 2));
    const GameObjectPtr object = StrokeTo(900.0f, 400.0f);
    // Stamps from x = 350 to 900 on the row y = 400: the cell of the vertex at x = 200
    // lies beyond the first stamp, though not beyond the start; the locked cell stays.
    const std::set<int32_t> east{Cell(2, 2), Cell(4, 2), Cell(5, 2)};
    EXPECT_EQ(WayCells(), east);
    EXPECT_EQ(quantity.quantities.back(), 3.0f);
    ASSERT_TRUE(Find(way.GetEndMarker()));
    EXPECT_EQ(Find(way.GetEndMarker())->GetVariable<cPosition>(POSITION).x, 900);

    CursorAt(300.0f, 1000.0f);
    EXPECT_TRUE(way.MoveStroke(object));
    const std::set<int32_t> north{Cell(1, 2), Cell(2, 2), Cell(1, 3), Cell(2, 3),
                                  Cell(1, 4), Cell(2, 4), Cell(1, 5), Cell(2, 5)};
    EXPECT_EQ(WayCells(), north);
    EXPECT_EQ(ledger.deposit, 100000);
}

TEST_F(WayBuildControllerTest, CommitBooksAndRecordsThePaintAndCancelRevertsIt)
{
    const GameObjectPtr object = StrokeTo(900.0f, 400.0f);
    const uint32_t start = way.GetStartMarker();
    const uint32_t end = way.GetEndMarker();
    EXPECT_TRUE(way.ClickStroke(object));
    EXPECT_EQ(ledger.deposit, 100000 - 4 * kWayPrice);
    EXPECT_EQ(Find(start)->GetVariable<cPosition>(POSITION).x, 900);
    EXPECT_EQ(way.GetStartPosition().x, 900);
    ASSERT_TRUE(undo.Commit());

    // The next segment is previewed and then cancelled: only it goes away.
    undo.BeginRecord();
    CursorAt(900.0f, 1000.0f);
    EXPECT_TRUE(way.MoveStroke(object));
    EXPECT_GT(WayCells().size(), 4u);
    way.EndStroke();
    EXPECT_EQ(WayCells(), (std::set<int32_t>{Cell(2, 2), Cell(3, 2), Cell(4, 2), Cell(5, 2)}));
    EXPECT_FALSE(Find(start));
    EXPECT_FALSE(Find(end));
    EXPECT_EQ(quantity.quantities.back(), 0.0f);

    // Undoing the committed segment gives the ground and the money back.
    EXPECT_TRUE(undo.Undo());
    EXPECT_TRUE(WayCells().empty());
    EXPECT_EQ(ledger.deposit, 100000);
}

// A way is a ground edit: a client paints it and sends the location service its cells.
TEST_F(WayBuildControllerTest, AClientSendsTheCellsOfEachCommittedSegment)
{
    SetRole(kClient);
    const GameObjectPtr object = StrokeTo(900.0f, 400.0f);
    EXPECT_TRUE(groundUpdates.toService.empty()) << "the preview is not sent";
    EXPECT_TRUE(way.ClickStroke(object));
    ASSERT_EQ(groundUpdates.toService.size(), 1u);
    const std::vector<int32_t>& sent = groundUpdates.toService[0];
    EXPECT_EQ(std::set<int32_t>(sent.begin(), sent.end()), WayCells());
    EXPECT_TRUE(groundUpdates.toClients.empty());
}

TEST_F(WayBuildControllerTest, StrokeRestoresTheBrushItSavedOnCancelAndOnAFailedStart)
{
    TerrainImpl& terrain = TERRAIN();
    const GameObjectPtr object = BuildObject(300.0f, 400.0f);
    ASSERT_TRUE(way.StartStroke(object));
    terrain.GetCurrentTool().extentX = 55.0f;
    way.EndStroke();
    EXPECT_FLOAT_EQ(terrain.GetCurrentTool().extentX, 80.0f);

    // No start marker: the stroke does not begin, and the brush it saved is dropped again.
    terrain.GetCurrentTool().extentX = 7.0f;
    terrain.PushTool();
    terrain.GetCurrentTool().extentX = 123.0f;
    GameObjectManager::SetIdCounter(GameObjectManager::kFirstReservedId - 1);
    EXPECT_TRUE(way.StartStroke(object));
    EXPECT_FALSE(way.IsActive());
    EXPECT_TRUE(HasDebug("start in cursor not found"));
    terrain.PopTool();
    EXPECT_FLOAT_EQ(terrain.GetCurrentTool().extentX, 7.0f);
}

} // namespace
