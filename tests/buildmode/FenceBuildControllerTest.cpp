/*
 * Checks the fence controller from the first preview to the committed and undone fence. StrokeTo
 * starts at (300, 400) and drags to a point, which lays posts and walls as a preview that costs
 * nothing; ClickStroke or CommitPreview then books and links them, while EndStroke throws them
 * away. The snap system's first and second target, which some tests set by hand, decide whether
 * existing posts or fences are joined at the ends. Other tests call the static helpers for part
 * lists, stepped walls, points on a fence and join angles without a stroke.
 */
#include "FenceBuildFixture.h"

#include "buildmode/CUndoSystemImpl.h"
#include "objects/MathConstants.h"

#include <cmath>

namespace {

using FenceBuildControllerTest = FenceBuildFixture;

// The 800 units from 300 to 1100 give five posts and four walls. A wall stands midway between its
// posts, the first at 400, and its DIMENSION.x of 100 is half the length it spans.
TEST_F(FenceBuildControllerTest, PreviewLaysAPostEveryTwoHundredWithWallsBetween)
{
    CFenceBuildController fence;
    const GameObjectPtr object = StrokeTo(fence, 1100.0f, 400.0f);
    ASSERT_TRUE(fence.IsValid());
    ASSERT_TRUE(Find(fence.GetCursorJambId()));

    // These are references to the controller's own lists, so they show the new layout after the
    // next MoveStroke; ids needed later must be copied out first.
    const std::vector<uint32_t>& posts = fence.GetJambIds();
    const std::vector<uint32_t>& walls = fence.GetWallIds();
    ASSERT_EQ(posts.size(), 5u);
    ASSERT_EQ(walls.size(), 4u);
    for (size_t i = 0; i < posts.size(); ++i)
    {
        EXPECT_NEAR(TranslationOf(posts[i]).x, 300.0f + 200.0f * float(i), 1.0f) << i;
        EXPECT_NEAR(TranslationOf(posts[i]).y, 400.0f, 1.0f) << i;
    }
    for (size_t i = 0; i < walls.size(); ++i)
    {
        const GameObjectPtr wall = Find(walls[i]);
        EXPECT_NEAR(TranslationOf(walls[i]).x, 400.0f + 200.0f * float(i), 1.0f) << i;
        EXPECT_NEAR(wall->GetVariable<NiPoint3>(DIMENSION).x, 100.0f, 1.0f) << i;
        // Each wall has its plank child, pointing back at it.
        const auto& children = wall->GetVariable<STDvector<uint32_t>>(CHILDIDLIST);
        ASSERT_EQ(children.size(), 1u);
        EXPECT_EQ(Find(children[0])->GetVariable<uint32_t>(PARENTID), wall->id);
    }
    // The quantity follows the walls as this layout placed them: 800 units.
    ASSERT_FALSE(quantity.quantities.empty());
    EXPECT_FLOAT_EQ(quantity.quantities.back(), 8.0f);
    EXPECT_EQ(focus.textures.back(), u"mfree");
    EXPECT_EQ(ledger.deposit, 100000);

    // A shorter stroke reuses the pieces and removes the surplus, children included.
    const uint32_t lastWall = walls.back();
    const uint32_t lastPlank = Find(lastWall)->GetVariable<STDvector<uint32_t>>(CHILDIDLIST)[0];
    CursorAt(700.0f, 400.0f);
    EXPECT_TRUE(fence.MoveStroke(object));
    EXPECT_EQ(fence.GetJambIds().size(), 3u);
    EXPECT_EQ(fence.GetWallIds().size(), 2u);
    EXPECT_FALSE(Find(lastWall));
    EXPECT_FALSE(Find(lastPlank));
}

// Money, links and undo have to agree. The commit pays three posts and two walls, removing a wall
// returns half its price, and undoing the commit returns everything, so the deposit is back at
// 100000 after each full round.
TEST_F(FenceBuildControllerTest, CommitBooksLinksAndRecordsTheFenceAsOneUndoStep)
{
    CFenceBuildController fence;
    const GameObjectPtr object = StrokeTo(fence, 700.0f, 400.0f);
    ASSERT_TRUE(fence.IsValid());
    // Copies, as ClickStroke empties the controller's lists while the ids go on naming the built
    // pieces.
    const std::vector<uint32_t> posts = fence.GetJambIds();
    const std::vector<uint32_t> walls = fence.GetWallIds();
    ASSERT_EQ(posts.size(), 3u);
    ASSERT_EQ(walls.size(), 2u);

    ASSERT_TRUE(fence.ClickStroke(object));
    EXPECT_TRUE(fence.GetJambIds().empty());
    EXPECT_TRUE(fence.GetWallIds().empty());
    EXPECT_EQ(ledger.deposit, 100000 - 3 * kPostPrice - 2 * kWallPrice);
    // Post, wall, post, wall, post: each wall links its back post and its front post.
    EXPECT_EQ(LinksOf(walls[0]), (std::vector<uint32_t>{posts[0], posts[1]}));
    EXPECT_EQ(LinksOf(walls[1]), (std::vector<uint32_t>{posts[1], posts[2]}));
    EXPECT_EQ(LinksOf(posts[1]), (std::vector<uint32_t>{walls[0], walls[1]}));
    // The stroke goes on from the last post.
    EXPECT_TRUE(fence.IsActive());
    // The last post becomes the first snap target, so the next segment starts from it and not from
    // a new post.
    EXPECT_EQ(SNAPSYSTEM().firstTarget, posts[2]);
    EXPECT_EQ(undo.GetUndoStack().size(), 1u);

    // Removing a wall and undoing that brings it back with its id, links and child.
    const uint32_t plank = Find(walls[1])->GetVariable<STDvector<uint32_t>>(CHILDIDLIST)[0];
    // The commit left the stroke active; it is ended first so that the record holds nothing but
    // the removal.
    fence.EndStroke();
    undo.BeginRecord();
    AppGameObject::RemoveObject(walls[1], true, 0, true);
    undo.Commit();
    EXPECT_FALSE(Find(walls[1]));
    EXPECT_EQ(ledger.deposit, 100000 - 3 * kPostPrice - 2 * kWallPrice + kWallPrice / 2);
    ASSERT_TRUE(undo.Undo());
    ASSERT_TRUE(Find(walls[1]));
    EXPECT_EQ(LinksOf(walls[1]), (std::vector<uint32_t>{posts[1], posts[2]}));
    ASSERT_TRUE(Find(plank));
    EXPECT_EQ(Find(plank)->GetVariable<uint32_t>(PARENTID), walls[1]);

    // Undoing the fence refunds every piece; redoing and undoing again ends where it began.
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(ledger.deposit, 100000);
    for (const uint32_t id : posts)
    {
        EXPECT_FALSE(Find(id));
    }
    ASSERT_TRUE(undo.Redo());
    EXPECT_EQ(ledger.deposit, 100000 - 3 * kPostPrice - 2 * kWallPrice);
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(ledger.deposit, 100000);
}

// A cancelled stroke leaves no piece, no cost and no undo step, and reports a quantity of 0.
TEST_F(FenceBuildControllerTest, CancelRemovesThePreviewAndTheCursorJamb)
{
    CFenceBuildController fence;
    const GameObjectPtr object = StrokeTo(fence, 900.0f, 400.0f);
    std::vector<uint32_t> pieces = fence.GetJambIds();
    pieces.insert(pieces.end(), fence.GetWallIds().begin(), fence.GetWallIds().end());
    pieces.push_back(fence.GetCursorJambId());
    // Makes sure that there is a real preview besides the cursor jamb, as the loop below would
    // pass on an empty list.
    ASSERT_GT(pieces.size(), 3u);

    fence.EndStroke();
    EXPECT_FALSE(fence.IsActive());
    for (const uint32_t id : pieces)
    {
        EXPECT_FALSE(Find(id)) << id;
    }
    EXPECT_EQ(fence.GetCursorJambId(), 0u);
    EXPECT_FLOAT_EQ(quantity.quantities.back(), 0.0f);
    EXPECT_EQ(ledger.deposit, 100000);
    EXPECT_TRUE(undo.GetUndoStack().empty());
}

// One obstacle must show in several places at once: the blocked flag, the code, the id of the gate
// and the locked cursor. The click is refused and costs nothing, and the stroke can go on.
TEST_F(FenceBuildControllerTest, AGateAcrossThePreviewBlocksItAndAClickCommitsNothing)
{
    const GameObjectPtr gate = Create(u"gate", u"fixture", 0.0f, NiPoint3(500.0f, 400.0f, 0.0f));
    // The layout looks for obstacles in the collision system, so the gate is added there
    // explicitly after Create.
    ASSERT_TRUE(gate && COLLISIONSYSTEM().AddObject(gate));
    CFenceBuildController fence;
    const GameObjectPtr object = StrokeTo(fence, 900.0f, 400.0f);
    EXPECT_TRUE(fence.IsBlocked());
    EXPECT_FALSE(fence.IsValid());
    EXPECT_EQ(tradeShopInfo.code, BuildSystemImpl::kBuildCollider);
    EXPECT_EQ(tradeShopInfo.objectId, gate->id);
    EXPECT_EQ(focus.textures.back(), u"mlocked");
    EXPECT_FALSE(fence.ClickStroke(object));
    EXPECT_EQ(ledger.deposit, 100000);

    // A gate that lets vehicles through at the fence's height is no obstacle to it.
    gate->AddVariable<STDvector<String>>("openfor", {String("vehicle")});
    // The cursor has not moved; the call lays the preview out again, which is when the gate is
    // judged once more.
    EXPECT_TRUE(fence.MoveStroke(object));
    EXPECT_FALSE(fence.IsBlocked());
    EXPECT_EQ(tradeShopInfo.code, BuildSystemImpl::kAllowed);
}

// The segment counts as handled, so CommitPreview returns true, but with the same post at both
// ends there is nothing to build; its preview is destroyed and nothing is paid.
TEST_F(FenceBuildControllerTest, ASegmentEndingWhereItStartedBooksNothing)
{
    CFenceBuildController fence;
    const GameObjectPtr start = PlaceAt(u"paling_j", 300.0f, 400.0f);
    SNAPSYSTEM().firstTarget = start->id;
    const GameObjectPtr object = StrokeTo(fence, 700.0f, 400.0f);
    ASSERT_FALSE(fence.GetJambIds().empty());
    const std::vector<uint32_t> preview = fence.GetJambIds();
    SNAPSYSTEM().secondTarget = start->id;

    EXPECT_TRUE(fence.CommitPreview(object));
    EXPECT_TRUE(fence.GetJambIds().empty());
    EXPECT_TRUE(fence.GetWallIds().empty());
    for (const uint32_t id : preview)
    {
        EXPECT_FALSE(Find(id));
    }
    EXPECT_EQ(ledger.deposit, 100000);
}

TEST_F(FenceBuildControllerTest, PostsStopBeforeTheFirstGroundThatTakesNoBuilding)
{
    Lock(Cell(3, 2));
    CFenceBuildController fence;
    StrokeTo(fence, 1100.0f, 400.0f);
    // Posts at 300 and 500; the one at 700 (vertex 3, 2... cell of x 700) is not laid.
    ASSERT_FALSE(fence.GetJambIds().empty());
    for (const uint32_t id : fence.GetJambIds())
    {
        EXPECT_LT(TranslationOf(id).x, 700.0f - 100.0f);
    }
}

// A fence part is tested against the line from BACKTRANSLATION to FRONTTRANSLATION, the gate
// against its TRANSLATION. In the slanted case the line passes y = 450.5 at x = 500, so the post
// at 450.3 is 0.2 off and counts as on it.
TEST_F(FenceBuildControllerTest, IsPointOnPartAllowsHalfAUnitOffTheFenceLine)
{
    const GameObjectPtr wall =
        Create(u"paling_f", u"fixture", 0.0f, NiPoint3(500.0f, 400.0f, 0.0f));
    const GameObjectPtr post = Create(u"paling_j", u"fixture", 0.0f, NiPoint3(0.0f, 0.0f, 0.0f));
    ASSERT_TRUE(wall && post);
    struct Case
    {
        NiPoint3 front;
        NiPoint3 back;
        NiPoint3 post;
        bool on;
    };
    // Points beyond an end are off the fence even when they lie exactly on its line, as 399 and
    // 601 show for a fence from 400 to 600.
    const Case cases[] = {
        {{600, 400, 0}, {400, 400, 0}, {500, 400, 0}, true},
        {{600, 400, 0}, {400, 400, 0}, {500, 400.4f, 0}, true},
        {{600, 400, 0}, {400, 400, 0}, {500, 400.6f, 0}, false},
        // Integer ground positions off a slanted fence by a fraction of a unit.
        {{600, 500, 0}, {400, 401, 0}, {500, 450.3f, 0}, true},
        {{600, 400, 0}, {400, 400, 0}, {399, 400, 0}, false},
        {{600, 400, 0}, {400, 400, 0}, {601, 400, 0}, false},
        // A fence of no length holds only its own point.
        {{500, 400, 0}, {500, 400, 0}, {500, 400.4f, 0}, true},
        {{500, 400, 0}, {500, 400, 0}, {500, 401, 0}, false},
    };
    for (const Case& c : cases)
    {
        // GetVariable returns a reference, so the assignments change the objects themselves, and
        // one wall and one post serve all rows.
        wall->GetVariable<NiPoint3>(FRONTTRANSLATION) = c.front;
        wall->GetVariable<NiPoint3>(BACKTRANSLATION) = c.back;
        post->GetVariable<NiPoint3>(TRANSLATION) = c.post;
        EXPECT_EQ(CFenceBuildController::IsPointOnPart(*post, *wall), c.on)
            << c.post.x << ", " << c.post.y;
    }
    // Any other part: within one unit, summed over the axes.
    const GameObjectPtr other = Create(u"gate", u"fixture", 0.0f, NiPoint3(0.0f, 0.0f, 0.0f));
    other->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(10.0f, 10.0f, 0.0f);
    post->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(10.5f, 10.5f, 0.0f);
    EXPECT_TRUE(CFenceBuildController::IsPointOnPart(*post, *other));
    post->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(10.5f, 10.5f, 0.5f);
    EXPECT_FALSE(CFenceBuildController::IsPointOnPart(*post, *other));
}

// Three posts added to an empty list at once are plain ones; adding a fourth makes it an end post,
// palingend_j. Shrinking takes parts from the back and destroys their objects, not just their ids.
TEST_F(FenceBuildControllerTest, PartListsGrowWithAnEndPostOnlyWhenOneIsAdded)
{
    std::vector<uint32_t> posts;
    CFenceBuildController::ResizePartList(posts, 3, u"paling",
                                          CFenceBuildController::PartKind::kPost, true);
    ASSERT_EQ(posts.size(), 3u);
    for (const uint32_t id : posts)
    {
        EXPECT_EQ(Find(id)->recordName, WString(u"paling_j"));
    }
    CFenceBuildController::ResizePartList(posts, 4, u"paling",
                                          CFenceBuildController::PartKind::kPost, true);
    ASSERT_EQ(posts.size(), 4u);
    EXPECT_EQ(Find(posts.back())->recordName, WString(u"palingend_j"));
    const uint32_t removed = posts.back();
    CFenceBuildController::ResizePartList(posts, 2, u"paling",
                                          CFenceBuildController::PartKind::kPost, true);
    EXPECT_EQ(posts.size(), 2u);
    EXPECT_FALSE(Find(removed));
    CFenceBuildController::DestroyParts(posts);
    EXPECT_TRUE(posts.empty());
}

// Step sizes and part names belong together by index: 100 to short_f, 200 to long_f. A length
// takes the part whose size it meets within 10, and one below the first size takes the first part.
TEST_F(FenceBuildControllerTest, SteppedWallsTakeThePartOfTheirStepSize)
{
    const GameObjectPtr object = BuildObject(300.0f, 400.0f, "fencetool", u"paling");
    object->AddVariable<STDvector<float>>("fencestepsizelist", {100.0f, 200.0f});
    object->AddVariable<STDvector<String>>("fencepartlist", {String("short_f"), String("long_f")});
    // Segments of 195 (the long part, within 10), 60 (shorter than the first step: the
    // short part) and 150 (no part: the segment keeps no wall).
    const std::vector<NiPoint3> points = {{0, 0, 0}, {195, 0, 0}, {195, 60, 0}, {195, 210, 0}};
    std::vector<uint32_t> walls;
    EXPECT_TRUE(CFenceBuildController::BuildSteppedWalls(points, walls, *object));
    // Three segments leave two walls: 150 is 50 away from both sizes, so its segment stays open
    // and the console gets a line, yet the call still returns true.
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_EQ(Find(walls[0])->recordName, WString(u"long_f"));
    EXPECT_EQ(Find(walls[1])->recordName, WString(u"short_f"));
    EXPECT_TRUE(
        m_fakes.log.Has("GuiConsole::AddLine no suitable part found for stepped fence build?"));

    // A wall of the right part stays; one of another part is replaced.
    const uint32_t kept = walls[0];
    const uint32_t replaced = walls[1];
    // Both segments now measure 200. The first wall already is long_f and keeps its id; the second
    // was short_f and has to be destroyed and made anew.
    const std::vector<NiPoint3> longer = {{0, 0, 0}, {200, 0, 0}, {200, 200, 0}};
    EXPECT_TRUE(CFenceBuildController::BuildSteppedWalls(longer, walls, *object));
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_EQ(walls[0], kept);
    EXPECT_NE(walls[1], replaced);
    EXPECT_FALSE(Find(replaced));
    EXPECT_EQ(Find(walls[1])->recordName, WString(u"long_f"));
    CFenceBuildController::DestroyParts(walls);

    // Without the two lists there is nothing to choose from, so the call returns false after
    // logging.
    const GameObjectPtr plain = BuildObject(300.0f, 400.0f, "fencetool", u"paling");
    EXPECT_FALSE(CFenceBuildController::BuildSteppedWalls(points, walls, *plain));
    EXPECT_TRUE(m_fakes.log.Has("GuiConsole::AddLine No fence part data given?!"));
}

} // namespace

namespace {

// The first preview post is replaced by the start post and the last by the jamb that the fence
// tools insert into the crossing fence. Of three posts only the middle one is built, so one post
// and two walls are paid.
TEST_F(FenceBuildControllerTest, ASegmentFromAPostIntoAFenceJoinsBothThroughTheirJambs)
{
    const GameObjectPtr start = PlaceAt(u"paling_j", 300.0f, 400.0f);
    const GameObjectPtr crossing = PlaceAt(u"paling_f", 700.0f, 400.0f, HalfPi);
    const GameObjectPtr inserted = PlaceAt(u"paling_j", 700.0f, 400.0f);
    ASSERT_TRUE(start && crossing && inserted);
    crossing->GetVariable<NiPoint3>(FRONTTRANSLATION) = NiPoint3(700.0f, 300.0f, 0.0f);
    crossing->GetVariable<NiPoint3>(BACKTRANSLATION) = NiPoint3(700.0f, 500.0f, 0.0f);
    fenceTools.insertedJamb = inserted->id;
    SNAPSYSTEM().firstTarget = start->id;

    CFenceBuildController fence;
    const GameObjectPtr object = StrokeTo(fence, 700.0f, 400.0f);
    const std::vector<uint32_t> posts = fence.GetJambIds();
    const std::vector<uint32_t> walls = fence.GetWallIds();
    ASSERT_EQ(posts.size(), 3u);
    ASSERT_EQ(walls.size(), 2u);
    // The last post stands on the crossing fence's line.
    ASSERT_NEAR(TranslationOf(posts.back()).x, 700.0f, 0.5f);
    SNAPSYSTEM().secondTarget = crossing->id;

    ASSERT_TRUE(fence.CommitPreview(object));
    ASSERT_EQ(fenceTools.insertions.size(), 1u);
    EXPECT_EQ(fenceTools.insertions[0], std::make_pair(posts.back(), crossing->id));
    // The first and last preview posts gave way to the start post and the inserted jamb.
    EXPECT_FALSE(Find(posts.front()));
    EXPECT_FALSE(Find(posts.back()));
    EXPECT_EQ(LinksOf(walls[0]), (std::vector<uint32_t>{start->id, posts[1]}));
    EXPECT_EQ(LinksOf(walls[1]), (std::vector<uint32_t>{posts[1], inserted->id}));
    EXPECT_EQ(SNAPSYSTEM().firstTarget, inserted->id);
    // Only the pieces that were built are paid.
    EXPECT_EQ(ledger.deposit, 100000 - kPostPrice - 2 * kWallPrice);
}

} // namespace

namespace {

// With the preview heading east, the post's heading is the turn itself, except at the back end,
// where Pi reversed gives 0. In degrees, HalfPi + 0.1 is 95.7, 0.5 is 28.6 and 0.55 is 31.5, the
// last two on either side of the 30 that MAXZANGLE 29 permits.
TEST_F(FenceBuildControllerTest, TheStartPostLimitsHowSharplyTheFenceTurnsFromIt)
{
    // The preview runs east from the start post.
    const GameObjectPtr start = PlaceAt(u"paling_j", 300.0f, 400.0f);
    CFenceBuildController fence;
    const GameObjectPtr object = StrokeTo(fence, 1100.0f, 400.0f);
    ASSERT_TRUE(object->GetPath() && object->GetPath()->size() >= 2);
    SNAPSYSTEM().firstTarget = start->id;
    struct Case
    {
        float heading;
        int32_t end;
        // A negative value means that the row adds no MAXZANGLE.
        float maxAngle;
        bool allowed;
    };
    const Case cases[] = {
        {0.0f, CSnapSystemImpl::kFrontEnd, -1.0f, true},
        // 90 degrees is the limit without MAXZANGLE; a turn beyond it is refused.
        {HalfPi, CSnapSystemImpl::kFrontEnd, -1.0f, true},
        {HalfPi + 0.1f, CSnapSystemImpl::kFrontEnd, -1.0f, false},
        {Pi, CSnapSystemImpl::kFrontEnd, -1.0f, false},
        // Leaving from the post's back end turns the direction round.
        {Pi, CSnapSystemImpl::kBackEnd, -1.0f, true},
        // MAXZANGLE 29 allows 30 degrees.
        {0.5f, CSnapSystemImpl::kFrontEnd, 29.0f, true},
        {0.55f, CSnapSystemImpl::kFrontEnd, 29.0f, false},
    };
    for (const Case& c : cases)
    {
        start->GetVariable<NiPoint3>(ROTATION).z = c.heading;
        SNAPSYSTEM().firstEnd = c.end;
        // The variable is added once and stays on the object, so the rows without a limit must
        // come before those with one.
        if (c.maxAngle >= 0.0f && !object->HasVariable<float>(MAXZANGLE))
        {
            object->AddVariable<float>("maxzangle", c.maxAngle);
        }
        EXPECT_EQ(fence.CheckTurnLimit(object, true), c.allowed) << c.heading << " " << c.end;
    }
}

} // namespace

namespace {

// A refused payment must leave everything ready for another try: the start, the same preview posts
// and the active stroke. The preview was valid before, so the refusal comes from the blocked
// account.
TEST_F(FenceBuildControllerTest, ABlockedConstructionAccountCommitsNothingAndKeepsTheStart)
{
    CFenceBuildController fence;
    const GameObjectPtr object = StrokeTo(fence, 700.0f, 400.0f);
    ASSERT_TRUE(fence.IsValid());
    const cPosition start = fence.GetStartPosition();
    const std::vector<uint32_t> posts = fence.GetJambIds();
    ledger.blocked.insert(String("construction"));

    EXPECT_FALSE(fence.ClickStroke(object));
    EXPECT_EQ(fence.GetStartPosition().x, start.x);
    EXPECT_EQ(fence.GetStartPosition().y, start.y);
    EXPECT_EQ(fence.GetJambIds(), posts);
    EXPECT_EQ(ledger.deposit, 100000);
    EXPECT_TRUE(fence.IsActive());
}

// The 800 units would normally take five posts and four walls. Two half sizes of 150 make 300,
// more than the spacing of 200, so one post is left out and four posts with three walls remain.
TEST_F(FenceBuildControllerTest, AFirstSegmentNarrowerThanTheCursorJambGetsNoPostOfItsOwn)
{
    // Posts reaching 150 to each side (half their size): two of them do not fit into the 200
    // between the first points.
    Record(u"wide", [](GameObject& o) {
        PathToolVariables(o);
        o.AddVariable<float>("steplength", 50.0f);
        o.AddVariable<float>("maxdistance", 200.0f);
    });
    Record(u"wide_j", [](GameObject& o) {
        PieceVariables(o, NiPoint3(300.0f, 10.0f, 60.0f), kPostPrice);
        o.AddVariable<bool>("jamb", true);
    });
    Record(u"wide_f", [](GameObject& o) {
        PieceVariables(o, NiPoint3(100.0f, 5.0f, 40.0f), kWallPrice);
        o.AddVariable<bool>("fence", true);
    });
    CFenceBuildController fence;
    StrokeTo(fence, 1100.0f, 400.0f, "fencetool", u"wide");
    EXPECT_EQ(fence.GetJambIds().size(), 4u);
    EXPECT_EQ(fence.GetWallIds().size(), 3u);
}

} // namespace

namespace {

// Pieces linked to a wall as railend or pillar belong to it and go when it goes; DestroyParts
// reaches them through the links, as they are not in the list it is given.
TEST_F(FenceBuildControllerTest, DestroyedPartsTakeTheirEndPiecesAndPillarsWithThem)
{
    std::vector<uint32_t> walls;
    CFenceBuildController::ResizePartList(walls, 1, u"paling",
                                          CFenceBuildController::PartKind::kWall, false);
    ASSERT_EQ(walls.size(), 1u);
    std::vector<uint32_t> attached;
    for (const char* kind : {"railend", "pillar"})
    {
        const GameObjectPtr piece = Create(u"plank", u"fixture");
        piece->AddVariable<bool>(kind, true);
        piece->AddVariable<STDvector<uint32_t>>("linkedobjects", {});
        piece->AddVariable<STDvector<bool>>("linkeddirections", {});
        LinkObjects(piece, Find(walls[0]));
        attached.push_back(piece->id);
    }
    const uint32_t wall = walls[0];
    CFenceBuildController::DestroyParts(walls);
    EXPECT_FALSE(Find(wall));
    for (const uint32_t id : attached)
    {
        EXPECT_FALSE(Find(id)) << id;
    }
}

} // namespace

// Angles are stored per end of a piece. Between the headings 0 and 0.6 each side takes half of the
// turn: A's front gets 0.3 and B's back -0.3, so the two ends meet at the same slant.
TEST_F(FenceBuildControllerTest, JoinAnglesHalveTheTurnAndFollowTheMeanSlope)
{
    // A runs from (0, 0) to (200, 0) with heading 0; B continues from A's front with heading
    // 0.6 and climbs 100; C ends front to front on A.
    const auto piece = [](const NiPoint3& back, const NiPoint3& front, float heading) {
        const GameObjectPtr p = Create(u"gate", u"fixture", heading);
        SetPoint(p, "backtranslation", back);
        SetPoint(p, "fronttranslation", front);
        SetPoint(p, "rotation", NiPoint3(0.0f, 0.0f, heading));
        for (const char* key : {"frontrotation", "backrotation", "frontyrotation"})
        {
            SetValue(p, key, 0.0f);
        }
        return p;
    };
    const GameObjectPtr a = piece(NiPoint3(0, 0, 0), NiPoint3(200, 0, 0), 0.0f);
    const GameObjectPtr b = piece(NiPoint3(200, 0, 0), NiPoint3(400, 0, 100), 0.6f);
    const GameObjectPtr c = piece(NiPoint3(400, 300, 0), NiPoint3(200.5f, 0.5f, 0), 0.6f);
    const GameObjectPtr apart = piece(NiPoint3(900, 900, 0), NiPoint3(1000, 900, 0), 2.0f);
    SetValue(a, "railpitchrotation", true);
    // An angle of 10 is beyond a full turn; it triggers the log entry and must not leak into the
    // result of 0.3.
    SetValue(a, "frontrotation", 10.0f);

    // The kind is seen from the first argument: 1 is front to back, 3 back to front, 2 front to
    // front, and 0 no contact or no second piece.
    EXPECT_EQ(GetConnectionKind(a, b), 1);
    EXPECT_EQ(GetConnectionKind(b, a), 3);
    EXPECT_EQ(GetConnectionKind(a, c), 2);
    EXPECT_EQ(GetConnectionKind(a, apart), 0);
    EXPECT_EQ(GetConnectionKind(a, GameObjectPtr()), 0);

    // Both orders are run because A joins with its front and B with its back.
    CFenceBuildController::ComputeJoinAngles(a, b);
    CFenceBuildController::ComputeJoinAngles(b, a);
    EXPECT_FLOAT_EQ(a->GetVariable<float>(FRONTROTATION), 0.3f) << "out of range, then computed";
    EXPECT_FLOAT_EQ(b->GetVariable<float>(BACKROTATION), -0.3f);
    // The mean direction (400, 0, 100) rises by atan(1/4).
    EXPECT_NEAR(a->GetVariable<float>(FRONTYROTATION), -std::atan(0.25f), 1e-4f);
    EXPECT_TRUE(HasDebug("FRONTROTATION or BACKROTATION is out of range objectid=" +
                         std::to_string(a->id)));

    // Front to front: the yaw turns a quarter further and the pitch stays level.
    CFenceBuildController::ComputeJoinAngles(a, c);
    EXPECT_FLOAT_EQ(a->GetVariable<float>(FRONTROTATION), 0.3f - HalfPi);
    EXPECT_FLOAT_EQ(a->GetVariable<float>(FRONTYROTATION), 0.0f);
    CFenceBuildController::ComputeJoinAngles(a, apart);
    EXPECT_FLOAT_EQ(a->GetVariable<float>(FRONTROTATION), 0.3f - HalfPi) << "apart: unchanged";
}
