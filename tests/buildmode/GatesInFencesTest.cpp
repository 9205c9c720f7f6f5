/*
 * Drops gates and jambs onto a 400 wide fence piece and checks what the build tools leave behind:
 * the new jambs, the shortened pieces, the links between them, the snap target and the undo step.
 * Positions lie along y = 400, so a cut can be followed by x alone. Objects are looked up again by
 * id or record name after a cut, because cutting replaces the piece instead of shortening it. The
 * cuts go into the undo record that the base fixture opened.
 */
#include "FenceBuildFixture.h"

#include "buildmode/CUndoSystemImpl.h"
#include "buildmode/tools/CBuildToolsImpl.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

#include <algorithm>
#include <string>

namespace {

class GatesInFencesTest : public FenceBuildFixture
{
protected:
    // The names come in pairs, since a cut derives the jamb's record from the piece's: board gives
    // boa_j, rail_f7 gives rail_j and abcde_f gives abcde_j. The piece x has no partner on
    // purpose, and tall_j belongs to no piece, so it can only come from the dropped jamb itself.
    GatesInFencesTest()
    {
        for (const char16_t* record : {u"board", u"rail_f7", u"abcde_f", u"x"})
        {
            Record(record, [](GameObject& o) {
                PieceVariables(o, NiPoint3(400.0f, 10.0f, 60.0f), 30);
                o.AddVariable<bool>("fence", true);
            });
        }
        for (const char16_t* record : {u"boa_j", u"rail_j", u"abcde_j", u"tall_j"})
        {
            Record(record, [](GameObject& o) {
                PieceVariables(o, NiPoint3(10.0f, 10.0f, 40.0f), 10);
                o.AddVariable<bool>("jamb", true);
            });
        }
    }

    // A fence piece of the record from (200, 400) to (600, 400), 60 high and 10 thick.
    static GameObjectPtr Piece(const std::u16string& record = u"board")
    {
        // The centre, half length and both ends must agree: 400 - 200 = 200 is the back end and
        // 400 + 200 = 600 the front end. The cut tests derive their expected numbers from these.
        const GameObjectPtr piece = PlaceAt(record, 400.0f, 400.0f);
        SetPoint(piece, "dimension", NiPoint3(200.0f, 5.0f, 30.0f));
        SetPoint(piece, "backtranslation", NiPoint3(200.0f, 400.0f, 0.0f));
        SetPoint(piece, "fronttranslation", NiPoint3(600.0f, 400.0f, 0.0f));
        return piece;
    }

    // A dropped object of the record at (x, 400) with the half width and half height.
    static GameObjectPtr Dropped(const std::u16string& record, float x, float halfWidth,
                                 float halfHeight)
    {
        const GameObjectPtr dropped = Create(record, u"fixture", 0.0f, NiPoint3(x, 400.0f, 0.0f));
        SetPoint(dropped, "translation", NiPoint3(x, 400.0f, 0.0f));
        SetPoint(dropped, "dimension", NiPoint3(halfWidth, 10.0f, halfHeight));
        return dropped;
    }

    // The live objects of the record, by their x.
    static std::vector<GameObjectPtr> Live(const std::u16string& record)
    {
        std::vector<GameObjectPtr> found;
        // Looks only at ids 1 to 1999, so an object with a higher id would be missed. Id 0 is left
        // out because it stands for no object.
        for (uint32_t id = 1; id < 2000; ++id)
        {
            const GameObjectPtr object = Find(id);
            if (object && std::u16string_view(object->recordName) == record)
            {
                found.push_back(object);
            }
        }
        // Ordering by x makes index 0 the left jamb or piece and index 1 the right one, whatever
        // order the tool created them in.
        std::sort(found.begin(), found.end(), [](const GameObjectPtr& a, const GameObjectPtr& b) {
            return a->GetVariable<NiPoint3>(TRANSLATION).x <
                   b->GetVariable<NiPoint3>(TRANSLATION).x;
        });
        return found;
    }

    // Looks in a's link list only, so the order of the arguments decides which side of the link is
    // checked.
    static bool Linked(const GameObjectPtr& a, const GameObjectPtr& b)
    {
        const auto& ids = a->GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS);
        return std::find(ids.begin(), ids.end(), b->id) != ids.end();
    }
};

TEST_F(GatesInFencesTest, AGateCutsAPieceIntoTwoShorterPiecesWithJambsBesideIt)
{
    const GameObjectPtr piece = Piece();
    // The id is copied first because the piece is expected to vanish, and the lookups after the
    // cut, the undo and the redo all go by it.
    const uint32_t pieceId = piece->id;
    const GameObjectPtr gate = Dropped(u"gate", 400.0f, 50.0f, 30.0f);
    const size_t steps = undo.GetUndoStack().size();

    tools.InsertGateIntoFence(gate, piece);

    EXPECT_FALSE(Find(pieceId)) << "the cut piece is gone";
    const std::vector<GameObjectPtr> jambs = Live(u"boa_j");
    ASSERT_EQ(jambs.size(), 2u);
    EXPECT_FLOAT_EQ(jambs[0]->GetVariable<NiPoint3>(TRANSLATION).x, 350.0f);
    EXPECT_FLOAT_EQ(jambs[1]->GetVariable<NiPoint3>(TRANSLATION).x, 450.0f);
    const std::vector<GameObjectPtr> pieces = Live(u"board");
    ASSERT_EQ(pieces.size(), 2u);
    // The gate at 400 with half width 50 puts its jambs at 350 and 450. That leaves 200 to 350 and
    // 450 to 600, each 150 long, hence the half length of 75.
    const float ends[2][2] = {{200.0f, 350.0f}, {450.0f, 600.0f}};
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_FLOAT_EQ(pieces[i]->GetVariable<NiPoint3>(DIMENSION).x, 75.0f) << i;
        EXPECT_FLOAT_EQ(pieces[i]->GetVariable<NiPoint3>(BACKTRANSLATION).x, ends[i][0]) << i;
        EXPECT_FLOAT_EQ(pieces[i]->GetVariable<NiPoint3>(FRONTTRANSLATION).x, ends[i][1]) << i;
        EXPECT_TRUE(Linked(pieces[i], jambs[i])) << i;
        EXPECT_TRUE(Linked(gate, jambs[i])) << i;
    }
    // A gate leaves no snap target to go on from, unlike a single dropped jamb, whose id ends up
    // here.
    EXPECT_EQ(SNAPSYSTEM().firstTarget, 0u);
    EXPECT_EQ(ledger.deposit, 100000) << "the cut sells nothing";
    // The cut went into the open undo step: undoing it brings the piece back in place of the
    // jambs and the two pieces, and redoing it cuts again, all without money.
    ASSERT_TRUE(undo.Commit());
    // One step more, not several: removing the piece and creating jambs and pieces must be undone
    // together.
    EXPECT_EQ(undo.GetUndoStack().size(), steps + 1);
    ASSERT_TRUE(undo.Undo());
    // The piece has to return under its old id, or whatever refers to it by id would lose it.
    EXPECT_TRUE(Find(pieceId));
    EXPECT_TRUE(Live(u"boa_j").empty());
    EXPECT_EQ(Live(u"board").size(), 1u);
    ASSERT_TRUE(undo.Redo());
    EXPECT_FALSE(Find(pieceId));
    EXPECT_EQ(Live(u"boa_j").size(), 2u);
    EXPECT_EQ(Live(u"board").size(), 2u);
    EXPECT_EQ(ledger.deposit, 100000);
}

TEST_F(GatesInFencesTest, JambRecordsFollowThePieceNameAndItsHeight)
{
    struct Case
    {
        const char* name;
        std::u16string piece;
        std::u16string dropped;
        bool jamb;
        // Compared with the piece's half height of 30: a dropped jamb of 20 gives way to the
        // fence's own jamb record, while one of 50 stands above the fence and keeps its own.
        float halfHeight;
        std::u16string jambRecord;
    };
    const Case cases[] = {
        {"jamb onto a higher fence", u"rail_f7", u"tall_j", true, 20.0f, u"rail_j"},
        {"jamb onto a lower fence", u"rail_f7", u"tall_j", true, 50.0f, u"tall_j"},
        {"gate onto a seven-letter name", u"abcde_f", u"gate", false, 20.0f, u"abcde_j"},
    };
    for (const Case& c : cases)
    {
        const GameObjectPtr piece = Piece(c.piece);
        const GameObjectPtr dropped = Dropped(c.dropped, 400.0f, 20.0f, c.halfHeight);
        if (c.jamb)
        {
            SetValue(dropped, "jamb", true);
        }
        // In the tall_j case the dropped jamb is itself a live object of the expected record, so
        // only the increase is counted.
        const size_t before = Live(c.jambRecord).size();
        tools.InsertGateIntoFence(dropped, piece);
        const std::vector<GameObjectPtr> jambs = Live(c.jambRecord);
        EXPECT_EQ(jambs.size() - before, c.jamb ? 1u : 2u) << c.name;
        if (c.jamb)
        {
            // One jamb at the drop, which the stroke goes on from.
            EXPECT_EQ(SNAPSYSTEM().firstTarget, jambs.back()->id) << c.name;
            EXPECT_FLOAT_EQ(jambs.back()->GetVariable<NiPoint3>(TRANSLATION).x, 400.0f) << c.name;
        }
        // All cases use the same spot, so the objects of one case must be gone before the next
        // piece is placed there.
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
}

TEST_F(GatesInFencesTest, APieceThatCannotBeCutStays)
{
    // A name too short to lose its two-letter suffix names no jamb.
    const GameObjectPtr shortName = Piece(u"x");
    tools.InsertGateIntoFence(Dropped(u"gate", 400.0f, 50.0f, 30.0f), shortName);
    EXPECT_TRUE(Find(shortName->id));
    EXPECT_TRUE(m_log.HasError("No jamb can be named after x of fixture: the fence is not cut"));

    // A fence part whose fence tool has no steps cannot be rebuilt on either side.
    const GameObjectPtr part = Piece(u"board");
    // The flag makes the cut depend on the fence tool, whose name boa is board without its last
    // two letters.
    SetValue(part, "fencepart", true);
    // Counted before the gate is created inside the next call, so the one extra object is that
    // gate. A jamb left over from the refused cut would raise the count further.
    const size_t objects = GAMEOBJECTMANAGER().GetObjectCount();
    tools.InsertGateIntoFence(Dropped(u"gate", 400.0f, 50.0f, 30.0f), part);
    EXPECT_TRUE(Find(part->id));
    EXPECT_TRUE(m_fakes.log.Has("GuiConsole::AddLine Fencetool /boa has no steps defined"));
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), objects + 1) << "only the dropped gate";
}

TEST_F(GatesInFencesTest, ASideShorterThanThePieceIsThickGetsNoPiece)
{
    const GameObjectPtr piece = Piece();
    // The gate's left jamb lands 0.5 from the back end.
    tools.InsertGateIntoFence(Dropped(u"gate", 250.5f, 50.0f, 30.0f), piece);
    const std::vector<GameObjectPtr> pieces = Live(u"board");
    ASSERT_EQ(pieces.size(), 1u);
    // The right jamb stands at 250.5 + 50 = 300.5, where the one remaining piece begins. The left
    // side would be 200 to 200.5, and 0.5 is less than the thickness of 10.
    EXPECT_FLOAT_EQ(pieces[0]->GetVariable<NiPoint3>(BACKTRANSLATION).x, 300.5f);
    EXPECT_FALSE(Find(piece->id));

    // A jamb exactly on the back end: no direction along the piece, and no NaN.
    const GameObjectPtr other = Piece();
    const uint32_t jamb = tools.CreateJamb(u"boa_j", other, NiPoint3(200, 400, 0), 25.0f);
    ASSERT_TRUE(Find(jamb));
    // NaN equals nothing, so this comparison also fails if a direction of zero length spoils the
    // position.
    EXPECT_FLOAT_EQ(Find(jamb)->GetVariable<NiPoint3>(TRANSLATION).x, 200.0f);
}

TEST_F(GatesInFencesTest, DefaultFenceSpansTheGateAndJoinsTheSnappedPiece)
{
    // The tool is called with rope and has to find this record by adding the suffix _f.
    Record(u"rope_f", [](GameObject& o) {
        PieceVariables(o, NiPoint3(10.0f, 10.0f, 10.0f), 10);
        o.AddVariable<bool>("fence", true);
    });
    const GameObjectPtr gate = Dropped(u"gate", 400.0f, 60.0f, 30.0f);
    // The offset widens the span on both sides: 400 - (60 + 10) = 330 and 400 + (60 + 10) = 470.
    // Its z of 5 lifts the ends of the fence.
    SetPoint(gate, "jamboffset", NiPoint3(10.0f, 0.0f, 5.0f));
    const GameObjectPtr joined = Piece();
    // Starts away from zero so that the reset of the joined end's rotation can be seen.
    SetValue(joined, "backrotation", 0.7f);
    SNAPSYSTEM().secondTarget = joined->id;
    // Names the end of the joined piece that the new fence meets, here the one whose rotation was
    // just set.
    SNAPSYSTEM().secondEnd = CSnapSystemImpl::kBackEnd;

    const GameObjectPtr fence = Find(tools.PlaceDefaultFence(u"rope", gate));
    ASSERT_TRUE(fence);
    EXPECT_FLOAT_EQ(fence->GetVariable<NiPoint3>(BACKTRANSLATION).x, 330.0f);
    EXPECT_FLOAT_EQ(fence->GetVariable<NiPoint3>(FRONTTRANSLATION).x, 470.0f);
    EXPECT_FLOAT_EQ(fence->GetVariable<NiPoint3>(FRONTTRANSLATION).z, 5.0f);
    EXPECT_TRUE(Linked(gate, fence));
    EXPECT_TRUE(Linked(joined, fence));
    EXPECT_FLOAT_EQ(joined->GetVariable<float>(BACKROTATION), 0.0f);
    // Without a gate there is nothing to span, and the tool answers with id 0.
    EXPECT_EQ(tools.PlaceDefaultFence(u"rope", GameObjectPtr()), 0u);
}

} // namespace
