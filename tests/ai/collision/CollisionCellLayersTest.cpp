/*
 * Checks how the collision system derives per-cell layers (frontier, rockside, waterside, wayside,
 * water, mud, lawn) from ground surface, height, lock flags and water level. Each test writes
 * ground data through the fixture's helpers, calls a refresh, and then reads back the layer bit,
 * the stored value and sometimes the agent placed on the cell. Ground edits do not change a layer
 * by themselves, so a refresh has to come between the edit and the check. A recorder installed as
 * the AI system's scan target collects the announcements that refreshes cause, which lets tests
 * count them as well as compare them.
 */
#include "CollisionFixture.h"
#include "ai/AISystemImpl.h"
#include "ai/controllers/AIScanTarget.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <vector>

namespace {

// Records what the AI system hands to the scans: the kind of call, the object and its CELL.
class LayerScanRecorder : public AIScanTarget
{
public:
    struct Call
    {
        // 'P' for publish, 'W' for withdraw and 'C' for a cell object, as passed by the three
        // overrides below.
        char kind;
        uint32_t id;
        // Copied at the moment of the call. A layer has one shared map object whose CELL is
        // rewritten as it moves, so reading it later could give another cell.
        int32_t cell;
        bool operator==(const Call&) const = default;
    };

    void PublishObject(GameObjectPtr object) override { Record('P', object); }
    void WithdrawObject(GameObjectPtr object) override { Record('W', object); }
    void PublishCellObject(GameObjectPtr object) override { Record('C', object); }
    // Left empty on purpose for the counts: a reset of the scan centre adds no entry to calls, so
    // size checks see object announcements alone.
    void ResetScanCenter(GameObjectPtr) override {}

    std::vector<Call> calls;

private:
    void Record(char kind, GameObjectPtr object)
    {
        calls.push_back({kind, object->id, object->GetVariable<GameInt>(CELL)});
    }
};

// Object ids are unsigned while the layer tags are negative, so the tag wraps modulo 2^32: -5
// becomes 4294967291. Agents carry the same tag unconverted in their user data.
uint32_t LayerTag(int32_t tag)
{
    return uint32_t(tag);
}

} // namespace

class CollisionCellLayersTest : public CollisionFixture
{
protected:
    CollisionCellLayersTest()
    {
        // Plain sand everywhere, so that no layer holds until a test makes one.
        for (int32_t cell = 0; cell < kSide * kSide; ++cell)
        {
            SetSurface(cell, 2);
        }
        // Brings the layers in line with the sand written above. It runs before the recorder is
        // installed, so whatever this first refresh announces does not appear in a test's calls.
        System().RefreshAllCells();
        AISYSTEM().SetScanTarget(&recorder);
    }
    // The recorder is a member of this class and is destroyed after this body has run. Unhooking
    // it here keeps the AI system from holding a pointer to a dead object while the base fixture
    // is torn down.
    ~CollisionCellLayersTest() override { AISYSTEM().SetScanTarget(nullptr); }

    // Tells whether the layer holds at the cell now. Check this along with Heading, because a
    // stored value can outlive its layer.
    static bool Has(int32_t column, int32_t row, int32_t layer)
    {
        return System().HasLayerAt(Cell(column, row), layer);
    }
    // For the edge layers the value is an angle: 0 points to the next column (east), HalfPi to the
    // previous row (north), Pi to the previous column (west) and Pi * 1.5 to the next row (south).
    // Rows therefore count downwards, from north to south.
    static float Heading(int32_t column, int32_t row, int32_t layer)
    {
        return System().GetLayerValue(Cell(column, row), layer);
    }

    LayerScanRecorder recorder;
};

TEST_F(CollisionCellLayersTest, MapObjectsComeFromTheirRecordsWithTheirTags)
{
    struct Case
    {
        int32_t layer;
        int32_t tag;
        const char16_t* record;
    };
    for (const Case c : {Case{CollisionSystemImpl::kFrontier, -5, u"cellfrontier"},
                         Case{CollisionSystemImpl::kRockside, -1, u"cellrockside"},
                         Case{CollisionSystemImpl::kWaterside, -2, u"cellwaterside"},
                         Case{CollisionSystemImpl::kWayside, -3, u"cellwayside"},
                         Case{CollisionSystemImpl::kWater, -4, u"cellwater"},
                         Case{CollisionSystemImpl::kMud, -6, u"cellmud"},
                         Case{CollisionSystemImpl::kLawn, -7, u"celllawn"}})
    {
        const GameObjectPtr map = System().GetLayerMap(c.layer);
        // An assertion rather than an expectation, since the lines below dereference the map
        // object.
        ASSERT_TRUE(map) << c.layer;
        EXPECT_EQ(map->id, LayerTag(c.tag));
        EXPECT_EQ(map->recordName, c.record);
        EXPECT_EQ(map->folderName, u"environment");
        EXPECT_TRUE(map->GetFlag(ACTIVE));
        EXPECT_EQ(map->GetVariable<NiPoint3>(DIMENSION), NiPoint3(100.0f, 50.0f, 25.0f));
    }
    // Layer numbers on both sides of the seven real ones give an empty pointer, not a neighbouring
    // layer's object.
    EXPECT_FALSE(System().GetLayerMap(0));
    EXPECT_FALSE(System().GetLayerMap(8));
}

TEST_F(CollisionCellLayersTest, LockedRingMakesFrontierFacingTheUnlockedSide)
{
    // A locked ring two cells wide around the 5 x 5 open centre.
    for (int32_t row = 0; row < kSide; ++row)
    {
        for (int32_t column = 0; column < kSide; ++column)
        {
            if (column < 2 || column > 6 || row < 2 || row > 6)
            {
                Lock(Cell(column, row));
            }
        }
    }
    System().RefreshAllCells();
    struct Case
    {
        int32_t column;
        int32_t row;
        float heading;
    };
    // Outermost cells face out of the grid, inner ring cells face the open centre.
    for (const Case c : {Case{0, 4, Pi}, Case{8, 4, 0.0f}, Case{4, 0, HalfPi},
                         Case{4, 8, Pi * 1.5f}, Case{0, 0, HalfPi}, Case{1, 4, 0.0f},
                         Case{7, 4, Pi}, Case{4, 1, Pi * 1.5f}, Case{4, 7, HalfPi}})
    {
        EXPECT_TRUE(Has(c.column, c.row, CollisionSystemImpl::kFrontier)) << c.column << c.row;
        EXPECT_FLOAT_EQ(Heading(c.column, c.row, CollisionSystemImpl::kFrontier), c.heading)
            << c.column << "," << c.row;
    }
    int32_t frontierCells = 0;
    for (int32_t cell = 0; cell < kSide * kSide; ++cell)
    {
        frontierCells += System().HasLayerAt(cell, CollisionSystemImpl::kFrontier) ? 1 : 0;
    }
    // Every locked cell but the four inner corners, whose neighbours are all locked.
    EXPECT_EQ(frontierCells, 81 - 25 - 4);
    EXPECT_FALSE(Has(1, 1, CollisionSystemImpl::kFrontier));
    EXPECT_FALSE(Has(4, 4, CollisionSystemImpl::kFrontier));

    // The agent stands on the cell, tagged as frontier, and blocks the frontier's kind only.
    const int32_t cell = Cell(1, 4);
    iAgent* agent = System().GetLayerAgent(cell, CollisionSystemImpl::kFrontier);
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->getUserData(), -5);
    EXPECT_EQ(agent->getPosition(), System().GetCellPosition(cell));
    float radius = 10.0f;
    iShape* small = System().ShapeForRadius(radius);
    const cPosition at = System().GetCellPosition(cell);
    // The same shape at the same place is tested twice with different kinds, so the differing
    // results can come only from the kind context.
    EXPECT_TRUE(System().GetMesh()->testPointCollision(
        small, System().GetKindContext("visitor", false), at));
    EXPECT_FALSE(System().GetMesh()->testPointCollision(
        small, System().GetKindContext("animal", false), at));
}

TEST_F(CollisionCellLayersTest, EdgeAgentsAreAnnouncedAndWithdrawn)
{
    const int32_t cell = Cell(4, 4);
    Lock(cell);
    // With one locked cell on open ground all four neighbours qualify, and the first in order,
    // east, gives a heading of 0. That makes the later turn to HalfPi a real change.
    System().RefreshFrontierCell(cell);
    iAgent* agent = System().GetLayerAgent(cell, CollisionSystemImpl::kFrontier);
    ASSERT_NE(agent, nullptr);
    const GameObjectPtr map = System().GetLayerMap(CollisionSystemImpl::kFrontier);
    EXPECT_EQ(map->GetVariable<cPosition>(POSITION), System().GetCellPosition(cell));
    ASSERT_EQ(recorder.calls.size(), 1u);
    // The extra parentheses are needed because the preprocessor would otherwise split the braced
    // Call at its commas into separate macro arguments.
    EXPECT_EQ(recorder.calls[0], (LayerScanRecorder::Call{'P', LayerTag(-5), cell}));

    // An unchanged cell keeps its agent and only follows the heading: the east neighbour
    // locked too, the north one is the first unlocked.
    Lock(Cell(5, 4));
    System().RefreshFrontierCell(cell);
    EXPECT_EQ(System().GetLayerAgent(cell, CollisionSystemImpl::kFrontier), agent);
    EXPECT_FLOAT_EQ(System().GetLayerValue(cell, CollisionSystemImpl::kFrontier), HalfPi);
    // Still one call: turning the heading in place is not announced again.
    EXPECT_EQ(recorder.calls.size(), 1u);

    // Takes away what made the cell locked, while the neighbour at (5, 4) stays locked and is not
    // refreshed.
    Surface(cell).flags &= ~SurfaceData::kBorder;
    System().RefreshFrontierCell(cell);
    EXPECT_EQ(System().GetLayerAgent(cell, CollisionSystemImpl::kFrontier), nullptr);
    EXPECT_FALSE(System().HasLayerAt(cell, CollisionSystemImpl::kFrontier));
    // The stored heading stays.
    EXPECT_FLOAT_EQ(System().GetLayerValue(cell, CollisionSystemImpl::kFrontier), HalfPi);
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[1], (LayerScanRecorder::Call{'W', LayerTag(-5), cell}));
    float radius = 10.0f;
    EXPECT_FALSE(System().GetMesh()->testPointCollision(System().ShapeForRadius(radius),
                                                        System().GetKindContext("visitor", false),
                                                        System().GetCellPosition(cell)));
}

TEST_F(CollisionCellLayersTest, RocksideFacesTheHighestHigherNeighbour)
{
    // Rock at (4, 4); its north neighbour is highest, east one higher too.
    SetSurface(Cell(4, 4), 31);
    // East (30) and north (50) are both above this cell's 10. East comes first in neighbour order,
    // so the expected HalfPi proves that height decides and not order.
    SetHeight(Cell(4, 4), 10.0f);
    SetHeight(Cell(5, 4), 30.0f);
    SetHeight(Cell(4, 3), 50.0f);
    // Rock at (2, 2) with every neighbour lower; (6, 6) single rock among rock only.
    SetSurface(Cell(2, 2), 20);
    SetHeight(Cell(2, 2), 10.0f);
    // A plus of five rock cells. The centre (6, 6) has rock on all four sides and gets no
    // rockside, while the arm (7, 6) still touches sand and does.
    for (const int32_t cell : {Cell(6, 6), Cell(7, 6), Cell(5, 6), Cell(6, 5), Cell(6, 7)})
    {
        SetSurface(cell, 33);
    }
    System().RefreshAllCells();
    EXPECT_TRUE(Has(4, 4, CollisionSystemImpl::kRockside));
    EXPECT_FLOAT_EQ(Heading(4, 4, CollisionSystemImpl::kRockside), HalfPi);
    EXPECT_TRUE(Has(2, 2, CollisionSystemImpl::kRockside));
    EXPECT_FLOAT_EQ(Heading(2, 2, CollisionSystemImpl::kRockside), 0.0f);
    EXPECT_FALSE(Has(6, 6, CollisionSystemImpl::kRockside));
    EXPECT_TRUE(Has(7, 6, CollisionSystemImpl::kRockside));
    // This cell is higher than the rock beside it but is sand itself, so it gets no layer.
    EXPECT_FALSE(Has(5, 4, CollisionSystemImpl::kRockside));
    EXPECT_EQ(System().GetLayerAgent(Cell(4, 4), CollisionSystemImpl::kRockside)->getUserData(),
              -1);

    // Deep water ends it; 49.5 below the surface still counts, 50.5 does not.
    SetWaterLevel(59.5f);
    System().RefreshRocksideCell(Cell(4, 4));
    EXPECT_TRUE(Has(4, 4, CollisionSystemImpl::kRockside));
    SetWaterLevel(60.5f);
    System().RefreshRocksideCell(Cell(4, 4));
    EXPECT_FALSE(Has(4, 4, CollisionSystemImpl::kRockside));

    // Without a surface manager no surface is rock.
    SetWaterLevel(-10000.0f);
    System().SetGroundSurfaces(nullptr);
    System().RefreshRocksideCell(Cell(2, 2));
    EXPECT_FALSE(Has(2, 2, CollisionSystemImpl::kRockside));
}

TEST_F(CollisionCellLayersTest, WatersideFacesTheFirstDryNeighbourOrTheGridEdge)
{
    SetWaterLevel(10.0f);
    // The one dry cell: its ground at 20 stands above the level of 10, while the rest of the grid
    // at 0 is under water. The wet cells around it must each turn towards it.
    SetHeight(Cell(4, 4), 20.0f);
    System().RefreshAllCells();
    EXPECT_FALSE(Has(4, 4, CollisionSystemImpl::kWaterside));
    EXPECT_TRUE(Has(3, 4, CollisionSystemImpl::kWaterside));
    EXPECT_FLOAT_EQ(Heading(3, 4, CollisionSystemImpl::kWaterside), 0.0f);
    EXPECT_TRUE(Has(4, 5, CollisionSystemImpl::kWaterside));
    EXPECT_FLOAT_EQ(Heading(4, 5, CollisionSystemImpl::kWaterside), HalfPi);
    EXPECT_TRUE(Has(4, 3, CollisionSystemImpl::kWaterside));
    EXPECT_FLOAT_EQ(Heading(4, 3, CollisionSystemImpl::kWaterside), Pi * 1.5f);
    // The grid's edge counts as dry; an inner wet cell with wet neighbours is no waterside.
    EXPECT_TRUE(Has(0, 4, CollisionSystemImpl::kWaterside));
    EXPECT_FLOAT_EQ(Heading(0, 4, CollisionSystemImpl::kWaterside), Pi);
    EXPECT_FALSE(Has(2, 2, CollisionSystemImpl::kWaterside));
    EXPECT_EQ(System().GetLayerAgent(Cell(3, 4), CollisionSystemImpl::kWaterside)->getUserData(),
              -2);
}

TEST_F(CollisionCellLayersTest, WaysideLinesWaysButNotLockedCells)
{
    // The two way cells lie side by side, so (3, 4) and (4, 3) face the first and (6, 4) faces the
    // second. The locked (4, 5) also touches a way but gets no wayside.
    SetSurface(Cell(4, 4), 23);
    SetSurface(Cell(5, 4), 9);
    Lock(Cell(4, 5));
    System().RefreshAllCells();
    EXPECT_FALSE(Has(4, 4, CollisionSystemImpl::kWayside));
    EXPECT_TRUE(Has(3, 4, CollisionSystemImpl::kWayside));
    EXPECT_FLOAT_EQ(Heading(3, 4, CollisionSystemImpl::kWayside), 0.0f);
    EXPECT_TRUE(Has(4, 3, CollisionSystemImpl::kWayside));
    EXPECT_FLOAT_EQ(Heading(4, 3, CollisionSystemImpl::kWayside), Pi * 1.5f);
    EXPECT_TRUE(Has(6, 4, CollisionSystemImpl::kWayside));
    EXPECT_FLOAT_EQ(Heading(6, 4, CollisionSystemImpl::kWayside), Pi);
    EXPECT_FALSE(Has(4, 5, CollisionSystemImpl::kWayside));
    EXPECT_EQ(System().GetLayerAgent(Cell(3, 4), CollisionSystemImpl::kWayside)->getUserData(), -3);
}

TEST_F(CollisionCellLayersTest, EachEdgeRefreshKeepsToItsOwnLayer)
{
    // One cell where each edge layer holds; none of them is refreshed yet.
    Lock(Cell(1, 1));
    SetSurface(Cell(4, 4), 31);
    SetWaterLevel(10.0f);
    SetHeight(Cell(6, 6), 20.0f);
    SetSurface(Cell(2, 6), 23);
    struct Row
    {
        // The edge refreshes share one signature, so a pointer to member lets a single loop drive
        // them all.
        void (CollisionSystemImpl::*refresh)(int32_t);
        int32_t layer;
        int32_t cell;
    };
    const Row rows[] = {
        {&CollisionSystemImpl::RefreshFrontierCell, CollisionSystemImpl::kFrontier, Cell(1, 1)},
        {&CollisionSystemImpl::RefreshRocksideCell, CollisionSystemImpl::kRockside, Cell(4, 4)},
        {&CollisionSystemImpl::RefreshWatersideCell, CollisionSystemImpl::kWaterside, Cell(5, 6)},
        {&CollisionSystemImpl::RefreshWaysideCell, CollisionSystemImpl::kWayside, Cell(1, 6)}};
    // Layers are not cleared between rounds, so every round also checks that the newest refresh
    // left the earlier layers alone. After the second round, for example, frontier holds at (1,
    // 1), rockside at (4, 4), and the other two layers at none of the four cells.
    for (size_t done = 0; done < std::size(rows); ++done)
    {
        // The refresh is also run on the three cells meant for other layers, where its own
        // condition fails and it must place nothing.
        for (const Row& row : rows)
        {
            (System().*rows[done].refresh)(row.cell);
        }
        // Each refresh so far placed its own layer at its own cell, and nothing else.
        for (size_t i = 0; i < std::size(rows); ++i)
        {
            for (const Row& at : rows)
            {
                EXPECT_EQ(System().HasLayerAt(at.cell, rows[i].layer),
                          i <= done && at.cell == rows[i].cell)
                    << "after refresh " << done << ", layer " << rows[i].layer << " at cell "
                    << at.cell;
            }
        }
    }
}

TEST_F(CollisionCellLayersTest, WaterDepthIsKeptInStepsOfForty)
{
    const int32_t cell = Cell(4, 4);
    struct Case
    {
        float level;
        float stored;
        // Zero means that no call is expected. Otherwise one 'C' call is.
        char announced;
    };
    // Ground at 0: the water level is the depth.
    for (const Case c : {Case{79.9f, 40.0f, 'C'}, Case{80.0f, 80.0f, 'C'}, Case{119.0f, 80.0f, 0},
                         Case{45.0f, 40.0f, 0}, Case{0.5f, 0.0f, 0}})
    {
        recorder.calls.clear();
        SetWaterLevel(c.level);
        System().RefreshWaterCell(cell);
        EXPECT_FLOAT_EQ(System().GetLayerValue(cell, CollisionSystemImpl::kWater), c.stored)
            << c.level;
        // The layer follows the stored step and not the raw depth: at 0.5 there is water, yet the
        // step is 0 and the layer is off.
        EXPECT_EQ(System().HasLayerAt(cell, CollisionSystemImpl::kWater), c.stored > 0.0f);
        if (c.announced)
        {
            ASSERT_EQ(recorder.calls.size(), 1u) << c.level;
            EXPECT_EQ(recorder.calls[0], (LayerScanRecorder::Call{'C', LayerTag(-4), cell}));
        }
        else
        {
            EXPECT_TRUE(recorder.calls.empty()) << c.level;
        }
    }
    EXPECT_EQ(System().GetLayerMap(CollisionSystemImpl::kWater)->GetVariable<GameInt>(CELL), cell);
}

TEST_F(CollisionCellLayersTest, AbsurdWaterLevelsKeepTheDepthInRange)
{
    const int32_t cell = Cell(4, 4);
    // The depth is capped at 1.0e6, which is itself a multiple of 40 (25000 steps).
    SetWaterLevel(1.0e30f);
    System().RefreshWaterCell(cell);
    EXPECT_FLOAT_EQ(System().GetLayerValue(cell, CollisionSystemImpl::kWater), 1.0e6f);
    // Not a number compares false with everything, so it can slip past ordinary range checks. The
    // stored depth has to come out as 0, and the rockside and mud refreshes, which also depend on
    // water, merely have to return.
    SetWaterLevel(std::numeric_limits<float>::quiet_NaN());
    System().RefreshWaterCell(cell);
    System().RefreshRocksideCell(cell);
    System().RefreshMudCell(cell);
    EXPECT_FLOAT_EQ(System().GetLayerValue(cell, CollisionSystemImpl::kWater), 0.0f);
}

TEST_F(CollisionCellLayersTest, MudNeedsMudAllAround)
{
    // In a block of 3 x 3 the centre is the one cell with mud on every side. Cells on the rim
    // touch sand.
    for (int32_t row = 3; row <= 5; ++row)
    {
        for (int32_t column = 3; column <= 5; ++column)
        {
            SetSurface(Cell(column, row), 11);
        }
    }
    System().RefreshAllCells();
    for (int32_t cell = 0; cell < kSide * kSide; ++cell)
    {
        EXPECT_EQ(System().HasLayerAt(cell, CollisionSystemImpl::kMud), cell == Cell(4, 4)) << cell;
    }
    // A refresh of the whole grid gives a single announcement, so the other 80 cells stay silent.
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0], (LayerScanRecorder::Call{'P', LayerTag(-6), Cell(4, 4)}));

    // 30 of water or more ends it, and the mud object is withdrawn.
    SetWaterLevel(30.0f);
    System().RefreshMudCell(Cell(4, 4));
    EXPECT_FALSE(Has(4, 4, CollisionSystemImpl::kMud));
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[1], (LayerScanRecorder::Call{'W', LayerTag(-6), Cell(4, 4)}));
}

TEST_F(CollisionCellLayersTest, LawnNeedsALawnSurfaceWithASmallWeight)
{
    struct Case
    {
        int32_t surface;
        float weight;
        bool locked;
        float waterLevel;
        bool lawn;
    };
    const int32_t cell = Cell(4, 4);
    // All cases reuse one cell. The two with surface 21 differ only in water level, which puts the
    // limit for lawn above 29.5 and no higher than 30, with the ground at 0.
    for (const Case c :
         {Case{7, 0.5f, false, -10000.0f, true}, Case{22, 0.65f, false, 0.0f, true},
          Case{18, 0.66f, false, -10000.0f, false}, Case{8, 0.0f, false, -10000.0f, false},
          Case{20, 0.0f, true, -10000.0f, false}, Case{21, 0.0f, false, 29.5f, true},
          Case{21, 0.0f, false, 30.0f, false}})
    {
        SetSurface(cell, c.surface, c.weight);
        // Assigns the flags whole instead of adding a bit, so the locked case does not leak into
        // the cases after it.
        Surface(cell).flags = c.locked ? SurfaceData::kExterior : SurfaceData::kModifiable;
        SetWaterLevel(c.waterLevel);
        System().RefreshLawnCell(cell);
        EXPECT_EQ(Has(4, 4, CollisionSystemImpl::kLawn), c.lawn) << c.surface << " " << c.weight;
    }
}

TEST_F(CollisionCellLayersTest, ClearingALawnBitAnnouncesTheLawnObjectAsSettingDoes)
{
    const int32_t cell = Cell(4, 4);
    SetSurface(cell, 7);
    System().RefreshLawnCell(cell);
    SetSurface(cell, 2);
    System().RefreshLawnCell(cell);
    EXPECT_FALSE(Has(4, 4, CollisionSystemImpl::kLawn));
    const LayerScanRecorder::Call published{'P', LayerTag(-7), cell};
    // Lawn differs here from frontier and mud, whose removal records 'W': both the setting and the
    // clearing record 'P' for the same cell.
    EXPECT_EQ(recorder.calls, (std::vector<LayerScanRecorder::Call>{published, published}));
}

TEST_F(CollisionCellLayersTest, EditedCellsRefreshTheEdgeLayersForHeightAndShadingEdits)
{
    const int32_t cell = Cell(4, 4);
    Lock(cell);
    // The cell is already locked but not refreshed, so frontier staying off shows that these kinds
    // of edit leave the edge layers alone.
    for (const int32_t kind : {0, 2, 3})
    {
        System().RefreshEditedCells(kind, {cell});
        EXPECT_FALSE(Has(4, 4, CollisionSystemImpl::kFrontier)) << kind;
    }
    // The list mixes the real cell with indices below and beyond the grid of 81. Those must be
    // skipped without keeping the valid one from being refreshed.
    System().RefreshEditedCells(1, {-7, cell, 81, 1 << 30});
    EXPECT_TRUE(Has(4, 4, CollisionSystemImpl::kFrontier));
    // Unlocks the cell, so this time the edit kind proves itself by removing a layer that holds.
    Surface(cell).flags = SurfaceData::kModifiable;
    System().RefreshEditedCells(4, {cell});
    EXPECT_FALSE(Has(4, 4, CollisionSystemImpl::kFrontier));
}

TEST_F(CollisionCellLayersTest, LayerQueriesOutsideTheTablesAreFalse)
{
    const int32_t cell = Cell(4, 4);
    Lock(cell);
    System().RefreshAllCells();
    // Makes sure a layer does hold here, so that the false results below come from the bad layer
    // number and not from an empty cell.
    EXPECT_TRUE(System().HasLayerAt(cell, CollisionSystemImpl::kFrontier));
    for (const int32_t layer : {0, 8, -1})
    {
        EXPECT_FALSE(System().HasLayerAt(cell, layer)) << layer;
    }
    for (const int32_t outside : {-1, 81, 1 << 30})
    {
        EXPECT_FALSE(System().HasLayerAt(outside, CollisionSystemImpl::kFrontier));
        // Refreshing an index outside the grid must simply return. The agent query afterwards
        // shows that nothing was placed there.
        System().RefreshFrontierCell(outside);
        System().RefreshMudCell(outside);
        EXPECT_EQ(System().GetLayerAgent(outside, CollisionSystemImpl::kFrontier), nullptr);
    }
    // After the release the layer that held a moment ago reads as false. The two refreshes that
    // follow have no expectation of their own: they must return without the released tables.
    System().Release();
    EXPECT_FALSE(System().HasLayerAt(cell, CollisionSystemImpl::kFrontier));
    System().RefreshAllCells();
    System().RefreshFrontierCell(cell);
}
