/*
 * Checks the collision system from loading to release, and the adapters round it: query callback,
 * partitioned square, error handler, library loader and self test. The fixture performs a first
 * load and keeps its outcome in loaded; tests that build on that load assert it first, others load
 * again with numbers of their own. Results are read back through the system, its mesh and its
 * shapes. Where layer obstacles are tested, a cell is locked first and then refreshed by a load or
 * a timer tick, because the refresh is what brings the obstacle up to date. The adapter tests at
 * the end run without the fixture.
 */
#include "CollisionFixture.h"
#include "ai/collision/PathEngineLoading.h"
#include "ai/collision/cErrorHandler.h"
#include "ai/collision/cPartitionedSquare.h"
#include "ai/collision/cPathQueryCallBack.h"
#include "app/events/EventData.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <type_traits>

class CollisionSystemTest : public CollisionFixture
{
protected:
    // Reloads with other size-shape settings.
    bool LoadWithShapes(int32_t count, float minRadius, float maxRadius)
    {
        // The range must be set before the load, since the load builds the shape table from it.
        // With 50 shapes from 10 to 500 the radii lie (500 - 10) / 49 = 10 apart.
        System().SetSizeShapeRange(count, minRadius, maxRadius);
        return System().LoadPathEngine(kTiles, kVerticesPerTile, kCellSize);
    }
};

TEST_F(CollisionSystemTest, LoadBuildsGridMeshAndFiftyOctagons)
{
    ASSERT_TRUE(loaded);
    CollisionSystemImpl& system = System();
    EXPECT_TRUE(system.IsLoaded());
    EXPECT_EQ(system.GetGridSide(), 9);
    // A cell stands for a terrain vertex, not for the square between four vertices, so 9 a side
    // give 9 * 9 = 81.
    EXPECT_EQ(system.GetCellCount(), 81);
    EXPECT_EQ(system.GetCellSize(), 200);
    ASSERT_NE(system.GetMesh(), nullptr);
    ASSERT_EQ(system.GetSizeShapes().size(), 50u);
    for (size_t i = 0; i < 50; ++i)
    {
        EXPECT_NE(system.GetSizeShapes()[i], nullptr) << i;
        EXPECT_FLOAT_EQ(system.GetShapeRadii()[i], 10.0f * float(i + 1)) << i;
    }
    // The octagon of radius 30 has k = 3: its first vertex is (12, 27).
    int32_t x = 0;
    int32_t y = 0;
    system.GetSizeShapes()[2]->vertex(0, x, y);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 27);
    EXPECT_TRUE(system.GetMesh()->shapeCanCollide(system.GetSizeShapes()[2]));
    EXPECT_TRUE(system.GetMesh()->shapeCanPathfind(system.GetSizeShapes()[2]));
    // Layer squares of half side 99 for 200-unit cells.
    for (int32_t edge = 0; edge < CollisionSystemImpl::kEdgeLayerCount; ++edge)
    {
        iShape* square = system.GetLayerShape(edge);
        ASSERT_NE(square, nullptr);
        square->vertex(0, x, y);
        // (200 >> 1) - 1 = 99 is one unit short of half a cell, which leaves 2 units between the
        // squares of neighbouring cells.
        EXPECT_EQ(x, 99);
        EXPECT_EQ(y, 99);
    }
}

TEST_F(CollisionSystemTest, CellPositionsLieOnTheTerrainVertices)
{
    ASSERT_TRUE(loaded);
    CollisionSystemImpl& system = System();
    // Coordinates of 0 move to 1 so that the point lies on the mesh.
    const cPosition first = system.GetCellPosition(0);
    EXPECT_EQ(first.x, 1);
    EXPECT_EQ(first.y, 1);
    EXPECT_NE(first.cell, -1);
    // Column 3 and row 2 differ on purpose: x = 3 * 200 and y = 2 * 200 would show it if the axes
    // were swapped.
    const cPosition inner = system.GetCellPosition(Cell(3, 2));
    EXPECT_EQ(inner.x, 600);
    EXPECT_EQ(inner.y, 400);
    EXPECT_TRUE(system.GetMesh()->isValidPosition(inner));
    // 8 * 200 = 1600 is the far edge of the mesh. Unlike 0, it is a valid coordinate as it stands
    // and is not moved inwards.
    const cPosition last = system.GetCellPosition(Cell(8, 8));
    EXPECT_EQ(last.x, 1600);
    EXPECT_EQ(last.y, 1600);
    EXPECT_NE(last.cell, -1);
}

TEST_F(CollisionSystemTest, CellPositionOutsideTheGridIsAnUnchangeableNoPosition)
{
    ASSERT_TRUE(loaded);
    // The reference has to be removed first, because is_const does not look through a reference
    // type and would give false for a reference to const.
    static_assert(std::is_const_v<std::remove_reference_t<decltype(System().GetCellPosition(0))>>);
    // Valid cells run from 0 to 80, so these are the first number on either side and one far
    // beyond the grid.
    for (const int32_t cell : {-1, 81, 1 << 30})
    {
        EXPECT_EQ(System().GetCellPosition(cell).cell, -1) << cell;
    }
}

TEST_F(CollisionSystemTest, ShapeForRadiusGivesTheNearestSmallerShape)
{
    ASSERT_TRUE(loaded);
    CollisionSystemImpl& system = System();
    struct Case
    {
        float asked;
        float given;
        size_t index;
    };
    // Between two shapes the smaller one is taken, even for 499.9, which lies much nearer to 500
    // than to 490. Below the table the first shape is given although it is larger than asked, and
    // above it the last.
    for (const Case c : {Case{35.0f, 30.0f, 2}, Case{5.0f, 10.0f, 0}, Case{10.0f, 10.0f, 0},
                         Case{499.9f, 490.0f, 48}, Case{1000.0f, 500.0f, 49}})
    {
        // The radius is both input and output: the call replaces it with the radius of the shape
        // it returns, so every case starts from a fresh copy.
        float radius = c.asked;
        EXPECT_EQ(system.ShapeForRadius(radius), system.GetSizeShapes()[c.index]) << c.asked;
        EXPECT_FLOAT_EQ(radius, c.given) << c.asked;
    }
}

TEST_F(CollisionSystemTest, NewSizeShapeIsASeparateOctagon)
{
    ASSERT_TRUE(loaded);
    // 35 gives k = 3, as 30 does, so vertex 7 is (-4k, 9k) = (-12, 27) and the outline equals that
    // of table entry 2. The shape is still an object of its own, and the caller has to destroy it.
    iShape* shape = System().NewSizeShape(35.0f);
    ASSERT_NE(shape, nullptr);
    EXPECT_NE(shape, System().GetSizeShapes()[2]);
    ASSERT_EQ(shape->size(), 8);
    int32_t x = 0;
    int32_t y = 0;
    shape->vertex(7, x, y);
    EXPECT_EQ(x, -12);
    EXPECT_EQ(y, 27);
    // The mesh is prepared for the shape objects of the table, not for outlines, so an equal
    // octagon made after the load cannot be used for collision on it.
    EXPECT_FALSE(System().GetMesh()->shapeCanCollide(shape));
    shape->destroy();
    // k = 0 gives a point, which the library refuses.
    EXPECT_EQ(System().NewSizeShape(5.0f), nullptr);
}

TEST_F(CollisionSystemTest, UnusableSizeSettingsFailTheLoadAndTurnTheLayersOff)
{
    struct Case
    {
        int32_t count;
        float minRadius;
        float maxRadius;
    };
    // In turn: no shapes, a single shape, a first radius so small that its octagon would shrink to
    // a point, and a range whose ends are equal.
    for (const Case c : {Case{0, 1.0f, 2.0f}, Case{1, 1.0f, 2.0f}, Case{50, 0.01f, 500.0f},
                         Case{50, 10.0f, 10.0f}})
    {
        EXPECT_FALSE(LoadWithShapes(c.count, c.minRadius, c.maxRadius)) << c.count;
        CollisionSystemImpl& system = System();
        EXPECT_FALSE(system.IsLoaded());
        float radius = 35.0f;
        EXPECT_EQ(system.ShapeForRadius(radius), nullptr);
        // The layer operations stay safe with the empty tables of the failed load.
        system.RefreshAllCells();
        system.RefreshFrontierCell(0);
        system.RefreshLawnCell(0);
        system.RefreshEditedCells(1, {0, 1});
        EXPECT_FALSE(system.HasLayerAt(0, CollisionSystemImpl::kLawn));
        EXPECT_EQ(system.GetCellPosition(0).cell, -1);
        system.Update(EventData{});
    }
    // A failed load does not block a later one: the same system loads as soon as the range is
    // usable.
    EXPECT_TRUE(LoadWithShapes(50, 10.0f, 500.0f));
    EXPECT_TRUE(System().IsLoaded());
}

TEST_F(CollisionSystemTest, LevelNumbersOutsideTheirRangeAreRefused)
{
    struct Case
    {
        int32_t tiles;
        int32_t vertices;
        int32_t cellSize;
    };
    // Besides negative and zero values there are numbers too large to work with: 2^20 tiles times
    // 2^20 vertices is 2^40, and 8 cells of 2^30 units span 2^33, both beyond int32_t. 1000 tiles
    // of 5 vertices overflow nothing but would need 4001 * 4001 cells, about 16 million. The last
    // case shows that the vertex count is checked even when there are no tiles.
    for (const Case c : {Case{-1, 5, 200}, Case{2, 1, 200}, Case{2, 0, 200}, Case{2, 5, 0},
                         Case{2, 5, -200}, Case{1 << 20, 1 << 20, 200}, Case{1000, 5, 200},
                         Case{2, 5, 1 << 30}, Case{0, 1 << 30, 200}})
    {
        // A capture per case, so that the single line counted below belongs to that case alone.
        CapturedLog log;
        EXPECT_FALSE(System().LoadPathEngine(c.tiles, c.vertices, c.cellSize)) << c.tiles;
        ASSERT_EQ(log.debugs.size(), 1u);
        EXPECT_EQ(log.debugs[0].find("Collision system size is invalid (numtiles "), 0u);
        EXPECT_FALSE(System().IsLoaded());
        EXPECT_EQ(System().GetCellCount(), 0);
        EXPECT_EQ(System().GetMesh(), nullptr);
    }
}

TEST_F(CollisionSystemTest, NoTilesBuildNoMeshAndPlaceNoLayerObstacle)
{
    // The cell is locked before the load, so the missing obstacle further down comes from the
    // missing mesh and not from an unlocked cell.
    Lock(0);
    ASSERT_TRUE(System().LoadPathEngine(0, 5, 200));
    CollisionSystemImpl& system = System();
    EXPECT_EQ(system.GetMesh(), nullptr);
    // The side is tiles * (vertices - 1) + 1, which is 1 even for 0 tiles.
    EXPECT_EQ(system.GetCellCount(), 1);
    EXPECT_EQ(system.GetCellPosition(0).cell, -1);
    EXPECT_EQ(system.GetSizeShapes().size(), 50u);
    EXPECT_FALSE(system.HasLayerAt(0, CollisionSystemImpl::kFrontier));
}

TEST_F(CollisionSystemTest, CellsTooSmallForALayerSquarePlaceNoLayerObstacle)
{
    Lock(Cell(4, 4));
    // Half side (2 >> 1) - 1 = 0: the library refuses the square.
    ASSERT_TRUE(System().LoadPathEngine(kTiles, kVerticesPerTile, 2));
    EXPECT_NE(System().GetMesh(), nullptr);
    // The load succeeds without the square; a layer with no shape just places no obstacles.
    EXPECT_EQ(System().GetLayerShape(0), nullptr);
    EXPECT_FALSE(System().HasLayerAt(Cell(4, 4), CollisionSystemImpl::kFrontier));
}

TEST_F(CollisionSystemTest, UpdateRefreshesTwoCellsPerTickOnASmallGrid)
{
    ASSERT_TRUE(loaded);
    CollisionSystemImpl& system = System();
    EXPECT_EQ(system.GetRefreshCursor(), 0);
    // The cursor stands on 2 after the first tick, so this checks that the cell it stops on is
    // covered by that tick.
    const int32_t cell = 2;
    Lock(cell);
    EXPECT_FALSE(system.Update(EventData{}));
    EXPECT_EQ(system.GetRefreshCursor(), 2);
    EXPECT_TRUE(system.HasLayerAt(cell, CollisionSystemImpl::kFrontier));
    // 81 cells wrap after 40 more ticks: cursor 82 -> 0, then 1.
    for (int32_t tick = 0; tick < 40; ++tick)
    {
        system.Update(EventData{});
    }
    EXPECT_EQ(system.GetRefreshCursor(), 1);
}

TEST_F(CollisionSystemTest, ParkSizedGridRefreshes497CellsPerTick)
{
    // 8 tiles of 32 vertices per side: 249 x 249 cells of 200 units.
    ASSERT_TRUE(TERRAIN().Initialize(8, 32, 200.0f, 1));
    ASSERT_TRUE(System().LoadPathEngine(8, 32, 200));
    CollisionSystemImpl& system = System();
    // Neighbouring tiles share their border vertices: 8 * (32 - 1) + 1 = 249.
    EXPECT_EQ(system.GetGridSide(), 249);
    EXPECT_EQ(system.GetCellCount(), 249 * 249);
    // The fallback ground is never needed: the partitioned square covers 248 cells of 200.
    EXPECT_EQ(system.GetCellPosition(249 * 249 - 1).x, 49600);
    EXPECT_NE(system.GetCellPosition(249 * 249 - 1).cell, -1);
    system.Update(EventData{});
    // At 497 cells a tick, all 62001 cells are covered in 125 ticks.
    EXPECT_EQ(system.GetRefreshCursor(), 497);
    system.Update(EventData{});
    EXPECT_EQ(system.GetRefreshCursor(), 994);
}

TEST_F(CollisionSystemTest, LoadRegistersTheTimerAndReleaseRemovesIt)
{
    ASSERT_TRUE(loaded);
    const auto registered = [] {
        for (const EventCallbackEntry& entry : EVENTSYSTEM().GetCallbacks(evtTimer))
        {
            // A removed callback can stay in the list with its flag set, so the name alone does
            // not prove that the timer is live.
            if (entry.name == "CollisionSystemImpl::Update" && !entry.removed)
            {
                EXPECT_EQ(entry.interval, 1u);
                EXPECT_EQ(entry.level, 2u);
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(registered());
    // A reload replaces the previous load, its timer included, and refreshes every cell.
    Lock(Cell(3, 3));
    ASSERT_TRUE(System().LoadPathEngine(kTiles, kVerticesPerTile, kCellSize));
    EXPECT_TRUE(System().HasLayerAt(Cell(3, 3), CollisionSystemImpl::kFrontier));
    int32_t live = 0;
    for (const EventCallbackEntry& entry : EVENTSYSTEM().GetCallbacks(evtTimer))
    {
        live += entry.name == "CollisionSystemImpl::Update" && !entry.removed ? 1 : 0;
    }
    EXPECT_EQ(live, 1);
    System().Release();
    EXPECT_FALSE(registered());
    EXPECT_EQ(System().GetMesh(), nullptr);
    EXPECT_EQ(System().GetCellCount(), 0);
    EXPECT_TRUE(System().GetSizeShapes().empty());
    EXPECT_EQ(System().GetLayerShape(0), nullptr);
    EXPECT_EQ(System().GetLayerMap(CollisionSystemImpl::kFrontier).Get(), nullptr);
}

TEST_F(CollisionSystemTest, ConstructionStartsUnloadedWithTheDefaultCellSize)
{
    // Built apart from the fixture's system, so no load has touched its values.
    CollisionSystemImpl fresh;
    EXPECT_EQ(fresh.GetCellSize(), 200);
    EXPECT_EQ(fresh.GetSizeShapeCount(), 0);
    EXPECT_EQ(fresh.GetQueryCentre().cell, -1);
    EXPECT_FALSE(fresh.IsLoaded());
}

TEST(CollisionQueryCallBack, AbortsExactlyWhenTheBudgetRunsOut)
{
    cPathQueryCallBack callBack;
    callBack.frequency = 5;
    EXPECT_EQ(callBack.callBackFrequency(), 5);
    EXPECT_FALSE(callBack.abort());
    callBack.budget = 3;
    // Restart fills remaining from the budget. The calls then count 3 to 2, 2 to 1 and 1 to 0, and
    // only the one that reaches 0 aborts; afterwards remaining stays at 0 and abort gives false,
    // as it does with no budget set.
    callBack.Restart();
    EXPECT_FALSE(callBack.abort());
    EXPECT_FALSE(callBack.abort());
    EXPECT_TRUE(callBack.abort());
    EXPECT_FALSE(callBack.abort());
    EXPECT_EQ(callBack.remaining, 0);
}

TEST(CollisionPartitionedSquare, FacesCoverTheSquareInPairs)
{
    // 2 x 2 partitions of 80 units have two triangles each, 8 in all, on 3 x 3 vertices.
    cPartitionedSquare square(80, 2);
    EXPECT_EQ(square.faceCount(), 8);
    EXPECT_EQ(square.vertexCount(), 9);
    // Face 3 (odd, partition 1): b = 1 + 0 = 1 -> corners 1, 2, 5.
    EXPECT_EQ(square.faceVertex(3, 0), 1);
    EXPECT_EQ(square.faceVertex(3, 1), 2);
    EXPECT_EQ(square.faceVertex(3, 2), 5);
    // Face 4 (even, partition 2): b = 2 + 1 = 3 -> corners 3, 7, 6.
    EXPECT_EQ(square.faceVertex(4, 0), 3);
    EXPECT_EQ(square.faceVertex(4, 1), 7);
    EXPECT_EQ(square.faceVertex(4, 2), 6);
    EXPECT_EQ(square.faceVertex(4, 3), -1);
    // Vertex numbers run along y first: 5 = 1 * 3 + 2, so x is 1 * 80 and y is 2 * 80.
    EXPECT_EQ(square.vertexX(5), 80);
    EXPECT_EQ(square.vertexY(5), 160);
    EXPECT_EQ(square.vertexZ(5), 0.0f);
    EXPECT_EQ(square.faceAttribute(0, 0), -1);
}

TEST(CollisionErrorHandler, JoinsAttributesAndSplitsAssertionsFromErrors)
{
    CapturedLog log;
    // Names and values alternate and a null pointer ends the list. In the joined text nothing
    // separates one pair from the next.
    const char* const attributes[] = {"first", "1", "second", "two", nullptr};
    EXPECT_EQ(GetErrorHandler().handle("Assertion", "bad thing", attributes),
              iErrorHandler::CONTINUE);
    ASSERT_EQ(log.console.size(), 1u);
    EXPECT_EQ(log.console[0],
              "pathengine assertion:Assertion;bad thing;name=first;value=1name=second;value=two");
    EXPECT_TRUE(log.errors.empty());
    // A null list counts as no attributes. Any type other than the assertion seen above would be
    // expected here; this one goes to the error log and not to the console.
    EXPECT_EQ(GetErrorHandler().handle("NonFatal", "other", nullptr), iErrorHandler::CONTINUE);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "pathengine error:NonFatal;other;");
}

TEST(CollisionLibraryLoading, OnlyTheLibraryOfItsNameLoads)
{
    EXPECT_NE(LoadPathEngineLibrary(&GetErrorHandler()), nullptr);
    EXPECT_EQ(LoadPathEngineLibrary(&GetErrorHandler(), u"otherEngine"), nullptr);
}

// A library that answers one check wrongly: its root refuses every shape.
class CollisionRefusingEngine final : public iPathEngine
{
public:
    int32_t majorVersion() const override { return 5; }
    int32_t minorVersion() const override { return minor; }
    void setErrorHandler(iErrorHandler*) override {}
    bool isValidShape(int32_t, const int32_t*) const override { return false; }
    iShape* newShape(int32_t, const int32_t*) override { return nullptr; }
    iMesh* loadMeshFromBuffer(const char*, const char*, uint32_t, const char* const*) override
    {
        return nullptr;
    }
    iMesh* buildMesh(const iFaceVertexMesh* const*, int32_t, const char* const*) override
    {
        return nullptr;
    }
    bool meshFormatSupported(int32_t, int32_t) const override { return true; }
    void releaseAll() override {}

    int32_t minor = 3;
};

TEST(CollisionSelfTest, PassesOnTheLibraryAndReportsTheFirstFailedCheck)
{
    CapturedLog log;
    EXPECT_TRUE(
        RunPathEngineSelfTest(LoadPathEngineLibrary(&GetErrorHandler()), &GetErrorHandler()));
    EXPECT_TRUE(log.errors.empty());

    CollisionRefusingEngine refusing;
    // newShape gives null, so the self test stops there and reports that check alone, through the
    // handler it was given.
    EXPECT_FALSE(RunPathEngineSelfTest(&refusing, &GetErrorHandler()));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "pathengine error:NonFatal;newShape() returned 0.;");

    // A wrong version fails silently.
    refusing.minor = 2;
    // The version is looked at before the shapes, so the refused shape is not reported a second
    // time and the count of errors stays at 1.
    EXPECT_FALSE(RunPathEngineSelfTest(&refusing, &GetErrorHandler()));
    EXPECT_EQ(log.errors.size(), 1u);
}
