/*
 * Drives the rail controller with a faked mouse and checks what preview, height drag, commit,
 * cancel and undo leave in the park, the ledger and the trade info. A test prepares a tool object,
 * starts a stroke at one point and moves it to another, then reads the parts and decorations from
 * the controller. Limits are read from the tool object, so they have to be set on it before the
 * stroke. Ending the stroke discards the preview, which lets loops run one case after another. The
 * client tests put fence and rail strokes through the same checks.
 */
#include "FenceBuildFixture.h"

#include "buildmode/CUndoSystemImpl.h"
#include "buildmode/controllers/CPathControllerSet.h"
#include "buildmode/controllers/CRailBuildController.h"
#include "buildmode/rails/RailLayoutChecks.h"
#include "buildmode/tools/CBuildToolsImpl.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

class RailBuildControllerTest : public FenceBuildFixture
{
protected:
    // The price of one segment, from which the commit test works out the deposit: eight parts, for
    // instance, would take it from 100000 to 99680.
    static constexpr int32_t kSegmentPrice = 40;

    RailBuildControllerTest()
    {
        Record(u"coaster", [](GameObject& o) {
            PathToolVariables(o);
            o.AddVariable<float>("steplength", 50.0f);
            o.AddVariable<float>("maxdistance", 200.0f);
            o.AddVariable<float>("maxangle", 10.0f);
        });
        // The segment that is repeated along the track. Its jamblessrail flag is what the commit
        // test searches by when it follows the links from part to part.
        Record(u"coaster_f", [](GameObject& o) {
            PieceVariables(o, NiPoint3(100.0f, 10.0f, 10.0f), kSegmentPrice);
            o.AddVariable<bool>("jamblessrail", true);
        });
        for (const char16_t* end : {u"railendfront", u"railendback"})
        {
            // End pieces start with empty link lists. FrontPieces and the preview test recognise
            // them by the railend flag and by the direction of their link.
            Record(end, [](GameObject& o) {
                o.AddVariable<bool>("railend", true);
                o.AddVariable<STDvector<uint32_t>>("linkedobjects", {});
                o.AddVariable<STDvector<bool>>("linkeddirections", {});
            });
        }
    }

    // The mouse over (x, y): the ground pick there and a ray straight down through it.
    void MouseAt(float x, float y, float groundHeight = 0.0f)
    {
        picks.ground = NiPoint3(x, y, groundHeight);
        // The ray starts above every height used in these tests and ignores groundHeight, which
        // changes only the ground pick.
        picks.ray = {NiPoint3(x, y, 5000.0f), NiPoint3(0.0f, 0.0f, -1.0f)};
    }

    // A rail stroke from (300, 400), begun at the height, to the cursor at (x, 400).
    GameObjectPtr RailTo(CRailBuildController& rail, float x, float startHeight = 0.0f,
                         const GameObjectPtr& given = GameObjectPtr())
    {
        const GameObjectPtr object =
            given ? given : BuildObject(300.0f, 400.0f, "railtool", u"coaster");
        // The height applies to the first pick alone; the cursor then moves to a pick at height 0.
        // A start height of 50 thus gives the picks (300, 400, 50) and (x, 400, 0). The stroke
        // must be started before it can be moved.
        MouseAt(300.0f, 400.0f, startHeight);
        EXPECT_TRUE(rail.StartStroke(object));
        EXPECT_TRUE(rail.IsActive());
        MouseAt(x, 400.0f);
        EXPECT_TRUE(rail.MoveStroke(object));
        return object;
    }

    // A new tool object for each call, so limits or decorations set for one case do not carry over
    // into the next.
    static GameObjectPtr Coaster() { return BuildObject(300.0f, 400.0f, "railtool", u"coaster"); }

    // Which parts have an end piece at their front.
    static std::vector<bool> FrontPieces(const std::vector<uint32_t>& parts)
    {
        std::vector<bool> pieces;
        for (const uint32_t id : parts)
        {
            // The search returns the id of the linked object, or 0 when there is none, and its
            // last argument selects the front side.
            pieces.push_back(FindLinkedObjectWithFlagInDirectionById(id, RAILEND, true) != 0);
        }
        return pieces;
    }

    // Flattens the decoration lists, one after another, into the x positions in the order the
    // controller keeps them.
    static std::vector<float> DecorationXs(const CRailBuildController& rail)
    {
        std::vector<float> xs;
        for (const auto& list : rail.GetDecorations())
        {
            for (const RailDecoration& decoration : list)
            {
                xs.push_back(TranslationOf(decoration.id).x);
            }
        }
        return xs;
    }
};

TEST_F(RailBuildControllerTest, PreviewLaysSegmentsWithAFrontEndPieceOnlyOnTheLast)
{
    CRailBuildController rail;
    const GameObjectPtr object = RailTo(rail, 1100.0f);
    ASSERT_TRUE(rail.IsValid());
    EXPECT_EQ(tradeShopInfo.code, 0);
    // The stroke runs from x = 300 to x = 1100, so a straight track measures 800, and the quantity
    // reported for it is a hundredth of that, about 8.
    EXPECT_NEAR(rail.GetTrackLength(), 800.0f, 2.0f);
    ASSERT_FALSE(quantity.quantities.empty());
    EXPECT_NEAR(quantity.quantities.back(), rail.GetTrackLength() * 0.01f, 1e-4f);

    // Lengthened and shortened previews reuse the parts; the end piece moves to the new last.
    for (const float x : {1100.0f, 1300.0f, 700.0f})
    {
        MouseAt(x, 400.0f);
        EXPECT_TRUE(rail.MoveStroke(object)) << x;
        // Read again after every move, because the number of parts changes with the length of the
        // track.
        const std::vector<uint32_t>& parts = rail.GetWallIds();
        ASSERT_GE(parts.size(), 2u) << x;
        std::vector<bool> expected(parts.size(), false);
        expected.back() = true;
        EXPECT_EQ(FrontPieces(parts), expected) << x;
        // The track has to reach the cursor itself, not stop at the last whole segment before it.
        EXPECT_NEAR(Find(parts.back())->GetVariable<NiPoint3>(FRONTTRANSLATION).x, x, 2.0f) << x;
        for (const uint32_t id : parts)
        {
            EXPECT_EQ(FindLinkedObjectWithFlagInDirectionById(id, RAILEND, false), 0u) << x;
        }
    }
    EXPECT_EQ(ledger.deposit, 100000) << "a preview books nothing";

    // Ending the stroke without a click is the cancel: the parts and the piece at the cursor must
    // both be gone.
    rail.EndStroke();
    EXPECT_TRUE(rail.GetWallIds().empty());
    EXPECT_FALSE(Find(rail.GetCursorJambId()));
}

TEST_F(RailBuildControllerTest, RefusalsOfPitchLengthAndWater)
{
    // The ground under the end of a stroke to x = 1100 rises to 60.
    const auto raiseEnd = [] {
        // These vertices surround the stroke's end: columns 5 and 6 lie on either side of x =
        // 1100, and rows 1 to 3 reach to both sides of y = 400. The start at x = 300 stays at
        // height 0, so the track has to climb.
        for (int32_t row = 1; row <= 3; ++row)
        {
            for (int32_t column = 5; column <= 6; ++column)
            {
                SetHeight(column + row * kSide, 60.0f);
            }
        }
        TERRAIN().UpdateCells(AllCells());
    };
    // An empty optional leaves the variable off the tool object, so the controller's own default
    // is what gets tested.
    struct Case
    {
        const char* name;
        std::optional<float> maxPitch;
        std::optional<float> maxTrackLength;
        std::optional<float> waterLevel;
        bool raised;
        int32_t code;
    };
    // The cases come in pairs around each limit. Pitch 0 refuses the climb to 60 but accepts level
    // ground, and the track of 800 breaks a limit of 500 but not one of 5000. Water at level 40
    // over ground at 0 is 40 deep, twice the 20 that the tool allows.
    const Case cases[] = {
        {"flat, no limits", std::nullopt, std::nullopt, std::nullopt, false, 0},
        {"rising at the default pitch", std::nullopt, std::nullopt, std::nullopt, true, 0},
        {"rising with pitch 0", 0.0f, std::nullopt, std::nullopt, true, kRailTooSteep},
        {"flat with pitch 0", 0.0f, std::nullopt, std::nullopt, false, 0},
        {"longer than the tool allows", std::nullopt, 500.0f, std::nullopt, false, kRailTooLong},
        {"within the length", std::nullopt, 5000.0f, std::nullopt, false, 0},
        {"deep water at the end", std::nullopt, std::nullopt, 40.0f, false,
         BuildSystemImpl::kWaterTooDeep},
    };
    for (const Case& c : cases)
    {
        if (c.raised)
        {
            raiseEnd();
        }
        const GameObjectPtr object = Coaster();
        if (c.maxPitch)
        {
            SetValue(object, "maxrailpitch", *c.maxPitch);
        }
        if (c.maxTrackLength)
        {
            SetValue(object, "maxtracklength", *c.maxTrackLength);
        }
        if (c.waterLevel)
        {
            SetValue(object, "maxwaterdepth", 20.0f);
            SetWaterLevel(*c.waterLevel);
        }
        // A value that means neither success nor a leftover from the case before, so an expected 0
        // shows that this stroke really reported it.
        tradeShopInfo.code = -1;
        CRailBuildController rail;
        RailTo(rail, 1100.0f, 0.0f, object);
        EXPECT_EQ(tradeShopInfo.code, c.code) << c.name;
        EXPECT_EQ(rail.IsValid(), c.code == 0) << c.name;
        // A tool with pitch 0 cannot be dragged in height at all, even where its flat track is
        // valid.
        EXPECT_EQ(rail.CanStartDrag(object), !(c.maxPitch && *c.maxPitch == 0.0f)) << c.name;
        rail.EndStroke();
        // The terrain and the water are shared by the cases, so both are put back: all heights to
        // 0, followed by the cell update, and the water far below the ground. The checks above are
        // EXPECTs, so a failing case still gets here.
        for (int32_t cell = 0; cell < kSide * kSide; ++cell)
        {
            SetHeight(cell, 0.0f);
        }
        TERRAIN().UpdateCells(AllCells());
        SetWaterLevel(-10000.0f);
    }
}

TEST_F(RailBuildControllerTest, HeightDragLiftsTheEndUpToTheLimit)
{
    // Without a limit the drag reaches the ray's height of 300; with a limit of 200 it has to stop
    // at 200.
    for (const std::optional<float> limit : {std::optional<float>(), std::optional<float>(200.0f)})
    {
        CRailBuildController rail;
        const GameObjectPtr object = Coaster();
        if (limit)
        {
            SetValue(object, "maxheight", *limit);
        }
        RailTo(rail, 1100.0f, 0.0f, object);
        ASSERT_TRUE(rail.CanStartDrag(object));
        // The call does more than answer: during a drag it is the step itself. The first one only
        // takes hold of the end and sets the pending change, and later ones move the height.
        ASSERT_TRUE(rail.IsPlacementFree(object)) << "the first step grips the end";
        EXPECT_TRUE(rail.HasPendingChange());

        // A level ray from the side meets the upright plane through the end at height 300.
        picks.ray = {NiPoint3(0.0f, 400.0f, 300.0f), NiPoint3(1.0f, 0.0f, 0.0f)};
        // The ray runs along x at height 300 and meets the plane at x = 1100, so the height asked
        // for is 300. The result is not needed, only the step's effect on the track.
        rail.IsPlacementFree(object);
        const float expected = limit.value_or(300.0f);
        EXPECT_FLOAT_EQ(rail.GetEndHeight(), expected);
        EXPECT_FLOAT_EQ(rail.GetWorkingHeight(), expected);
        const GameObjectPtr last = Find(rail.GetWallIds().back());
        EXPECT_NEAR(last->GetVariable<NiPoint3>(FRONTTRANSLATION).z, expected, 1.0f);
        for (const uint32_t id : rail.GetWallIds())
        {
            const GameObjectPtr part = Find(id);
            // Both ends of every part are checked, so a division by zero anywhere in the lifted
            // curve would show up as an infinite or undefined height.
            for (const HashKey end : {FRONTTRANSLATION, BACKTRANSLATION})
            {
                EXPECT_TRUE(std::isfinite(part->GetVariable<NiPoint3>(end).z));
            }
        }
        // The next plain cursor move ends the drag.
        rail.ClearPendingChange();
        EXPECT_FALSE(rail.HasPendingChange());
        rail.EndStroke();
    }
}

TEST_F(RailBuildControllerTest, DecorationsAlternateHighAboveTheGround)
{
    struct Case
    {
        const char* name;
        float startHeight;
        bool thin;
        std::vector<float> xs;
    };
    // At a spacing of 100 the 800 units hold eight lanterns, from 300 to 1000, with none at the
    // far end. Thinning keeps every second one, beginning with the second, and only where the
    // track is higher than 20: a start at 50 leaves 400, 600, 800 and 1000, a start at 0 leaves
    // none.
    const Case cases[] = {
        {"thinning off", 50.0f, false, {300, 400, 500, 600, 700, 800, 900, 1000}},
        {"above the traverse height", 50.0f, true, {400, 600, 800, 1000}},
        {"on the ground", 0.0f, true, {}},
    };
    for (const Case& c : cases)
    {
        const GameObjectPtr object = Coaster();
        // The decoration names and spacings are lists of equal length, here with one entry each.
        SetValue(object, "raildecoobject", STDvector<String>{String("fixture\\lantern")});
        SetValue(object, "raildecospacing", STDvector<float>{100.0f});
        SetValue(object, "traverseheight", 20.0f);
        SetValue(object, "raildecotraversalspacing", c.thin);
        CRailBuildController rail;
        RailTo(rail, 1100.0f, c.startHeight, object);
        std::vector<float> xs = DecorationXs(rail);
        for (float& x : xs)
        {
            // Positions along the track are computed in floating point, so they are rounded before
            // the exact comparison.
            x = std::round(x);
        }
        EXPECT_EQ(xs, c.xs) << c.name;
        // The ids are copied while the stroke is still running, since they are needed after its
        // end to show that the objects are gone.
        const std::vector<uint32_t> ids = [&rail] {
            std::vector<uint32_t> all;
            for (const auto& list : rail.GetDecorations())
            {
                for (const RailDecoration& decoration : list)
                {
                    all.push_back(decoration.id);
                }
            }
            return all;
        }();
        rail.EndStroke();
        for (const uint32_t id : ids)
        {
            EXPECT_FALSE(Find(id)) << c.name << ": a cancel removes the decorations";
        }
    }
}

TEST_F(RailBuildControllerTest, CommitChargesTheSegmentsAndUndoGivesBackOnlyThat)
{
    const GameObjectPtr object = Coaster();
    SetValue(object, "raildecoobject", STDvector<String>{String("fixture\\lantern")});
    SetValue(object, "raildecospacing", STDvector<float>{100.0f});
    CRailBuildController rail;
    RailTo(rail, 1100.0f, 50.0f, object);
    // Copies, not references: the click commits these parts and carries on with a new stroke, and
    // the checks below still need the old ids.
    const std::vector<uint32_t> parts = rail.GetWallIds();
    const std::vector<RailDecoration> decorations = rail.GetDecorations().at(0);
    ASSERT_GE(parts.size(), 2u);
    ASSERT_FALSE(decorations.empty());
    // Lanterns that would cost something if they were sold on their own.
    for (const RailDecoration& decoration : decorations)
    {
        // Without these values a wrong charge or refund would go unnoticed. Each lantern booked by
        // mistake would shift the deposit by 25 on the commit, or by its sell value on the undo.
        SetValue(Find(decoration.id), "price", int32_t(25));
        SetValue(Find(decoration.id), "sellvalue", int32_t(10));
    }

    ASSERT_TRUE(rail.ClickStroke(object));
    EXPECT_EQ(ledger.deposit, 100000 - int64_t(parts.size()) * kSegmentPrice)
        << "the lanterns come with the track";
    // Linked in order, each part the front neighbour of the one before.
    for (size_t i = 0; i + 1 < parts.size(); ++i)
    {
        // The last part has no successor in this stroke, so the loop stops one short of it.
        EXPECT_EQ(FindLinkedObjectWithFlagInDirectionById(parts[i], JAMBLESSRAIL, true),
                  parts[i + 1])
            << i;
    }
    for (const RailDecoration& decoration : decorations)
    {
        ASSERT_TRUE(Find(decoration.id));
        EXPECT_NE(GetLinkedObjectCountById(decoration.id), 0u) << "linked to its part";
    }
    // The stroke goes on from the front of the last part, at its height.
    EXPECT_TRUE(rail.IsActive());
    EXPECT_EQ(SNAPSYSTEM().firstTarget, parts.back());
    EXPECT_FLOAT_EQ(rail.GetStartHeight(),
                    Find(parts.back())->GetVariable<NiPoint3>(FRONTTRANSLATION).z);
    // The continued stroke has not been moved yet, so it has no lanterns, and the committed ones
    // no longer belong to the preview.
    EXPECT_TRUE(rail.GetDecorations().at(0).empty());

    // This drops only the continued stroke. The committed parts stay in the park until the undo,
    // where a single step must remove the segments and lanterns and restore the full deposit.
    rail.EndStroke();
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(ledger.deposit, 100000);
    for (const uint32_t id : parts)
    {
        EXPECT_FALSE(Find(id));
    }
    for (const RailDecoration& decoration : decorations)
    {
        EXPECT_FALSE(Find(decoration.id));
    }
}

TEST_F(RailBuildControllerTest, DragStepsOfTheBuildSystemLiftTheRunningTrack)
{
    ASSERT_TRUE(tools.Initialize());
    build.SetBuildFolder(u"fixture");
    build.StartPlacing(u"coasterride", 0);
    ASSERT_EQ(build.GetToolName(), u"railtool");
    CPathControllerSet& set = *tools.GetControllerSet();
    const GameObjectPtr object = Coaster();
    // The controller set works on the object selected here, and Start and Move take no object of
    // their own, so the selection has to come first.
    set.Select(object);
    MouseAt(300.0f, 400.0f);
    ASSERT_TRUE(set.Start());
    MouseAt(1100.0f, 400.0f);
    ASSERT_TRUE(set.Move());
    // The cast to a reference throws if some other controller is active, so the test cannot go on
    // with the wrong one.
    auto& rail = dynamic_cast<CRailBuildController&>(*set.GetActiveController());

    // The first step returns false although it takes effect: it grips the end without changing the
    // height.
    EXPECT_FALSE(build.DragPathStep());
    EXPECT_TRUE(rail.HasPendingChange()) << "the first step grips the end";
    picks.ray = {NiPoint3(0.0f, 400.0f, 300.0f), NiPoint3(1.0f, 0.0f, 0.0f)};
    build.DragPathStep();
    EXPECT_FLOAT_EQ(rail.GetEndHeight(), 300.0f);
    // The next plain move ends the drag and keeps the height.
    EXPECT_TRUE(set.Move());
    EXPECT_FALSE(rail.HasPendingChange());
    EXPECT_FLOAT_EQ(rail.GetWorkingHeight(), 300.0f);
    set.Cancel();
}

// An online client builds no segment itself: each piece of the preview goes to the location
// service as a create and an update request, and nothing stays, is booked or is recorded.
TEST_F(RailBuildControllerTest, AClientSegmentOnlyAsksTheLocationServiceForItsPieces)
{
    SetRole(kClient);
    // Takes the common base class, so fence and rail strokes go through the same checks. Pieces
    // must be listed in the order in which their requests are expected.
    const auto checkCommit = [this](const char* name, CPathBuildController& controller,
                                    const GameObjectPtr& object,
                                    const std::vector<uint32_t>& pieces) {
        // The record names are read before the click, since the preview objects no longer exist
        // after it.
        std::vector<WString> records;
        for (const uint32_t id : pieces)
        {
            records.push_back(Find(id)->recordName);
        }
        m_fakes.client.sent.clear();
        ASSERT_TRUE(controller.ClickStroke(object)) << name;
        std::vector<WString> created;
        // Messages come in pairs: 0 and 1 belong to the first piece, 2 and 3 to the second, so
        // five pieces make ten messages. Only the create request, at the even index, is compared
        // by record name.
        for (size_t i = 0; i < m_fakes.client.sent.size(); ++i)
        {
            const LocationObjectMessage& message = m_fakes.client.sent[i];
            EXPECT_EQ(message.kind, i % 2 == 0
                                        ? LocationObjectMessage::Kind::LocationServiceCreateObject
                                        : LocationObjectMessage::Kind::LocationServiceUpdateObject)
                << name << ", message " << i;
            if (i % 2 == 0)
            {
                created.push_back(message.recordName);
            }
        }
        // Compares number and order as well as names, so a piece that is left out or asked for
        // twice also fails.
        EXPECT_EQ(created, records) << name;
        for (const uint32_t id : pieces)
        {
            EXPECT_FALSE(Find(id)) << name << ": the preview piece " << id << " stays";
        }
        EXPECT_EQ(ledger.deposit, 100000) << name;
        EXPECT_TRUE(undo.GetUndoStack().empty()) << name;
        EXPECT_TRUE(controller.IsActive()) << name << ": the stroke goes on";
        controller.EndStroke();
    };

    CFenceBuildController fence;
    const GameObjectPtr paling = StrokeTo(fence, 700.0f, 400.0f);
    // Jambs before walls, the order in which the fence sends its requests.
    std::vector<uint32_t> fencePieces = fence.GetJambIds();
    fencePieces.insert(fencePieces.end(), fence.GetWallIds().begin(), fence.GetWallIds().end());
    ASSERT_EQ(fencePieces.size(), 5u);
    checkCommit("fence", fence, paling, fencePieces);

    const GameObjectPtr coaster = Coaster();
    SetValue(coaster, "raildecoobject", STDvector<String>{String("fixture\\lantern")});
    SetValue(coaster, "raildecospacing", STDvector<float>{100.0f});
    CRailBuildController rail;
    RailTo(rail, 1100.0f, 50.0f, coaster);
    std::vector<uint32_t> railPieces = rail.GetWallIds();
    ASSERT_GE(railPieces.size(), 2u);
    // Remembered before the lanterns are appended; it marks where they begin in the list.
    const size_t segments = railPieces.size();
    for (const RailDecoration& decoration : rail.GetDecorations().at(0))
    {
        railPieces.push_back(decoration.id);
    }
    ASSERT_GT(railPieces.size(), segments) << "the track carries lanterns";
    // The decorations are asked for before the track's segments.
    std::rotate(railPieces.begin(), railPieces.begin() + std::ptrdiff_t(segments),
                railPieces.end());
    checkCommit("rail", rail, coaster, railPieces);
}

// Without the location service a client's stroke cannot be sent: it is kept, not lost.
TEST_F(RailBuildControllerTest, AClientWithoutTheLocationServiceKeepsItsPreview)
{
    SetRole(kClient);
    // The role stays client while the service is taken away, so the controller can neither send
    // the pieces nor build them itself.
    PARKSERVICES().client = nullptr;
    const auto checkKept = [this](const char* name, CPathBuildController& controller,
                                  const GameObjectPtr& object,
                                  const std::vector<uint32_t>& pieces) {
        // The click must report failure and leave the preview and the deposit alone. The stroke is
        // ended only after these checks, because that would discard the pieces.
        EXPECT_FALSE(controller.ClickStroke(object)) << name;
        for (const uint32_t id : pieces)
        {
            EXPECT_TRUE(Find(id)) << name << ": the preview piece " << id << " is gone";
        }
        EXPECT_EQ(ledger.deposit, 100000) << name;
        controller.EndStroke();
    };

    CFenceBuildController fence;
    const GameObjectPtr paling = StrokeTo(fence, 700.0f, 400.0f);
    std::vector<uint32_t> fencePieces = fence.GetJambIds();
    fencePieces.insert(fencePieces.end(), fence.GetWallIds().begin(), fence.GetWallIds().end());
    ASSERT_FALSE(fencePieces.empty());
    checkKept("fence", fence, paling, fencePieces);

    const GameObjectPtr coaster = Coaster();
    SetValue(coaster, "raildecoobject", STDvector<String>{String("fixture\\lantern")});
    SetValue(coaster, "raildecospacing", STDvector<float>{100.0f});
    CRailBuildController rail;
    RailTo(rail, 1100.0f, 50.0f, coaster);
    // A copy, so adding the lanterns leaves the controller's own list unchanged for the comparison
    // below. Their order does not matter here, as each piece is only looked up by its id.
    std::vector<uint32_t> railPieces = rail.GetWallIds();
    for (const RailDecoration& decoration : rail.GetDecorations().at(0))
    {
        railPieces.push_back(decoration.id);
    }
    ASSERT_GT(railPieces.size(), rail.GetWallIds().size()) << "the track carries lanterns";
    checkKept("rail", rail, coaster, railPieces);
}

} // namespace
