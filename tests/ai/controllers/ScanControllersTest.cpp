/*
 * Drives the object scan and the collider scan by hand on a small flat park and checks which ids
 * and cells land in the lists of the scanning objects. A test places objects, calls Update on a
 * controller and reads the variables it wrote: the scan centre, the interactors, the feature cells
 * or the colliders. The centre left by one Update decides what the next one scans, so the order of
 * moves, updates and list clearing matters within each test. The terrain, the cell partition and
 * the collision system are shared state that the fixture sets up for each test.
 */
#include "ai/AISystemImpl.h"
#include "ai/collision/CollisionFixture.h"
#include "ai/controllers/ColliderScanController.h"
#include "ai/controllers/ObjectScanController.h"
#include "ai/controllers/ScanControllerTarget.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace {
// A 33 x 33 vertex park of 20-unit cells: room for the 15-cell squares of the object scan.
constexpr int32_t kScanTiles = 4;
constexpr int32_t kScanVerticesPerTile = 9;
constexpr int32_t kScanCellSize = 20;
// Neighbouring tiles share their border vertices, so 4 tiles of 9 vertices give 4 * 8 + 1 = 33
// vertices a side.
constexpr int32_t kScanSide = kScanTiles * (kScanVerticesPerTile - 1) + 1;

// Grid ids run from 1000 to 2088 (1000 + 33 * 33 - 1), clear of the small ids the tests give to
// their own objects.
constexpr uint32_t kGridIdBase = 1000;

// Cells are numbered row by row: column 20, row 16 is 20 + 16 * 33 = 548.
int32_t ScanCell(int32_t column, int32_t row)
{
    return column + row * kScanSide;
}

// Order and repeats are lost here, so a test that must rule out an id listed twice also compares
// the size of the list.
std::set<uint32_t> AsSet(const STDvector<uint32_t>& ids)
{
    return {ids.begin(), ids.end()};
}
} // namespace

// The tests call the two controllers directly instead of through the AI system, so Initialize runs
// on them only where a test calls it.
class ScanControllersTest : public CollisionFixture
{
protected:
    ScanControllersTest()
    {
        EXPECT_TRUE(
            TERRAIN().Initialize(kScanTiles, kScanVerticesPerTile, float(kScanCellSize), 1));
        // Bare ground: no lawn, mud, rock or way anywhere.
        for (int32_t cell = 0; cell < kScanSide * kScanSide; ++cell)
        {
            // The surfaces are set before the path engine loads. A test that changes them later
            // has to call RefreshAllCells afterwards.
            SetSurface(cell, 1);
        }
        CELLPARTITIONSYSTEM().Reset();
        EXPECT_TRUE(System().LoadPathEngine(kScanTiles, kScanVerticesPerTile, kScanCellSize));
    }

    // A registered object standing on the vertex (column, row), filed in the cell partition.
    static GameObjectPtr MakeAt(uint32_t id, int32_t column, int32_t row)
    {
        GameObjectPtr object = MakeObject(id);
        const float x = float(column * kScanCellSize);
        const float y = float(row * kScanCellSize);
        object->AddVariable<NiPoint3>("translation", NiPoint3(x, y, 0.0f));
        object->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 0.0f));
        object->AddVariable<cPosition>("position", System().PositionForPointF(x, y));
        // The object has no cell yet. It gets one when the test files it in the partition, adds it
        // to the collision system or writes the variable itself.
        object->AddVariable<GameInt>("cell", -1);
        return object;
    }
    static void File(const GameObjectPtr& object)
    {
        EXPECT_TRUE(CELLPARTITIONSYSTEM().AddObject(object));
    }
    static void MoveTo(const GameObjectPtr& object, int32_t column, int32_t row)
    {
        // This goes through the partition alone. Colliders are moved with PlaceObjectAt of the
        // collision system instead.
        CELLPARTITIONSYSTEM().MoveObject(
            NiPoint3(float(column * kScanCellSize), float(row * kScanCellSize), 0.0f), object);
    }

    // An object scanner with empty lists.
    static GameObjectPtr MakeScanner(uint32_t id, int32_t column, int32_t row)
    {
        GameObjectPtr scanner = MakeAt(id, column, row);
        // A negative centre means that nothing was scanned yet, so the first Update covers the
        // whole square.
        scanner->AddVariable<GameInt>("objectscancenter", -1);
        scanner->AddVariable<bool>("colliding", false);
        scanner->AddVariable<STDvector<uint32_t>>("newinteractorlist", {});
        scanner->AddVariable<STDvector<GameInt>>("newcelllist", {});
        File(scanner);
        return scanner;
    }

    // One plain object on every vertex, id kGridIdBase + cell.
    static void FillGrid()
    {
        for (int32_t cell = 0; cell < kScanSide * kScanSide; ++cell)
        {
            // Column and row are the reverse of ScanCell: cell 548 gives 548 % 33 = 20 and 548 /
            // 33 = 16. The objects are filed but not published, so a scanner learns of them only
            // through its own scan.
            File(MakeAt(kGridIdBase + uint32_t(cell), cell % kScanSide, cell / kScanSide));
        }
    }

    // The grid ids within range cells of (column, row) in x and y.
    static std::set<uint32_t> GridSquare(int32_t column, int32_t row, int32_t range)
    {
        std::set<uint32_t> ids;
        for (int32_t cell = 0; cell < kScanSide * kScanSide; ++cell)
        {
            // Walking only existing cells clips the square at the park's edge. Range 15 around
            // (10, 16) leaves columns 0 to 25 and rows 1 to 31, which is 26 * 31 = 806 ids.
            if (std::abs(cell % kScanSide - column) <= range &&
                std::abs(cell / kScanSide - row) <= range)
            {
                ids.insert(kGridIdBase + uint32_t(cell));
            }
        }
        return ids;
    }

    static std::set<uint32_t> Without(const std::set<uint32_t>& a, const std::set<uint32_t>& b)
    {
        std::set<uint32_t> rest;
        // set_difference needs both inputs sorted, which std::set guarantees.
        std::set_difference(a.begin(), a.end(), b.begin(), b.end(),
                            std::inserter(rest, rest.end()));
        return rest;
    }

    // An actor with an agent of radius 10 that blocks the kinds listed.
    static GameObjectPtr MakeCollider(uint32_t id, int32_t column, int32_t row, const char* kind,
                                      std::initializer_list<const char*> blocks)
    {
        GameObjectPtr actor = MakeAt(id, column, row);
        actor->AddVariable<NiPoint3>("dimension", NiPoint3(10.0f, 10.0f, 10.0f));
        actor->AddVariable<float>("fineposx", 0.0f);
        actor->AddVariable<float>("fineposy", 0.0f);
        actor->AddVariable<bool>("actor", true);
        actor->AddVariable<String>("collisiontype", String(kind));
        STDvector<String> kinds;
        for (const char* block : blocks)
        {
            kinds.emplace_back(block);
        }
        actor->AddVariable<STDvector<String>>("collisioncontextadd", kinds);
        actor->AddVariable<STDvector<uint32_t>>("colliderlist", {});
        actor->AddVariable<GameInt>("colliderscancenter", -1);
        // The actor enters through the collision system, not through File, and has all its
        // variables by then. The collider scan still finds it by its cell.
        EXPECT_TRUE(System().AddObject(actor));
        return actor;
    }

    static STDvector<uint32_t>& Interactors(const GameObjectPtr& scanner)
    {
        // A reference to the list inside the object, so a test can clear or extend it in place
        // between two updates.
        return scanner->GetVariable<STDvector<uint32_t>>(NEWINTERACTORLIST);
    }
    static STDvector<GameInt>& FeatureCells(const GameObjectPtr& scanner)
    {
        return scanner->GetVariable<STDvector<GameInt>>(NEWCELLLIST);
    }
    static STDvector<uint32_t>& Colliders(const GameObjectPtr& actor)
    {
        return actor->GetVariable<STDvector<uint32_t>>(COLLIDERLIST);
    }

    ObjectScanController objectScan;
    ColliderScanController colliderScan;
};

TEST_F(ScanControllersTest, ObjectScanFindsTheSquareThenOnlyTheCellsThatEnterIt)
{
    FillGrid();
    GameObjectPtr scanner = MakeScanner(1, 10, 16);
    objectScan.Update(scanner);
    EXPECT_EQ(scanner->GetVariable<GameInt>(OBJECTSCANCENTER), ScanCell(10, 16));
    // The scanner stands inside its own square, yet its id 1 must not be in the list.
    EXPECT_EQ(AsSet(Interactors(scanner)), GridSquare(10, 16, 15));
    EXPECT_EQ(Interactors(scanner).size(), GridSquare(10, 16, 15).size()); // no id twice

    // Staying put scans nothing; one step east scans the leading column of 31 cells.
    Interactors(scanner).clear();
    // The centre already equals the cell, so there is nothing to scan. The list was cleared first
    // because Update adds to it and does not empty it.
    objectScan.Update(scanner);
    EXPECT_TRUE(Interactors(scanner).empty());
    MoveTo(scanner, 11, 16);
    objectScan.Update(scanner);
    // The square moves from columns -5..25 to -4..26, so column 26 with rows 1 to 31 is new.
    EXPECT_EQ(Interactors(scanner).size(), 31u);
    EXPECT_EQ(AsSet(Interactors(scanner)), Without(GridSquare(11, 16, 15), GridSquare(10, 16, 15)));
    EXPECT_EQ(scanner->GetVariable<GameInt>(OBJECTSCANCENTER), ScanCell(11, 16));

    // A jump of 20 cells scans the part of the new square outside the old one; a jump of 31
    // the whole new square.
    Interactors(scanner).clear();
    MoveTo(scanner, 31, 16);
    objectScan.Update(scanner);
    // The old square ended at column 26 and the new one is cut off at column 32: columns 27 to 32
    // enter, 6 * 31 = 186 ids.
    EXPECT_EQ(AsSet(Interactors(scanner)), Without(GridSquare(31, 16, 15), GridSquare(11, 16, 15)));
    Interactors(scanner).clear();
    MoveTo(scanner, 0, 16);
    objectScan.Update(scanner);
    // The old square began at column 16 and the new one ends at column 15. They share no cell, so
    // all 16 * 31 = 496 ids are reported.
    EXPECT_EQ(AsSet(Interactors(scanner)), GridSquare(0, 16, 15));
}

TEST_F(ScanControllersTest, ObjectWithoutACellForgetsItsCentreAndLaterScansAfresh)
{
    FillGrid();
    GameObjectPtr scanner = MakeScanner(1, 10, 16);
    objectScan.Update(scanner);
    Interactors(scanner).clear();

    // Off the terrain the partition gives the object cell -1.
    CELLPARTITIONSYSTEM().MoveObject(NiPoint3(-500.0f, 320.0f, 0.0f), scanner);
    ASSERT_EQ(scanner->GetVariable<GameInt>(CELL), -1);
    objectScan.Update(scanner);
    // Forgetting the centre matters for the return: measured from the old centre (10, 16), a step
    // to (12, 16) would report only the two columns that enter, not the full square.
    EXPECT_EQ(scanner->GetVariable<GameInt>(OBJECTSCANCENTER), -1);
    EXPECT_TRUE(Interactors(scanner).empty());

    MoveTo(scanner, 12, 16);
    objectScan.Update(scanner);
    EXPECT_EQ(AsSet(Interactors(scanner)), GridSquare(12, 16, 15));

    // Any negative cell is no cell, and any negative centre asks for a full scan.
    scanner->GetVariable<GameInt>(CELL) = -7;
    // The cell is written directly, past the partition, because the partition itself gives -1 for
    // a place off the terrain.
    objectScan.Update(scanner);
    EXPECT_EQ(scanner->GetVariable<GameInt>(OBJECTSCANCENTER), -1);
    scanner->GetVariable<GameInt>(CELL) = ScanCell(12, 16);
    // The centre is negative but not -1, so a test for equality with -1 alone would not start the
    // full scan expected here.
    scanner->GetVariable<GameInt>(OBJECTSCANCENTER) = -5;
    Interactors(scanner).clear();
    objectScan.Update(scanner);
    EXPECT_EQ(AsSet(Interactors(scanner)), GridSquare(12, 16, 15));
}

TEST_F(ScanControllersTest, WithoutCellPositionsOnlyTheOwnCellIsScanned)
{
    FillGrid();
    GameObjectPtr scanner = MakeScanner(1, 20, 16);
    // Released, the collision system knows no cell positions: there are no rings to walk,
    // and certainly none around the origin.
    System().Release();
    objectScan.Update(scanner);
    // The object of the own cell, id 1000 + 548, is still found through the partition, although
    // its 8 neighbours are filed there too.
    EXPECT_EQ(Interactors(scanner), (STDvector<uint32_t>{kGridIdBase + ScanCell(20, 16)}));
}

TEST_F(ScanControllersTest, AStuckObjectThatGotFreeScansAfresh)
{
    GameObjectPtr scanner = MakeScanner(1, 10, 16);
    objectScan.Update(scanner);
    GameObjectPtr late = MakeAt(2, 12, 16);
    // Filed but not published, so the scanner is not told of it and can only find it by scanning
    // again.
    File(late);

    objectScan.Update(scanner); // same cell: nothing new
    EXPECT_TRUE(Interactors(scanner).empty());

    // Without an agent the object collides with nothing: it is free again.
    scanner->GetVariable<bool>(COLLIDING) = true;
    // Update checks the flag against the collision system, clears it and scans the whole square
    // even though the cell is unchanged. That is how object 2 turns up.
    objectScan.Update(scanner);
    EXPECT_FALSE(scanner->GetVariable<bool>(COLLIDING));
    EXPECT_EQ(Interactors(scanner), (STDvector<uint32_t>{2}));
}

TEST_F(ScanControllersTest, ScannersFindEachOtherAndBuildingsPassObjectsToTheirStaff)
{
    GameObjectPtr a = MakeScanner(1, 10, 16);
    // Nobody else is there yet, so the list of a stays empty and its later entry can only come
    // from the update of b.
    objectScan.Update(a);
    GameObjectPtr b = MakeScanner(2, 14, 16);
    // One update works in both directions: b lists what it finds and is entered in the lists of
    // the scanners around it. The two are 4 cells apart, well within 15.
    objectScan.Update(b);
    EXPECT_EQ(Interactors(b), (STDvector<uint32_t>{1}));
    EXPECT_EQ(Interactors(a), (STDvector<uint32_t>{2})); // b announced itself to a

    // A side-usable object entering a building's cell: the building's first staff member
    // hears of it, the building does not.
    GameObjectPtr building = MakeAt(3, 31, 31);
    building->AddVariable<bool>("building", true);
    File(building);
    GameObjectPtr clerk = MakeAt(4, 0, 0);
    clerk->AddVariable<bool>("staff", false);
    GameObjectPtr keeper = MakeAt(5, 0, 0);
    keeper->AddVariable<bool>("staff", true);
    keeper->AddVariable<STDvector<uint32_t>>("newinteractorlist", {});
    for (const GameObjectPtr& linked : {building, clerk, keeper})
    {
        // The lists of links have to exist before LinkObjects is called on their owners.
        linked->AddVariable<STDvector<uint32_t>>("linkedobjects", {});
    }
    // The clerk is linked first and has the staff variable too, but set to false. The keeper is
    // chosen by the value, not by the variable being there or by the order of links.
    LinkObjects(building, clerk);
    LinkObjects(building, keeper);

    GameObjectPtr bench = MakeAt(6, 31, 31);
    bench->AddVariable<bool>("interactorfront", true);
    File(bench);
    ObjectScanController::PublishObject(bench);
    // The second call checks for repeats: an id already in the list is not added again.
    ObjectScanController::PublishObject(bench);
    EXPECT_EQ(Interactors(keeper), (STDvector<uint32_t>{6})); // never twice
    // Publishing must not create the list on an object that lacks it.
    EXPECT_FALSE(building->HasVariable<STDvector<uint32_t>>(NEWINTERACTORLIST));
    // The bench in column 31 is 21 columns from a and 17 from b, both more than 15.
    EXPECT_TRUE(Interactors(a).size() == 1 && Interactors(b).size() == 1); // out of range

    // Objects usable from no side are not announced.
    GameObjectPtr stone = MakeAt(7, 31, 31);
    File(stone);
    ObjectScanController::PublishObject(stone);
    EXPECT_EQ(Interactors(keeper), (STDvector<uint32_t>{6}));
}

TEST_F(ScanControllersTest, FreeFeatureCellsAreAnnouncedEachTime)
{
    GameObjectPtr scanner = MakeScanner(1, 10, 16);
    objectScan.Update(scanner);

    // A feature map object on a cell without objects.
    GameObjectPtr mud = MakeAt(uint32_t(-6), 12, 16);
    mud->AddVariable<bool>("cellmud", true);
    // The mud is not filed in the partition, so its cell is written by hand and cell (12, 16)
    // still counts as holding no object.
    mud->GetVariable<GameInt>(CELL) = ScanCell(12, 16);
    ObjectScanController::PublishObject(mud);
    ObjectScanController::PublishCellObject(mud);
    // Both calls append the cell, 12 + 16 * 33 = 540. Unlike interactor ids, feature cells may be
    // listed twice.
    EXPECT_EQ(FeatureCells(scanner), (STDvector<GameInt>{ScanCell(12, 16), ScanCell(12, 16)}));
    EXPECT_TRUE(Interactors(scanner).empty());

    // On a cell that holds an object it is no free feature.
    File(MakeAt(2, 13, 16));
    mud->GetVariable<GameInt>(CELL) = ScanCell(13, 16);
    // Object 2 now stands on that cell, which takes away its free state although the mud itself is
    // unchanged.
    EXPECT_FALSE(ObjectScanController::IsFreeFeatureCellObject(*mud));
    ObjectScanController::PublishCellObject(mud);
    EXPECT_EQ(FeatureCells(scanner).size(), 2u);
}

TEST_F(ScanControllersTest, ScannersNoteTheFreeFeatureCellsOfTheLayers)
{
    // A way down column 20 makes columns 19 and 21 wayside; the scanner's own cell and the
    // cells of objects are not free.
    for (int32_t row = 0; row < kScanSide; ++row)
    {
        SetSurface(ScanCell(20, row), 8);
    }
    // The wayside cells follow from the surfaces, so they have to be worked out again after the
    // change above.
    System().RefreshAllCells();
    File(MakeAt(2, 19, 16));
    GameObjectPtr scanner = MakeScanner(1, 10, 16);
    objectScan.Update(scanner);

    std::set<int32_t> expected;
    // The scan reaches rows 16 - 15 = 1 to 16 + 15 = 31, and columns 19 and 21 both lie within its
    // last column, 25.
    for (int32_t row = 1; row <= 31; ++row)
    {
        expected.insert(ScanCell(19, row));
        expected.insert(ScanCell(21, row));
    }
    // Object 2 stands there. That leaves 2 * 31 - 1 = 61 cells.
    expected.erase(ScanCell(19, 16));
    const STDvector<GameInt>& found = FeatureCells(scanner);
    EXPECT_EQ(std::set<int32_t>(found.begin(), found.end()), expected);
    EXPECT_EQ(found.size(), expected.size());
    // Row 0 lies outside the square scanned above: the question is put to the layers of the cell,
    // not to what a scanner has found.
    EXPECT_TRUE(ObjectScanController::IsFeatureCell(ScanCell(21, 0)));
    EXPECT_FALSE(ObjectScanController::IsFeatureCell(ScanCell(20, 0)));
    System().Release();
    // With the collision system released, the same cell that was a feature a moment ago no longer
    // is one.
    EXPECT_FALSE(ObjectScanController::IsFeatureCell(ScanCell(21, 0)));
}

TEST_F(ScanControllersTest, WithdrawnObjectsMakeTheScannersAroundThemScanAgain)
{
    GameObjectPtr near = MakeScanner(1, 10, 16);
    GameObjectPtr far = MakeScanner(2, 30, 16);
    objectScan.Update(near);
    objectScan.Update(far);
    ASSERT_EQ(near->GetVariable<GameInt>(OBJECTSCANCENTER), ScanCell(10, 16));

    GameObjectPtr leaving = MakeScanner(3, 0, 16);
    objectScan.Update(leaving);
    // The scan must have found near, 10 columns away, or the empty list checked after the
    // withdrawal would prove nothing.
    ASSERT_FALSE(Interactors(leaving).empty());
    // The number does not matter, it only gives the withdrawal something to clear.
    FeatureCells(leaving).push_back(7);

    ObjectScanController::WithdrawObject(leaving);
    EXPECT_EQ(near->GetVariable<GameInt>(OBJECTSCANCENTER), -1);
    // 30 columns from the withdrawn object, so this scanner keeps its centre and is spared a full
    // scan.
    EXPECT_EQ(far->GetVariable<GameInt>(OBJECTSCANCENTER), ScanCell(30, 16));
    EXPECT_EQ(leaving->GetVariable<GameInt>(OBJECTSCANCENTER), -1);
    EXPECT_TRUE(Interactors(leaving).empty());
    EXPECT_TRUE(FeatureCells(leaving).empty());

    // The AI system forwards withdrawals through the scan target, which also resets the
    // collider scan centre.
    ScanControllerTarget target;
    AISYSTEM().SetScanTarget(&target);
    near->AddVariable<GameInt>("colliderscancenter", 5);
    // The first withdrawal left near without a centre. This update gives it one again, so that the
    // reset through the target can be seen.
    objectScan.Update(near);
    AISYSTEM().RemoveScanObject(near);
    EXPECT_EQ(near->GetVariable<GameInt>(OBJECTSCANCENTER), -1);
    EXPECT_EQ(near->GetVariable<GameInt>(COLLIDERSCANCENTER), -1);
    // The target is a local variable, so the AI system has to let go of it before the test ends.
    AISYSTEM().SetScanTarget(nullptr);
}

TEST_F(ScanControllersTest, CollidersMatchOnlyWhenEachBlocksTheOthersKind)
{
    GameObjectPtr visitor = MakeCollider(1, 10, 10, "visitor", {"animal", "visitor"});
    GameObjectPtr animal = MakeCollider(2, 11, 10, "animal", {"visitor"});
    // The visitor blocks animals, but this animal blocks only staff. One willing side is not
    // enough.
    GameObjectPtr shy = MakeCollider(3, 12, 10, "animal", {"staff"});
    GameObjectPtr loner = MakeCollider(4, 13, 10, "visitor", {});
    // Its kinds would match the visitor's both ways. It fails because it lacks what MakeCollider
    // adds beyond them and never joined the collision system.
    GameObjectPtr statue = MakeAt(5, 14, 10);
    statue->AddVariable<String>("collisiontype", String("visitor"));
    statue->AddVariable<STDvector<String>>("collisioncontextadd", {String("visitor")});

    struct Case
    {
        const GameObjectPtr& a;
        const GameObjectPtr& b;
        bool collide;
    };
    const Case cases[] = {{visitor, animal, true}, {animal, visitor, true},
                          {visitor, shy, false},   {visitor, loner, false},
                          {loner, visitor, false}, {visitor, statue, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(ColliderScanController::ShouldCollide(*c.a, *c.b), c.collide)
            << c.a->id << " " << c.b->id;
    }
    // An actor that blocks nothing is still a collider. The kinds matter only when a pair is
    // compared.
    EXPECT_TRUE(ColliderScanController::IsCollider(*loner));
    EXPECT_FALSE(ColliderScanController::IsCollider(*statue));
}

TEST_F(ScanControllersTest, ColliderScanLinksTheActorsOfTheCellsThatEnterItsSquare)
{
    GameObjectPtr walker = MakeCollider(1, 10, 16, "visitor", {"visitor"});
    std::vector<GameObjectPtr> column;
    for (int32_t row = 12; row <= 20; ++row)
    {
        // Ids 112 to 120, so that the row can be read from the id.
        column.push_back(MakeCollider(uint32_t(100 + row), 14, row, "visitor", {"visitor"}));
    }
    colliderScan.Update(walker);
    EXPECT_EQ(walker->GetVariable<GameInt>(COLLIDERSCANCENTER), ScanCell(10, 16));
    EXPECT_TRUE(Colliders(walker).empty()); // 4 cells away

    // Inside both squares: not scanned again after a move.
    GameObjectPtr beside = MakeCollider(2, 12, 16, "visitor", {"visitor"});
    // 220 / 20 = 11 and 320 / 20 = 16: one cell east, which brings column 14 within the range of 3
    // cells.
    System().PlaceObjectAt(walker, 220.0f, 320.0f, 0.0f);
    ASSERT_EQ(walker->GetVariable<GameInt>(CELL), ScanCell(11, 16));
    colliderScan.Update(walker);

    std::set<uint32_t> expected;
    // Rows 16 - 3 to 16 + 3. The actors in rows 12 and 20 stand in the right column but outside
    // the square.
    for (uint32_t row = 13; row <= 19; ++row)
    {
        expected.insert(100 + row);
    }
    EXPECT_EQ(AsSet(Colliders(walker)), expected);
    EXPECT_EQ(Colliders(walker).size(), 7u);
    for (const GameObjectPtr& other : column)
    {
        const bool linked = expected.contains(other->id);
        EXPECT_EQ(System().AreLinkedColliders(walker, other), linked) << other->id;
        EXPECT_EQ(System().AreLinkedColliders(other, walker), linked) << other->id;
        // Only the walker was updated, yet a link is entered in the lists of both actors.
        EXPECT_EQ(Colliders(other), linked ? STDvector<uint32_t>{1} : STDvector<uint32_t>{})
            << other->id;
    }
    // It was made after the first scan, in column 12, which both squares cover. The second scan
    // looked only at the cells that entered.
    EXPECT_FALSE(System().AreLinkedColliders(walker, beside));

    // Linked pairs are not linked twice.
    walker->GetVariable<GameInt>(COLLIDERSCANCENTER) = -1;
    colliderScan.Update(walker);
    // Seven links were there already. The full scan meets those actors again and must leave their
    // entries alone.
    EXPECT_EQ(Colliders(walker).size(), 8u); // the full scan adds only the one beside
}

TEST_F(ScanControllersTest, ColliderPairsEndBeyondTheMaximumRange)
{
    ASSERT_TRUE(colliderScan.Initialize());
    EXPECT_EQ(colliderScan.GetMaxRange(), 100.0f);
    GameObjectPtr a = MakeCollider(1, 10, 16, "visitor", {"visitor"});
    GameObjectPtr b = MakeCollider(2, 12, 16, "visitor", {"visitor"});
    colliderScan.Update(a);
    ASSERT_TRUE(System().AreLinkedColliders(a, b));
    // The next update drops this id, as it can no longer be resolved to an object.
    Colliders(a).push_back(9999); // an id whose object is gone

    // Differences (100, 30): the pair stays.
    System().PlaceObjectAt(b, 300.0f, 350.0f, 0.0f);
    colliderScan.Update(a);
    // Actor a stands at (200, 320). The straight distance is about 104, more than 100, so the
    // range is held against each axis on its own, and a difference of exactly 100 is still inside.
    EXPECT_EQ(Colliders(a), (STDvector<uint32_t>{2}));
    EXPECT_TRUE(System().AreLinkedColliders(a, b));

    // (101, 0): it ends on both sides.
    System().PlaceObjectAt(b, 301.0f, 320.0f, 0.0f);
    // Actor a has not changed its cell, so no cells enter its square. The check of existing pairs
    // runs all the same.
    colliderScan.Update(a);
    EXPECT_TRUE(Colliders(a).empty());
    EXPECT_TRUE(Colliders(b).empty());
    EXPECT_FALSE(System().AreLinkedColliders(a, b));
    EXPECT_FALSE(System().AreLinkedColliders(b, a));
}

TEST_F(ScanControllersTest, ColliderScanServesOnlyColliders)
{
    GameObjectPtr statue = MakeAt(1, 10, 16);
    statue->AddVariable<GameInt>("colliderscancenter", -1);
    File(statue);
    colliderScan.Update(statue);
    // The object has a cell, so a collider would have its centre set by now. The unchanged -1
    // shows that Update passed it over.
    EXPECT_EQ(statue->GetVariable<GameInt>(COLLIDERSCANCENTER), -1);

    statue->GetVariable<GameInt>(COLLIDERSCANCENTER) = 4;
    // The reset, unlike the scan, also works on an object that is no collider.
    ColliderScanController::ResetScanCenter(statue);
    EXPECT_EQ(statue->GetVariable<GameInt>(COLLIDERSCANCENTER), -1);
}

TEST_F(ScanControllersTest, MaxRangeComesFromTheControllerRecord)
{
    // The type of the field is declared before AddController, so that the value can be read as a
    // float from the record of that name.
    DATA().AddDataType<float>("maxrange");
    auto* configured = new ColliderScanController;
    AISYSTEM().AddController("colliderscan", configured, 0);
    EXPECT_EQ(configured->GetMaxRange(), 250.0f);
    auto* plain = new ColliderScanController;
    AISYSTEM().AddController("othercolliderscan", plain, 0);
    // No range is found under this name, so the controller keeps its default of 100.
    EXPECT_EQ(plain->GetMaxRange(), 100.0f);
}
