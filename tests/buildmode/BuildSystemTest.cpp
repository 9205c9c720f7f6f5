/*
 * Follows an object through the build system: snapped to the grid, turned in hand, checked against
 * the placement rules, then placed as a copy that is paid for and recorded for undo. Most tests
 * put a record in hand with InHand, call Place and FinishAction, and read the outcome from the
 * ledger, the undo stack and the recording fakes. Refusals are checked by what they leave
 * untouched, namely the deposit and the undo steps. The remaining tests cover the client role, the
 * editor's nudge and turn keys, ground strokes and highlighting.
 */
#include "BuildModeFixture.h"

#include "objects/Keywords.h"
#include "objects/links/Multiselection.h"
#include "objects/links/ObjectLinks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

class BuildSystemTest : public BuildModeFixture
{
public:
    // These setters are public because the table rows in CheckPlacementGivesTheFirstFailingRule
    // reach the fixture through a BuildSystemTest reference. C++ does not let the derived test
    // class use protected members, such as ledger, through a reference to its base.
    void Block(const char* account) { ledger.blocked.insert(account); }
    void SetWaterDepth(float depth) { m_fakes.water.depth = depth; }
    void SetObstacleWaterDepth(float depth) { m_fakes.water.obstacleDepth = depth; }

protected:
    static float Heading(const GameObjectPtr& object)
    {
        return object->GetVariable<NiPoint3>(ROTATION).z;
    }
    size_t UndoSteps() { return undo.GetUndoStack().size(); }
};

TEST_F(BuildSystemTest, SnapToGridCentresOddAndEvenSizes)
{
    struct Case
    {
        const char* name;
        std::optional<NiPoint3> half;
        float x, y;
        float expectedX, expectedY;
    };
    // With a grid of 50, the aligned row turns 112 into 125 on x, the middle of a cell, and into
    // 100 on y, a grid line. A plain snap goes to the nearest line and rounds up at exactly half:
    // 74 gives 50, 75 gives 100. In the narrow row the y side is 2 * 20 = 40, less than one cell,
    // and that makes x snap plainly too.
    const Case cases[] = {
        // Six cells wide on x (offset 75), two on y (offset 50).
        {"aligned", NiPoint3(60.0f, 30.0f, 0.0f), 112.0f, 112.0f, 125.0f, 100.0f},
        {"plain below half", std::nullopt, 74.0f, 24.0f, 50.0f, 0.0f},
        {"plain at half", std::nullopt, 75.0f, 25.0f, 100.0f, 50.0f},
        // Narrower than the grid: a plain snap whatever the other side.
        {"narrow", NiPoint3(60.0f, 20.0f, 0.0f), 112.0f, 112.0f, 100.0f, 100.0f},
    };
    for (const Case& c : cases)
    {
        // The z of 999 is deliberately far off, so the 0 expected below can only have been written
        // by the snap.
        NiPoint3 point(c.x, c.y, 999.0f);
        BuildSystemImpl::SnapToGrid(50.0f, false, c.half, point);
        EXPECT_FLOAT_EQ(point.x, c.expectedX) << c.name;
        EXPECT_FLOAT_EQ(point.y, c.expectedY) << c.name;
        EXPECT_NEAR(point.z, 0.0f, 1e-3f) << c.name << ": the ground height";
    }
}

TEST_F(BuildSystemTest, InitializeReadsTheSettingsRecord)
{
    // No other test of this class calls Initialize, so the rest must not count on the values read
    // here.
    EXPECT_TRUE(build.Initialize());
    EXPECT_FLOAT_EQ(build.GetGridSnapInterval(), 100.0f);
    EXPECT_EQ(build.GetMoveThreshold(), 30u);
    EXPECT_EQ(build.GetMoveSpecialDelay(), 4u);
    EXPECT_TRUE(build.IsGridSnapDefault());
    EXPECT_TRUE(terraform.GetGridSnap());
}

TEST_F(BuildSystemTest, RotateInHandStepsUnderGridSnapAndAppliesHeadingZero)
{
    const GameObjectPtr bench = InHand(u"bench", 400.0f, 400.0f);
    ASSERT_TRUE(bench);
    const float start = build.GetHandHeading();
    // Subtracting the start heading brings the hand to exactly 0.3, whatever heading it began
    // with. The hand keeps the plain sum while the bench gets the nearest eighth of a turn: 0.3 +
    // 0.2 = 0.5 lies closer to 0.785 than to 0, and 0.5 - 0.45 = 0.05 falls back to 0. Small turns
    // therefore add up instead of being lost to rounding.
    build.RotateInHand(0.3f - start);
    build.RotateInHand(0.2f);
    EXPECT_NEAR(Heading(bench), std::numbers::pi_v<float> / 4.0f, 1e-5f);
    build.RotateInHand(-0.45f);
    EXPECT_NEAR(build.GetHandHeading(), 0.05f, 1e-5f);
    EXPECT_FLOAT_EQ(Heading(bench), 0.0f) << "the turn back to 0 is applied";
}

TEST_F(BuildSystemTest, RotateInHandWithoutGridSnapAddsTheAngle)
{
    const GameObjectPtr crate = InHand(u"crate", 400.0f, 400.0f);
    ASSERT_TRUE(crate);
    const float before = Heading(crate);
    build.RotateInHand(0.25f);
    // The heading before the turn need not be 0, so the expected sum is wrapped at a full turn.
    EXPECT_NEAR(Heading(crate), std::fmod(before + 0.25f, 2.0f * std::numbers::pi_v<float>), 1e-5f);
}

TEST_F(BuildSystemTest, CheckPlacementGivesTheFirstFailingRule)
{
    struct Case
    {
        const char* name;
        std::function<void(BuildSystemTest&, const GameObjectPtr&)> setUp;
        bool allowed;
        int32_t code;
    };
    // Each row breaks one rule and names the code that must be reported, with 0 for an allowed
    // place. The limit of 30 is passed by just 1 in the water rows; in the second of them the
    // plain depth of 20 is within the limit, so the depth at obstacles alone must cause the
    // refusal. In the last row two crates of size 40 stand 20 apart and overlap.
    const Case cases[] = {
        {"free ground", [](BuildSystemTest&, const GameObjectPtr&) {}, true, 0},
        {"construction blocked",
         [](BuildSystemTest& t, const GameObjectPtr&) { t.Block("construction"); }, false, 4},
        {"locked cell",
         [](BuildSystemTest&, const GameObjectPtr& o) { Lock(o->GetVariable<GameInt>(CELL)); },
         false, 2},
        {"water too deep",
         [](BuildSystemTest& t, const GameObjectPtr& o) {
             o->AddVariable<float>("maxwaterdepth", 30.0f);
             t.SetWaterDepth(31.0f);
         },
         false, 11},
        {"water too deep where obstacles stand",
         [](BuildSystemTest& t, const GameObjectPtr& o) {
             o->AddVariable<float>("maxwaterdepth", 30.0f);
             t.SetWaterDepth(20.0f);
             t.SetObstacleWaterDepth(31.0f);
         },
         false, 11},
        {"no-build surface",
         [](BuildSystemTest&, const GameObjectPtr& o) {
             SetSurface(o->GetVariable<GameInt>(CELL), 17);
         },
         false, 3},
        {"collider",
         [](BuildSystemTest&, const GameObjectPtr&) { PlaceAt(u"crate", 420.0f, 400.0f); }, false,
         6},
    };
    for (const Case& c : cases)
    {
        // All rows share one park, so everything a row may have changed is put back first. A cell
        // left locked, for example, would make later rows fail with the wrong code.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        ledger.blocked.clear();
        m_fakes.water.depth = 0.0f;
        m_fakes.water.obstacleDepth.reset();
        for (const int32_t cell : AllCells())
        {
            SetSurface(cell, 0);
            Surface(cell).flags = SurfaceData::kModifiable;
        }
        const GameObjectPtr crate = PlaceAt(u"crate", 400.0f, 400.0f);
        ASSERT_TRUE(crate) << c.name;
        // The crate is created before the rule is broken: the set-up needs its cell and variables,
        // and creation itself must not meet the obstacle.
        c.setUp(*this, crate);
        EXPECT_EQ(build.CheckPlacement(crate, nullptr), c.allowed) << c.name;
        EXPECT_EQ(tradeShopInfo.code, c.code) << c.name;
    }
}

TEST_F(BuildSystemTest, AnimalsPassTheMoneyRuleWithEveryAccountBlocked)
{
    Record(u"goat", [](GameObject& o) {
        o.AddVariable<bool>("animal", true);
        o.AddVariable<bool>("plant", false);
    });
    // Blocking construction alone is enough to refuse a crate, as the table above shows. Here the
    // accounts for plants and animals are blocked as well, and the goat must still pass.
    ledger.blocked = {"plant", "animal", "construction"};
    const GameObjectPtr goat = PlaceAt(u"goat", 400.0f, 400.0f);
    ASSERT_TRUE(goat);
    EXPECT_TRUE(build.CheckPlacement(goat, nullptr));
}

TEST_F(BuildSystemTest, PlaceCopiesBooksAndRecordsOneUndoStep)
{
    ASSERT_TRUE(InHand(u"crate", 400.0f, 400.0f));
    // Counted with the crate already in hand, so the one extra object below is the placed copy.
    const size_t before = GAMEOBJECTMANAGER().GetObjectCount();
    ASSERT_TRUE(build.Place(nullptr));
    EXPECT_TRUE(build.FinishAction());
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), before + 1);
    EXPECT_EQ(ledger.deposit, 100000 - 500);
    EXPECT_EQ(UndoSteps(), 1u);
    EXPECT_NE(build.GetCurrentObjectId(), 0u) << "the object stays in hand for the next copy";
    EXPECT_TRUE(m_fakes.log.Has("AudioSystem::PlayOneShotSound 5 false false 0.65"));
}

TEST_F(BuildSystemTest, PlaceAfterARefusedCopyBooksAndRecordsNothing)
{
    // A second avatar is refused by the creation rules; the one in hand does not count.
    Record(u"hero", [](GameObject& o) {
        o.AddVariable<bool>("avatar", true);
        o.AddVariable<int32_t>("price", 50);
    });
    ASSERT_TRUE(PlaceAt(u"hero", 200.0f, 200.0f));
    ASSERT_TRUE(InHand(u"hero", 400.0f, 400.0f));
    EXPECT_FALSE(build.Place(nullptr));
    // The action is finished even after the refusal, to show that closing it does not leave an
    // empty undo step behind.
    build.FinishAction();
    EXPECT_EQ(ledger.deposit, 100000);
    EXPECT_EQ(UndoSteps(), 0u);
}

// A build menu that starts nothing, whatever it answers.
class IdleStampMenu final : public BuildStampMenuLink
{
public:
    bool answer = false;
    bool SelectBuildItem(const WString&, const WString&) override { return answer; }
    void RefreshItems() override {}
};

TEST_F(BuildSystemTest, AnAddedRailThatPutNothingNewInHandPlacesNothingOfWhatWasHeld)
{
    const GameObjectPtr anchor(new GameObject(u"bench", u"fixture"));
    anchor->AddVariable<NiPoint3>("fronttranslation", NiPoint3(400.0f, 400.0f, 0.0f));
    IdleStampMenu menu;
    BUILDMODESERVICES().buildMenu = &menu;
    // Both answers are tried because a menu that reports success may still have left the old crate
    // in hand. The crate must not be taken for the new rail in either case.
    for (const bool answer : {false, true})
    {
        ASSERT_TRUE(InHand(u"crate", 400.0f, 400.0f));
        menu.answer = answer;
        EXPECT_FALSE(build.AddRailFromObject(anchor)) << answer;
        // A placed crate would be paid for and recorded.
        EXPECT_EQ(ledger.deposit, 100000) << answer;
        EXPECT_EQ(UndoSteps(), 0u) << answer;
    }
    // The menu is a local of this test and dies before the fixture does, so the services must not
    // keep its address.
    BUILDMODESERVICES().buildMenu = nullptr;
}

TEST_F(BuildSystemTest, ClientPlaceOnlySendsMessages)
{
    ASSERT_TRUE(InHand(u"crate", 400.0f, 400.0f));
    // The role changes only once the crate is in hand, so the placement itself runs as a client.
    // Place answers true although no object is created, paid for or recorded here; the result is a
    // create message followed by an update message.
    SetRole(kClient);
    const size_t before = GAMEOBJECTMANAGER().GetObjectCount();
    EXPECT_TRUE(build.Place(nullptr));
    build.FinishAction();
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), before);
    EXPECT_EQ(ledger.deposit, 100000);
    EXPECT_EQ(UndoSteps(), 0u);
    ASSERT_EQ(m_fakes.client.sent.size(), 2u);
    EXPECT_EQ(m_fakes.client.sent[0].kind,
              LocationObjectMessage::Kind::LocationServiceCreateObject);
    EXPECT_EQ(m_fakes.client.sent[0].recordName, u"crate");
    EXPECT_EQ(m_fakes.client.sent[1].kind,
              LocationObjectMessage::Kind::LocationServiceUpdateObject);
    EXPECT_EQ(m_fakes.client.sent[1].entries.size(), 7u);
}

TEST_F(BuildSystemTest, RefusedPlacementPlaysTheFailedSound)
{
    ASSERT_TRUE(InHand(u"crate", 400.0f, 400.0f));
    // The account is blocked after the crate is in hand, so that Place is the call that gets
    // refused. The sound is number 2 here, where a successful placement plays number 5.
    ledger.blocked.insert("construction");
    EXPECT_FALSE(build.Place(nullptr));
    EXPECT_TRUE(m_fakes.log.Has("AudioSystem::PlayOneShotSound 2 false false 0.65"));
    EXPECT_EQ(ledger.deposit, 100000);
}

TEST_F(BuildSystemTest, EditorKeysTurnAndNudgeObjectsUnlessTheNewPlaceIsRefused)
{
    const float quarter = std::numbers::pi_v<float> / 2.0f;
    const GameObjectPtr crate = PlaceAt(u"crate", 400.0f, 400.0f, quarter);
    const GameObjectPtr other = PlaceAt(u"crate", 600.0f, 400.0f);
    ASSERT_TRUE(crate && other);
    const auto at = [](const GameObjectPtr& object) {
        return object->GetVariable<NiPoint3>(TRANSLATION);
    };

    // In the object's own frame a step right at a quarter turn is a step down in y.
    build.NudgeObject(crate->id, NiPoint3(10.0f, 0.0f, 0.0f), true);
    EXPECT_NEAR(at(crate).x, 400.0f, 1e-3f);
    EXPECT_NEAR(at(crate).y, 390.0f, 1e-3f);

    // The multi-selection moves in the camera's frame: without a camera, the world's.
    MultiselectionClear();
    MultiselectionAdd(crate->id);
    // The crate goes from 390 to 380, so a positive y step of the selection lowers the y of the
    // world.
    build.NudgeSelection(NiPoint3(0.0f, 10.0f, 0.0f));
    EXPECT_NEAR(at(crate).y, 380.0f, 1e-3f);
    MultiselectionClear();

    // A move onto the other crate is refused and taken back.
    build.NudgeObject(other->id, NiPoint3(-190.0f, 0.0f, 0.0f), true);
    EXPECT_NEAR(at(other).x, 600.0f, 1e-3f);
    EXPECT_EQ(tradeShopInfo.code, BuildSystemImpl::kBuildCollider);

    // The focus list is filled directly, without HighlightObject. The crate takes the turn of 0.5
    // as it is, with no rounding to steps.
    m_fakes.focus.focused = {crate->id};
    build.RotateFocused(0.5f);
    EXPECT_NEAR(Heading(crate), quarter + 0.5f, 1e-5f);
}

TEST_F(BuildSystemTest, AGroundPressHighlightsItsCellAndOpensTheStrokesUndoStep)
{
    const float cell = TERRAIN().GetCellSize();
    build.SelectGroundCell(2.0f * cell, 3.0f * cell);
    // Rows are counted in vertices, not cells: with 9 vertices a side the index is 2 + 3 * 9 = 29.
    EXPECT_EQ(focus.highlightedCell, 2 + 3 * TERRAIN().GetVerticesPerSide());
    build.SelectGroundCell(-5.0f * cell, 0.0f);
    EXPECT_EQ(focus.highlightedCell, -1) << "off the terrain nothing is highlighted";

    // Selecting a cell must not open an undo record by itself; only BeginGroundStroke does.
    ASSERT_EQ(undo.GetOpenRecord(), nullptr);
    build.BeginGroundStroke();
    EXPECT_NE(undo.GetOpenRecord(), nullptr);
}

} // namespace

TEST_F(BuildSystemTest, HighlightFocusesTheObjectOrItsRailRunAndFitsTheFootprint)
{
    Record(u"segment", [](GameObject& o) {
        o.AddVariable<bool>("jamblessrail", true);
        o.AddVariable<STDvector<uint32_t>>("linkedobjects", {});
        o.AddVariable<STDvector<bool>>("linkeddirections", {});
    });
    struct Case
    {
        float dimension;
        float footprint;
    };
    // The footprint grows in steps, and a size that lies exactly on one takes the next: 74 gives
    // 75, but 75 gives 90. The y side of 20 gives 75 in both rows. Each pass needs a new crate,
    // because focusing the same one again would leave the footprint alone.
    for (const Case c : {Case{74.0f, 75.0f}, Case{75.0f, 90.0f}})
    {
        const GameObjectPtr crate = PlaceAt(u"crate", 400.0f, 400.0f);
        SetPoint(crate, "dimension", NiPoint3(c.dimension, 20.0f, 10.0f));
        build.HighlightObject(crate, true, true, true);
        EXPECT_EQ(focus.focused, std::vector<uint32_t>{crate->id});
        // No editor is open and nothing is in hand.
        EXPECT_EQ(focus.flags, BuildFocusLink::kObstacleHighlight | BuildFocusLink::kFreeHighlight);
        EXPECT_FLOAT_EQ(TERRAIN().GetFootprint().halfX, c.footprint) << c.dimension;
        EXPECT_FLOAT_EQ(TERRAIN().GetFootprint().halfY, 75.0f);
    }
    // Focusing the same object again changes nothing, so the footprint stays.
    const GameObjectPtr crate = Find(focus.focused[0]);
    // A refit would have to change the footprint for a size of 300, so the 90 that remains shows
    // that none took place. The flags, in contrast, follow each call and drop to 0.
    SetPoint(crate, "dimension", NiPoint3(300.0f, 300.0f, 10.0f));
    build.HighlightObject(crate, false, false, false);
    EXPECT_FLOAT_EQ(TERRAIN().GetFootprint().halfX, 90.0f);
    EXPECT_EQ(focus.flags, 0u);

    const GameObjectPtr first = Create(u"segment", u"fixture");
    const GameObjectPtr second = Create(u"segment", u"fixture");
    LinkObjects(second, first);
    build.HighlightObject(second, false, false, false);
    std::vector<uint32_t> run = focus.focused;
    // Sorting makes the check independent of the order in which the run is collected. The expected
    // list relies on first, created earlier, having the lower id.
    std::sort(run.begin(), run.end());
    EXPECT_EQ(run, (std::vector<uint32_t>{first->id, second->id}));
}
