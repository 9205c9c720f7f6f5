/*
 * Tests how objects are filed under the terrain cells: the cell of the nearest vertex, an
 * obstacle's footprint, and the groups of objects with an influence radius. A test makes an
 * object, may register it with the object manager, adds it to the partition, then moves or removes
 * it. It checks both sides of the result: the cell number kept in the object and the ids kept by
 * the cells, which have to agree. Terrain and partition are singletons that the fixture makes
 * anew, terrain first because the number of cells comes from it. A cell is column + row * 9, and
 * -1 means no cell.
 */
#include "ai/AIFixture.h"
#include "ai/CollectObjectsInBox.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "objects/Keywords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
using IdSet = CCellPartitionSystemImpl::IdSet;

// Cells of the rows and columns given, on the 9 x 9 test terrain.
IdSet CellBlock(int32_t firstColumn, int32_t lastColumn, int32_t firstRow, int32_t lastRow)
{
    // Both ends of the ranges are included: CellBlock(3, 5, 3, 5) gives the nine cells 30-32,
    // 39-41 and 48-50 around vertex 40.
    IdSet cells;
    for (int32_t row = firstRow; row <= lastRow; ++row)
    {
        for (int32_t column = firstColumn; column <= lastColumn; ++column)
        {
            cells.insert(column + row * 9);
        }
    }
    return cells;
}
} // namespace

// A 9 x 9 vertex terrain of 100 units a cell (800 units a side) with the border
// locked, and the partition initialised with the two climate groups.
class CellPartitionTest : public AIFixture
{
protected:
    CellPartitionTest()
    {
        for (const char* name : {"autorockcosangle", "defaultterrainheight", "minterrainheight",
                                 "maxterrainheight", "plateaustepheight"})
        {
            DATA().AddDataType<float>(name);
        }
        // Drops what earlier tests left behind; the accessors below then make new objects.
        Singleton<TerrainImpl>::Destroy();
        Singleton<CCellPartitionSystemImpl>::Destroy();
        TerrainImpl& terrain = TERRAIN();
        terrain.SetWaterUnavailable(false);
        // Two patches of 5 vertices a side share their middle vertices, which makes 2 * 4 + 1 = 9.
        // The reset test gets 5 a side from one patch.
        EXPECT_TRUE(terrain.Initialize(2, 5, 100.0f, 1));
        terrain.LockBorderCells();
        GAMEOBJECTMANAGER().AddCategoryFlag(ACTOR);
        // The order of the keys matters: an object that fits both kinds goes to the first one.
        EXPECT_TRUE(CELLPARTITIONSYSTEM().Initialize(
            {static_cast<int32_t>(HEATRADIATOR), static_cast<int32_t>(COOLINGUNIT)}));
    }
    ~CellPartitionTest() override
    {
        // Ids filed by this test would otherwise still be in the cells when the next one starts.
        Singleton<CCellPartitionSystemImpl>::Destroy();
        Singleton<TerrainImpl>::Destroy();
    }

    // An object at (x, y) with a footprint of half sizes (hx, hy), registered
    // with the object manager under the id unless id is 0.
    static GameObjectPtr MakeItem(uint32_t id, float x, float y, float hx = 20.0f, float hy = 20.0f,
                                  bool obstacle = false)
    {
        // This only makes the object. Handing it to the manager is left to Register, as some tests
        // need an object the manager does not list.
        GameObjectPtr object = NewGameObject(u"plain", u"actor");
        object->id = id;
        object->AddVariable<NiPoint3>("translation", NiPoint3(x, y, 5.0f));
        object->AddVariable<NiPoint3>("dimension", NiPoint3(hx, hy, 10.0f));
        object->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 0.0f));
        // Starts as filed nowhere; the partition writes the real cell when the object is added.
        object->AddVariable<GameInt>("cell", -1);
        object->AddVariable<bool>("obstacle", obstacle);
        return object;
    }
    static GameObjectPtr Register(GameObjectPtr object)
    {
        EXPECT_TRUE(GAMEOBJECTMANAGER().AddObject(object));
        return object;
    }
    // The object's own record of its cell. ObjectCellsOf reads the partition's record, so a check
    // of both shows when they drift apart.
    static int32_t CellOf(const GameObjectPtr& object)
    {
        return object->GetVariable<GameInt>(CELL);
    }

    // Every cell whose obstacle ids hold the id.
    static IdSet ObstacleCellsOf(int32_t id)
    {
        IdSet cells;
        for (int32_t cell = 0; cell < 81; ++cell)
        {
            if (CELLPARTITIONSYSTEM().GetObstacleIds(cell).contains(id))
            {
                cells.insert(cell);
            }
        }
        return cells;
    }
    // Searches all 81 cells instead of the expected one, so an id left behind in an old cell is
    // found too. Cells past the end of a shrunken table read as empty.
    static IdSet ObjectCellsOf(int32_t id)
    {
        IdSet cells;
        for (int32_t cell = 0; cell < 81; ++cell)
        {
            if (CELLPARTITIONSYSTEM().GetObjectIds(cell).contains(id))
            {
                cells.insert(cell);
            }
        }
        return cells;
    }
};

TEST_F(CellPartitionTest, CellIndexIsTheNearestVertex)
{
    struct Case
    {
        float x, y;
        int32_t cell;
    };
    // Coordinates are rounded to the nearest vertex: (260, 340) is column 3, row 3, so 3 + 3 * 9 =
    // 30. The grid therefore reaches half a cell past its edge: -40 still belongs to column 0 and
    // 849 to column 8, but -60 and 860 are outside. Huge values and NaN must be sorted out as well
    // and not turned into an index.
    const Case cases[] = {
        {0.0f, 0.0f, 0},   {800.0f, 800.0f, 80},      {260.0f, 340.0f, 30}, {249.0f, 0.0f, 2},
        {-40.0f, 0.0f, 0}, {-60.0f, 0.0f, -1},        {849.0f, 0.0f, 8},    {860.0f, 0.0f, -1},
        {0.0f, 1e9f, -1},  {std::nanf(""), 0.0f, -1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CELLPARTITIONSYSTEM().GetCellIndex(c.x, c.y), c.cell) << c.x << ", " << c.y;
    }
    // Without a terrain there are no cells, so even the first corner gives -1.
    TERRAIN().Reset();
    EXPECT_EQ(CELLPARTITIONSYSTEM().GetCellIndex(0.0f, 0.0f), -1);
}

TEST_F(CellPartitionTest, AddFilesUnderTheNearestVertexOnce)
{
    CCellPartitionSystemImpl& partition = CELLPARTITIONSYSTEM();
    GameObjectPtr item = Register(MakeItem(7, 260.0f, 340.0f));
    EXPECT_FALSE(partition.IsObjectPartitioned(item));
    ASSERT_TRUE(partition.AddObject(item));
    EXPECT_TRUE(partition.IsObjectPartitioned(item));
    EXPECT_EQ(CellOf(item), 30);
    EXPECT_EQ(ObjectCellsOf(7), IdSet{30});
    EXPECT_TRUE(ObstacleCellsOf(7).empty());

    // A second add changes nothing.
    item->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(500.0f, 500.0f, 0.0f);
    // The position was changed behind the partition's back. Filing it now would give vertex 50,
    // but an object that is already partitioned is refused and keeps cell 30.
    EXPECT_FALSE(partition.AddObject(item));
    EXPECT_EQ(CellOf(item), 30);
    EXPECT_EQ(ObjectCellsOf(7), IdSet{30});

    EXPECT_FALSE(partition.AddObject(GameObjectPtr()));
    EXPECT_FALSE(partition.IsObjectPartitioned(GameObjectPtr()));
}

TEST_F(CellPartitionTest, ObjectOutsideTheTerrainIsPartitionedInNoCell)
{
    CCellPartitionSystemImpl& partition = CELLPARTITIONSYSTEM();
    GameObjectPtr item = Register(MakeItem(3, -500.0f, 400.0f, 20.0f, 20.0f, true));
    item->AddVariable<float>("maxinfluenceradius", 10.0f);
    // Being partitioned and having a cell are separate things: the add succeeds and can be undone
    // by a removal, yet the object enters no cell, no footprint and no group, although it is an
    // obstacle with an influence radius.
    ASSERT_TRUE(partition.AddObject(item));
    EXPECT_TRUE(partition.IsObjectPartitioned(item));
    EXPECT_EQ(CellOf(item), -1);
    EXPECT_TRUE(ObjectCellsOf(3).empty());
    EXPECT_TRUE(ObstacleCellsOf(3).empty());
    EXPECT_TRUE(partition.GetGroup(0).empty());
    EXPECT_TRUE(partition.RemoveObject(3));
    EXPECT_FALSE(partition.IsObjectPartitioned(item));
}

TEST_F(CellPartitionTest, ObjectWithoutCellVariableGetsOne)
{
    GameObjectPtr item = Register(MakeItem(4, 400.0f, 400.0f));
    // Takes the variable away again, so that the partition has to create it.
    ASSERT_TRUE(item->RemoveVariable<GameInt>(CELL));
    ASSERT_TRUE(CELLPARTITIONSYSTEM().AddObject(item));
    ASSERT_TRUE(item->HasVariable<GameInt>(CELL));
    EXPECT_EQ(CellOf(item), 40);
    ASSERT_TRUE(CELLPARTITIONSYSTEM().RemoveObject(4));
    // The variable stays after the removal and is set back to -1.
    EXPECT_EQ(CellOf(item), -1);
    EXPECT_TRUE(ObjectCellsOf(4).empty());
}

TEST_F(CellPartitionTest, ObstacleFillsItsPaddedTurnedFootprint)
{
    struct Case
    {
        const char* name;
        float hx, hy, angle;
        IdSet cells;
    };
    // Half a cell of padding on each side (160 + 50 reaches the vertices 200 away);
    // the brush never goes below 100.
    const Case cases[] = {
        {"small", 20.0f, 20.0f, 0.0f, CellBlock(3, 5, 3, 5)},
        {"long along x", 160.0f, 70.0f, 0.0f, CellBlock(2, 6, 3, 5)},
        {"turned a quarter", 160.0f, 70.0f, std::numbers::pi_v<float> / 2.0f,
         CellBlock(3, 5, 2, 6)},
    };
    // A new id for each case, so that something left over from one cannot pass for the result of
    // the next.
    int32_t id = 10;
    for (const Case& c : cases)
    {
        GameObjectPtr item = Register(MakeItem(++id, 400.0f, 400.0f, c.hx, c.hy, true));
        // Has to be set before the add, because the footprint is worked out when the object is
        // filed.
        item->GetVariable<NiPoint3>(ROTATION).z = c.angle;
        ASSERT_TRUE(CELLPARTITIONSYSTEM().AddObject(item)) << c.name;
        EXPECT_EQ(ObstacleCellsOf(id), c.cells) << c.name;
        // The footprint goes into the obstacle ids; as an object the obstacle is listed in its
        // centre cell alone.
        EXPECT_EQ(ObjectCellsOf(id), IdSet{40}) << c.name;
        ASSERT_TRUE(CELLPARTITIONSYSTEM().RemoveObject(static_cast<uint32_t>(id))) << c.name;
        EXPECT_TRUE(ObstacleCellsOf(id).empty()) << c.name;
        EXPECT_TRUE(ObjectCellsOf(id).empty()) << c.name;
    }
}

TEST_F(CellPartitionTest, TurnedObstacleLeavesTheCellsItWasFiledUnder)
{
    GameObjectPtr item = Register(MakeItem(21, 400.0f, 400.0f, 160.0f, 70.0f, true));
    ASSERT_TRUE(CELLPARTITIONSYSTEM().AddObject(item));
    // Turned after filing, as a rotation update does before it re-files: the
    // turned footprint no longer covers columns 2 and 6.
    item->GetVariable<NiPoint3>(ROTATION).z = std::numbers::pi_v<float> / 2.0f;
    // The removal has to work from the cells as they were filed. Taken from the present rotation
    // it would miss 29, 38 and 47 in column 2 and 33, 42 and 51 in column 6, and the id would stay
    // there.
    ASSERT_TRUE(CELLPARTITIONSYSTEM().RemoveObject(21));
    EXPECT_TRUE(ObstacleCellsOf(21).empty());
    ASSERT_TRUE(CELLPARTITIONSYSTEM().AddObject(item));
    EXPECT_EQ(ObstacleCellsOf(21), CellBlock(3, 5, 2, 6));
}

TEST_F(CellPartitionTest, RemoveRefusesUnknownAndUnpartitionedObjects)
{
    CCellPartitionSystemImpl& partition = CELLPARTITIONSYSTEM();
    GameObjectPtr item = Register(MakeItem(5, 400.0f, 400.0f));
    // Known to the manager but not yet filed; 999 is known to neither. Both are refused, and so is
    // a second removal further down.
    EXPECT_FALSE(partition.RemoveObject(5));
    EXPECT_FALSE(partition.RemoveObject(999));
    ASSERT_TRUE(partition.AddObject(item));
    EXPECT_TRUE(partition.RemoveObject(5));
    EXPECT_FALSE(partition.IsObjectPartitioned(item));
    EXPECT_EQ(CellOf(item), -1);
    EXPECT_FALSE(partition.RemoveObject(5));
    // Filed again after a removal.
    EXPECT_TRUE(partition.AddObject(item));
    EXPECT_EQ(ObjectCellsOf(5), IdSet{40});
}

TEST_F(CellPartitionTest, InfluencersAreGroupedByTheirFirstRegisteredKind)
{
    CCellPartitionSystemImpl& partition = CELLPARTITIONSYSTEM();
    struct Case
    {
        uint32_t id;
        bool obstacle, heat, cooling, influence;
    };
    // 31 fits both kinds and goes to the first registered one. 33 fits neither and goes to group
    // 0, the group for the rest. 34 has no influence radius and 35 is no obstacle, so these two
    // join no group.
    const Case cases[] = {
        {31, true, true, true, true},   {32, true, false, true, true},
        {33, true, false, false, true}, {34, true, true, false, false},
        {35, false, true, false, true},
    };
    for (const Case& c : cases)
    {
        GameObjectPtr item = Register(MakeItem(c.id, 400.0f, 400.0f, 20.0f, 20.0f, c.obstacle));
        item->AddVariable<bool>("heatradiator", c.heat);
        item->AddVariable<bool>("coolingunit", c.cooling);
        if (c.influence)
        {
            item->AddVariable<float>("maxinfluenceradius", 300.0f);
        }
        ASSERT_TRUE(partition.AddObject(item)) << c.id;
    }
    EXPECT_EQ(partition.GetGroup(static_cast<int32_t>(HEATRADIATOR)), IdSet{31});
    EXPECT_EQ(partition.GetGroup(static_cast<int32_t>(COOLINGUNIT)), IdSet{32});
    EXPECT_EQ(partition.GetGroup(0), IdSet{33});
    // Asking for a key that was never registered gives an empty group.
    EXPECT_TRUE(partition.GetGroup(static_cast<int32_t>(ACTOR)).empty());

    for (const Case& c : cases)
    {
        // Removing takes the id out of its group as well as out of the cells.
        ASSERT_TRUE(partition.RemoveObject(c.id)) << c.id;
    }
    EXPECT_TRUE(partition.GetGroup(static_cast<int32_t>(HEATRADIATOR)).empty());
    EXPECT_TRUE(partition.GetGroup(static_cast<int32_t>(COOLINGUNIT)).empty());
    EXPECT_TRUE(partition.GetGroup(0).empty());
}

TEST_F(CellPartitionTest, MovingWithinTheCellOnlyMovesTheObject)
{
    CCellPartitionSystemImpl& partition = CELLPARTITIONSYSTEM();
    GameObjectPtr item = Register(MakeItem(41, 400.0f, 400.0f));
    ASSERT_TRUE(partition.AddObject(item));
    // (430, 380) still rounds to column 4, row 4, so the cell stays 40 and only the position and
    // the bound change.
    partition.MoveObject(NiPoint3(430.0f, 380.0f, 2.0f), item);
    const NiPoint3& at = item->GetVariable<NiPoint3>(TRANSLATION);
    EXPECT_EQ(at.x, 430.0f);
    EXPECT_EQ(at.y, 380.0f);
    EXPECT_EQ(at.z, 2.0f);
    // The height is the new z of 2 plus the half height of 10 from the dimension.
    EXPECT_EQ(item->boundCenter, NiPoint3(430.0f, 380.0f, 12.0f)) << "the top point follows";
    EXPECT_EQ(CellOf(item), 40);
    EXPECT_EQ(ObjectCellsOf(41), IdSet{40});

    // 460 rounds to column 5, so the id has to leave cell 40 and enter 41.
    partition.MoveObject(NiPoint3(460.0f, 380.0f, 2.0f), item);
    EXPECT_EQ(CellOf(item), 41);
    EXPECT_EQ(ObjectCellsOf(41), IdSet{41});
    EXPECT_TRUE(partition.IsObjectPartitioned(item));
}

TEST_F(CellPartitionTest, AWalkerIsFiledUnderOneCellOnEveryStep)
{
    CCellPartitionSystemImpl& partition = CELLPARTITIONSYSTEM();
    GameObjectPtr item = Register(MakeItem(45, 400.0f, 400.0f));
    ASSERT_TRUE(partition.AddObject(item));
    struct Step
    {
        float x, y;
        int32_t cell;
        // CELL overwritten by someone else before the step.
        int32_t staleCell;
    };
    // Across cells, off the terrain and back, and within a cell whose CELL was overwritten.
    const Step steps[] = {{460.0f, 380.0f, 41, 40},  {560.0f, 480.0f, 51, 41},
                          {-500.0f, 400.0f, -1, 51}, {-450.0f, 300.0f, -1, -1},
                          {100.0f, 100.0f, 10, -1},  {130.0f, 100.0f, 10, 70}};
    for (const Step& step : steps)
    {
        item->GetVariable<GameInt>(CELL) = step.staleCell;
        partition.MoveObject(NiPoint3(step.x, step.y, 0.0f), item);
        EXPECT_EQ(CellOf(item), step.cell) << step.x << ", " << step.y;
        // Off the terrain the id is in no cell, yet the object stays partitioned, so the step back
        // to (100, 100) files it again.
        EXPECT_EQ(ObjectCellsOf(45), step.cell < 0 ? IdSet{} : IdSet{step.cell})
            << step.x << ", " << step.y;
    }
    ASSERT_TRUE(partition.RemoveObject(45));
    EXPECT_TRUE(ObjectCellsOf(45).empty());
    EXPECT_EQ(CellOf(item), -1);
}

// Filed again as a plain object, a former obstacle keeps no footprint and walks
// from cell to cell; also for an id beyond those the partition keeps in its table.
TEST_F(CellPartitionTest, AFormerObstacleWalksUnderOneCell)
{
    CCellPartitionSystemImpl& partition = CELLPARTITIONSYSTEM();
    for (const uint32_t id : {46u, (1u << 20) + 46u})
    {
        SCOPED_TRACE(id);
        const auto key = static_cast<int32_t>(id);
        GameObjectPtr item = Register(MakeItem(id, 400.0f, 400.0f, 70.0f, 20.0f, true));
        ASSERT_TRUE(partition.AddObject(item));
        // 70 + 50 = 120 along x, and the minimum of 100 along y, reach one vertex on each side.
        EXPECT_EQ(ObstacleCellsOf(key), CellBlock(3, 5, 3, 5));
        ASSERT_TRUE(partition.RemoveObject(id));
        // Changed between removal and add, because the add decides whether a footprint is filed.
        // The old footprint must not come back when the object moves later.
        item->GetVariable<bool>(OBSTACLE) = false;
        ASSERT_TRUE(partition.AddObject(item));
        EXPECT_TRUE(ObstacleCellsOf(key).empty());
        partition.MoveObject(NiPoint3(460.0f, 380.0f, 0.0f), item);
        EXPECT_EQ(CellOf(item), 41);
        EXPECT_EQ(ObjectCellsOf(key), IdSet{41});
        EXPECT_TRUE(ObstacleCellsOf(key).empty());
        ASSERT_TRUE(partition.RemoveObject(id));
        EXPECT_TRUE(ObjectCellsOf(key).empty());
        EXPECT_FALSE(partition.RemoveObject(id));
    }
}

TEST_F(CellPartitionTest, MovingAnObstacleRefilesItsFootprint)
{
    CCellPartitionSystemImpl& partition = CELLPARTITIONSYSTEM();
    GameObjectPtr item = Register(MakeItem(42, 400.0f, 400.0f, 70.0f, 20.0f, true));
    ASSERT_TRUE(partition.AddObject(item));
    EXPECT_EQ(ObstacleCellsOf(42), CellBlock(3, 5, 3, 5));
    // Still nearest to vertex 40, but column 3 is out of reach now.
    partition.MoveObject(NiPoint3(440.0f, 400.0f, 5.0f), item);
    EXPECT_EQ(CellOf(item), 40);
    EXPECT_EQ(ObstacleCellsOf(42), CellBlock(4, 5, 3, 5));
    EXPECT_EQ(ObjectCellsOf(42), IdSet{40});
}

TEST_F(CellPartitionTest, MovingRefilesObjectsTheManagerDoesNotList)
{
    CCellPartitionSystemImpl& partition = CELLPARTITIONSYSTEM();
    // Not registered on purpose: MoveObject is handed the object itself and must manage without
    // finding its id in the manager.
    GameObjectPtr item = MakeItem(43, 400.0f, 400.0f);
    ASSERT_TRUE(partition.AddObject(item));
    partition.MoveObject(NiPoint3(600.0f, 400.0f, 5.0f), item);
    EXPECT_EQ(CellOf(item), 42);
    EXPECT_EQ(ObjectCellsOf(43), IdSet{42});
}

TEST_F(CellPartitionTest, MovingAnUnpartitionedObjectFilesNothing)
{
    GameObjectPtr item = Register(MakeItem(44, 400.0f, 400.0f, 20.0f, 20.0f, true));
    // The object still moves, but a move does not file what was never added, even if it is an
    // obstacle.
    CELLPARTITIONSYSTEM().MoveObject(NiPoint3(600.0f, 600.0f, 5.0f), item);
    EXPECT_EQ(item->GetVariable<NiPoint3>(TRANSLATION).x, 600.0f);
    EXPECT_FALSE(CELLPARTITIONSYSTEM().IsObjectPartitioned(item));
    EXPECT_EQ(CellOf(item), -1);
    EXPECT_TRUE(ObjectCellsOf(44).empty());
    EXPECT_TRUE(ObstacleCellsOf(44).empty());
    // A null object is ignored; the test merely has to get past this call.
    CELLPARTITIONSYSTEM().MoveObject(NiPoint3(0.0f, 0.0f, 0.0f), GameObjectPtr());
}

TEST_F(CellPartitionTest, FootprintBlockedByTheBorderExteriorOrTheEdge)
{
    TerrainImpl& terrain = TERRAIN();
    // An exterior vertex inside the park.
    terrain.GetGroundGrid().Surfaces().GetCell(5 + 3 * 9).flags |= SurfaceData::kExterior;
    struct Case
    {
        const char* name;
        float x, y;
        int32_t cell;
        bool blocked;
    };
    // The brush reaches 100 each way. At y = 150 it covers 50 to 250 and so row 1, at y = 700 it
    // touches row 8 at 800, and at (500, 300) its centre is the marked vertex 32. The first case
    // keeps to columns 2-4 and rows 4-6.
    const Case cases[] = {
        {"inside", 300.0f, 500.0f, 48, false},
        {"reaching the second border column", 300.0f, 150.0f, 21, true},
        {"touching the outer row", 300.0f, 700.0f, 66, true},
        {"over the exterior vertex", 500.0f, 300.0f, 32, true},
        {"off the terrain", -500.0f, -500.0f, -1, true},
    };
    for (const Case& c : cases)
    {
        GameObjectPtr item = MakeItem(50, c.x, c.y, 20.0f, 20.0f, true);
        // These objects are never filed, so their cell is written by hand; (300, 150), for
        // example, rounds to column 3, row 2, which is 21.
        item->GetVariable<GameInt>(CELL) = c.cell;
        EXPECT_EQ(CELLPARTITIONSYSTEM().IsFootprintBlocked(item), c.blocked) << c.name;
    }
    // The override lifts the block by exterior vertices, as 51 shows, but not the one by the
    // border, as 52 shows.
    terrain.SetLoadOverride(true);
    EXPECT_FALSE(CELLPARTITIONSYSTEM().IsFootprintBlocked(MakeItem(51, 500.0f, 300.0f)));
    EXPECT_TRUE(CELLPARTITIONSYSTEM().IsFootprintBlocked(MakeItem(52, 300.0f, 150.0f)));
    // A null object counts as not blocked, unlike one that lies off the terrain.
    EXPECT_FALSE(CELLPARTITIONSYSTEM().IsFootprintBlocked(GameObjectPtr()));
}

TEST_F(CellPartitionTest, ObjectsInCellsByActorsAndObstacles)
{
    CCellPartitionSystemImpl& partition = CELLPARTITIONSYSTEM();
    GameObjectPtr actor = MakeItem(61, 400.0f, 400.0f);
    actor->AddVariable<bool>("actor", true);
    Register(actor);
    GameObjectPtr thing = Register(MakeItem(62, 400.0f, 400.0f));
    GameObjectPtr wall = Register(MakeItem(63, 200.0f, 400.0f, 20.0f, 20.0f, true));
    GameObjectPtr farActor = MakeItem(64, 600.0f, 600.0f);
    farActor->AddVariable<bool>("actor", true);
    Register(farActor);
    for (const GameObjectPtr& object : {actor, thing, wall, farActor})
    {
        ASSERT_TRUE(partition.AddObject(object));
    }
    struct Case
    {
        bool actors, obstacles;
        IdSet expected;
    };
    // 38 lies in the wall's footprint and 40 holds the actor and the plain thing. 999 and -3 do
    // not exist and must be passed over. The far actor is in cell 60, which is not asked for.
    const IdSet cells{38, 40, 999, -3};
    // The plain thing, 62, appears in no row: it is neither actor nor obstacle, so neither switch
    // brings it in.
    const Case cases[] = {
        {true, true, {61, 63}},
        {true, false, {61}},
        {false, true, {63}},
        {false, false, {}},
    };
    for (const Case& c : cases)
    {
        // Starts with a foreign id to show that results are added to the set and what it held is
        // kept.
        IdSet out{1000};
        partition.GetObjectsInCells(out, cells, c.actors, c.obstacles);
        IdSet expected = c.expected;
        expected.insert(1000);
        EXPECT_EQ(out, expected) << c.actors << c.obstacles;
    }
}

TEST_F(CellPartitionTest, ABoxAtAnOffsetCollectsWhatItsCellsList)
{
    CCellPartitionSystemImpl& partition = CELLPARTITIONSYSTEM();
    GameObjectPtr here = MakeItem(71, 400.0f, 400.0f);
    here->AddVariable<bool>("actor", true);
    GameObjectPtr east = MakeItem(72, 600.0f, 400.0f);
    east->AddVariable<bool>("actor", true);
    GameObjectPtr wall = MakeItem(73, 400.0f, 600.0f, 20.0f, 20.0f, true);
    for (const GameObjectPtr& object : {here, east, wall})
    {
        ASSERT_TRUE(partition.AddObject(Register(object)));
    }
    // The asking object itself stays out of the partition. The terrain widens a box to at least
    // 100 each side of its centre, so it always takes the neighbouring vertices.
    GameObjectPtr door = MakeItem(0, 400.0f, 400.0f);
    struct Case
    {
        const char* name;
        NiPoint3 extents;
        NiPoint3 offset;
        float heading;
        bool actors, obstacles;
        IdSet expected;
    };
    const NiPoint3 small(60.0f, 60.0f, 0.0f);
    const NiPoint3 longAlongY(60.0f, 460.0f, 0.0f);
    const float quarter = std::numbers::pi_v<float> / 2.0f;
    // The actors are in cells 40 and 42; the wall covers columns 3-5 and rows 5-7. A small box
    // around (400, 400) ends at column 5 and misses the second actor. If the offset turned with
    // the object, the third case would look around (400, 600), where there is no actor, and find
    // nothing.
    const Case cases[] = {
        {"around the object", small, NiPoint3(), 0.0f, true, false, {71}},
        {"at the offset", small, NiPoint3(200.0f, 0.0f, 0.0f), 0.0f, true, false, {72}},
        {"the offset is not turned",
         small,
         NiPoint3(200.0f, 0.0f, 0.0f),
         quarter,
         true,
         false,
         {72}},
        {"the wall's cells", small, NiPoint3(0.0f, 200.0f, 0.0f), 0.0f, false, true, {73}},
        {"away from the wall", small, NiPoint3(0.0f, -200.0f, 0.0f), 0.0f, true, true, {}},
        {"a long box along y", longAlongY, NiPoint3(), 0.0f, true, false, {71}},
        {"turned a quarter it lies along x",
         longAlongY,
         NiPoint3(),
         quarter,
         true,
         false,
         {71, 72}},
    };
    for (const Case& c : cases)
    {
        door->GetVariable<NiPoint3>(ROTATION).z = c.heading;
        IdSet out;
        EXPECT_TRUE(CollectObjectsInBox(door, c.extents, c.offset, out, c.actors, c.obstacles))
            << c.name;
        EXPECT_EQ(out, c.expected) << c.name;
    }
    IdSet out;
    EXPECT_FALSE(CollectObjectsInBox(nullptr, small, NiPoint3(), out, true, true));
    // The box is centred at x = 5400, off the terrain, so the call fails and adds nothing, just as
    // it does without an object.
    EXPECT_FALSE(CollectObjectsInBox(door, small, NiPoint3(5000.0f, 0.0f, 0.0f), out, true, true));
    EXPECT_TRUE(out.empty());
}

TEST_F(CellPartitionTest, OutOfRangeQueriesAnswerWithAnEmptySet)
{
    CCellPartitionSystemImpl& partition = CELLPARTITIONSYSTEM();
    // 81 is the first number past the last cell.
    for (const int32_t cell : {-1, 81, 1 << 30})
    {
        EXPECT_TRUE(partition.GetObjectIds(cell).empty()) << cell;
        EXPECT_TRUE(partition.GetObstacleIds(cell).empty()) << cell;
    }
    EXPECT_TRUE(partition.GetGroup(12345).empty());
    EXPECT_EQ(partition.GetCellCount(), 81u);
}

TEST_F(CellPartitionTest, ResetResizesKeepingCellsAndEmptiesGroups)
{
    CCellPartitionSystemImpl& partition = CELLPARTITIONSYSTEM();
    // Vertex 1 lies in the first row, so its number is the same on the 9 x 9 and the 5 x 5 grid.
    GameObjectPtr near = Register(MakeItem(71, 100.0f, 0.0f));
    GameObjectPtr heater = Register(MakeItem(72, 400.0f, 400.0f, 20.0f, 20.0f, true));
    heater->AddVariable<bool>("heatradiator", true);
    heater->AddVariable<float>("maxinfluenceradius", 300.0f);
    ASSERT_TRUE(partition.AddObject(near));
    ASSERT_TRUE(partition.AddObject(heater));
    ASSERT_EQ(partition.GetGroup(static_cast<int32_t>(HEATRADIATOR)), IdSet{72});

    // A smaller terrain: 5 x 5 vertices.
    ASSERT_TRUE(TERRAIN().Initialize(1, 5, 100.0f, 1));
    // Reset does not file anything again. It cuts the table to the new size, so what cell 1 held
    // stays and cell 40 is gone; the groups lose their ids but keep their keys.
    ASSERT_TRUE(partition.Reset());
    EXPECT_EQ(partition.GetCellCount(), 25u);
    EXPECT_EQ(partition.GetObjectIds(1), IdSet{71});
    EXPECT_TRUE(partition.GetObjectIds(40).empty());
    EXPECT_TRUE(partition.GetGroup(static_cast<int32_t>(HEATRADIATOR)).empty());
    EXPECT_EQ(partition.GetGroupKeys().size(), 2u);
    // Removing after the table shrank touches only cells that exist.
    EXPECT_TRUE(partition.RemoveObject(72));
    EXPECT_TRUE(partition.RemoveObject(71));
    EXPECT_TRUE(partition.GetObjectIds(1).empty());
}

TEST_F(CellPartitionTest, InitializeAppendsKeysAndReleaseForgetsThem)
{
    CCellPartitionSystemImpl& partition = CELLPARTITIONSYSTEM();
    // A second call adds to the keys of the first one, in order, and does not replace them.
    EXPECT_TRUE(partition.Initialize({static_cast<int32_t>(PLANT)}));
    EXPECT_EQ(partition.GetGroupKeys(), (std::vector<int32_t>{static_cast<int32_t>(HEATRADIATOR),
                                                              static_cast<int32_t>(COOLINGUNIT),
                                                              static_cast<int32_t>(PLANT)}));
    GameObjectPtr heater = Register(MakeItem(81, 400.0f, 400.0f, 20.0f, 20.0f, true));
    heater->AddVariable<bool>("heatradiator", true);
    heater->AddVariable<float>("maxinfluenceradius", 300.0f);
    ASSERT_TRUE(partition.AddObject(heater));
    // Forgets the keys and groups while an object is still filed, to show what is kept.
    partition.Release();
    EXPECT_TRUE(partition.GetGroupKeys().empty());
    EXPECT_TRUE(partition.GetGroup(static_cast<int32_t>(HEATRADIATOR)).empty());
    // Cells are the terrain's: they stay until the next Reset.
    EXPECT_EQ(partition.GetObjectIds(40), IdSet{81});
}
