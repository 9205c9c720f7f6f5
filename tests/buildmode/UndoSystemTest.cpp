/*
 * Checks the undo and redo stacks of build mode against the ledger, the object manager and the
 * terrain. A step is recorded between BeginRecord and Commit, either by the test itself or by
 * placing a crate through the build tool, and is then undone or redone. Most money checks compare
 * the deposit with its starting 100000, where a placed crate costs 500. Objects that were removed
 * are looked up again by id, because undo brings them back under the same one.
 */
#include "BuildModeFixture.h"

#include "core/MTRand.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

namespace {

class UndoSystemTest : public BuildModeFixture
{
protected:
    // Places a copy of the crate at (x, y) as a left release does.
    bool PlaceCrate(float x, float y)
    {
        // After a placement the hand may still hold the next copy, so a new crate is taken up only
        // when it is empty. FinishAction has to follow Place: callers undo straight afterwards
        // without opening or committing a record themselves.
        if (!build.GetCurrentObjectId())
        {
            InHand(u"crate", x, y);
        }
        build.MoveInHand(NiPoint3(x, y, 0.0f));
        const bool placed = build.Place(nullptr);
        build.FinishAction();
        return placed;
    }
    // Removes the object as the bulldozer does: one undo step.
    void Remove(uint32_t id)
    {
        // The record has to be open before the removal so that the removal can add the object to
        // it. Commit then closes it as a step of its own.
        undo.BeginRecord();
        AppGameObject::RemoveObject(id, true, 0, true);
        undo.Commit();
    }
    std::vector<uint32_t> Crates() const
    {
        std::vector<uint32_t> ids;
        for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
        {
            // The crate in hand is an object of the same record in the manager, so it has to be
            // left out or the count would be one too high.
            if (object->recordName == WString(u"crate") && id != build.GetCurrentObjectId())
            {
                ids.push_back(id);
            }
        }
        return ids;
    }
};

TEST_F(UndoSystemTest, RecordsOnlyInsideAnOpenRecord)
{
    const GameObjectPtr crate = PlaceAt(u"crate", 400.0f, 400.0f);
    EXPECT_FALSE(undo.AddObject(crate, true, false)) << "no record open";
    EXPECT_TRUE(undo.BeginRecord());
    EXPECT_FALSE(undo.BeginRecord()) << "one is open";
    // Because the refused commit leaves the record open, the heights below go in without another
    // BeginRecord.
    EXPECT_FALSE(undo.Commit()) << "an empty record stays open";
    // A cell named twice in one call is accepted; an empty list adds nothing and reports false.
    EXPECT_TRUE(undo.AddHeights({Cell(1, 1), Cell(1, 1)}));
    EXPECT_FALSE(undo.AddHeights({}));
    EXPECT_TRUE(undo.Commit());
    EXPECT_FALSE(undo.Commit());
    EXPECT_FALSE(undo.Redo());
}

TEST_F(UndoSystemTest, ElevenCommitsKeepTheNewestTen)
{
    for (int32_t step = 0; step < 11; ++step)
    {
        undo.BeginRecord();
        // Gives each step its own cell: steps 0 to 8 take row 0, and steps 9 and 10 take (0, 1)
        // and (1, 1). That makes a step recognisable later.
        undo.AddHeights({Cell(step % 9, step / 9)});
        undo.Commit();
    }
    ASSERT_EQ(undo.GetUndoStack().size(), 10u);
    // The front is the oldest step. Step 0 with Cell(0, 0) has been dropped, so step 1 with
    // Cell(1, 0) now leads.
    EXPECT_TRUE(undo.GetUndoStack().front()->heights.contains(Cell(1, 0))) << "the oldest is gone";
}

TEST_F(UndoSystemTest, UndoOfAPlacementRefundsTheFullPrice)
{
    ASSERT_TRUE(PlaceCrate(400.0f, 400.0f));
    EXPECT_EQ(ledger.deposit, 100000 - 500);
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(ledger.deposit, 100000) << "the price, not the sale value, comes back";
    EXPECT_TRUE(Crates().empty());
    ASSERT_TRUE(undo.Redo());
    EXPECT_EQ(ledger.deposit, 100000 - 500);
    EXPECT_EQ(Crates().size(), 1u);
    EXPECT_TRUE(m_fakes.log.Starting("EcoSim::").empty()) << "the ledger books, not the fake";
}

TEST_F(UndoSystemTest, PlacingAfterUndoEmptiesTheRedoStack)
{
    ASSERT_TRUE(PlaceCrate(400.0f, 400.0f));
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(undo.GetRedoStack().size(), 1u);
    // A newly committed step makes the undone one unreachable; redoing it afterwards would apply
    // it to a park it was not recorded in.
    ASSERT_TRUE(PlaceCrate(800.0f, 800.0f));
    EXPECT_TRUE(undo.GetRedoStack().empty());
}

TEST_F(UndoSystemTest, UndoOfARemovalRestoresIdLinksAndChildren)
{
    Record(u"fencepiece", [](GameObject& o) {
        o.AddVariable<bool>("fence", true);
        o.AddVariable<STDvector<uint32_t>>("linkedobjects", {});
        o.AddVariable<STDvector<bool>>("linkeddirections", {});
        // Price and sale value differ on purpose: the deposit tells whether 80 or 30 was booked.
        o.AddVariable<int32_t>("price", 80);
        o.AddVariable<int32_t>("sellvalue", 30);
    });
    const GameObjectPtr left = PlaceAt(u"fencepiece", 300.0f, 400.0f);
    const GameObjectPtr middle = PlaceAt(u"fencepiece", 400.0f, 400.0f);
    const GameObjectPtr right = PlaceAt(u"fencepiece", 500.0f, 400.0f);
    const GameObjectPtr post = PlaceAt(u"crate", 400.0f, 400.0f);
    // The order of the arguments sets the direction: seen from the middle piece, the first link
    // lies in direction true and the second in direction false.
    LinkObjects(left, middle);
    LinkObjects(middle, right);
    post->GetVariable<uint32_t>(PARENTID) = middle->id;
    // The relation is stored on both sides, the parent's id in the child and the child's id in the
    // parent's list, so both are set by hand.
    middle->GetVariable<STDvector<uint32_t>>(CHILDIDLIST) = {post->id};
    const uint32_t id = middle->id;
    ASSERT_EQ(FindLinkedObjectWithFlagInDirection(middle, FENCE, true), left->id);
    ASSERT_EQ(FindLinkedObjectWithFlagInDirection(middle, FENCE, false), right->id);

    Remove(id);
    ASSERT_FALSE(Find(id));
    EXPECT_EQ(ledger.deposit, 100000 + 30);
    ASSERT_TRUE(undo.Undo());
    // Fetched again by id, since the pointer held from before the removal need not be the object
    // that undo put back.
    const GameObjectPtr back = Find(id);
    ASSERT_TRUE(back);
    EXPECT_EQ(ledger.deposit, 100000) << "the sale value is taken back";
    EXPECT_EQ(FindLinkedObjectWithFlagInDirection(back, FENCE, true), left->id);
    EXPECT_EQ(FindLinkedObjectWithFlagInDirection(back, FENCE, false), right->id);
    EXPECT_EQ(FindLinkedObjectWithFlagInDirection(left, FENCE, false), id)
        << "the neighbours take it back on their own side";
    EXPECT_EQ(FindLinkedObjectWithFlagInDirection(right, FENCE, true), id);
    const GameObjectPtr child = Find(post->id);
    ASSERT_TRUE(child) << "the child returns with its parent";
    EXPECT_EQ(child->GetVariable<uint32_t>(PARENTID), id);
}

TEST_F(UndoSystemTest, AnySequenceUndoneToTheStartRestoresTheDeposit)
{
    // A fixed seed makes the same sequences run each time, so a failure can be repeated.
    MTRAND().Seed(46);
    // Nine actions keep every step on the stack of ten.
    for (int32_t sequence = 0; sequence < 6; ++sequence)
    {
        const int64_t start = ledger.deposit;
        for (int32_t action = 0; action < 9; ++action)
        {
            const std::vector<uint32_t> crates = Crates();
            switch (MTRAND().NextUpTo(4))
            {
            case 0:
                // The result is ignored, as is that of the undo and redo below: the deposit has to
                // balance whether or not the action did anything.
                PlaceCrate(200.0f + float(MTRAND().NextUpTo(6)) * 200.0f, 600.0f);
                break;
            case 1:
                if (!crates.empty())
                {
                    Remove(crates[MTRAND().NextUpTo(uint32_t(crates.size() - 1))]);
                }
                break;
            case 2:
                undo.Undo();
                break;
            default:
                undo.Redo();
                break;
            }
        }
        // Undo returns false once the stack is empty, which ends the loop. With at most nine
        // steps, none has been pushed off the stack of ten.
        while (undo.Undo())
        {
        }
        EXPECT_EQ(ledger.deposit, start) << "sequence " << sequence;
        // The next sequence starts from this park.
        undo.Clear();
    }
}

TEST_F(UndoSystemTest, AnEarlierStepFindsARestoredObjectByItsId)
{
    ASSERT_TRUE(PlaceCrate(400.0f, 400.0f));
    ASSERT_TRUE(undo.Undo());
    ASSERT_TRUE(undo.Redo());
    // The id is read only after the redo, so it belongs to the crate that now stands.
    const std::vector<uint32_t> crates = Crates();
    ASSERT_EQ(crates.size(), 1u);
    Remove(crates[0]);
    // The crate comes back as the copy the removal kept.
    ASSERT_TRUE(undo.Undo());
    // This undoes the placement, recorded before the crate was removed and restored. It can only
    // refund the 500 if it finds the present object by its id instead of holding on to the old
    // one.
    ASSERT_TRUE(undo.Undo());
    EXPECT_TRUE(Crates().empty());
    EXPECT_EQ(ledger.deposit, 100000);
}

TEST_F(UndoSystemTest, AnEntryWhoseObjectIsGoneIsSkippedUnbooked)
{
    ASSERT_TRUE(PlaceCrate(400.0f, 400.0f));
    const std::vector<uint32_t> crates = Crates();
    ASSERT_EQ(crates.size(), 1u);
    // Taken away by other means, without an undo step.
    AppGameObject::RemoveObject(crates[0], false, 0, false);
    // Read after the removal, so that whatever the removal booked stays out of the comparison.
    const int64_t before = ledger.deposit;
    EXPECT_TRUE(undo.Undo());
    EXPECT_EQ(ledger.deposit, before);
    // The undo counts as done, but the entry is dropped on the way to the redo stack, so a redo
    // has no crate to bring back or charge for.
    EXPECT_TRUE(undo.GetRedoStack().back()->objects.empty());
}

TEST_F(UndoSystemTest, ChildrenOfAPlacementAreNotRefunded)
{
    Record(u"bag", [](GameObject& o) { o.AddVariable<int32_t>("price", 70); });
    const GameObjectPtr crate = PlaceAt(u"crate", 400.0f, 400.0f);
    const GameObjectPtr bag = PlaceAt(u"bag", 400.0f, 400.0f);
    crate->GetVariable<STDvector<uint32_t>>(CHILDIDLIST) = {bag->id};
    bag->GetVariable<uint32_t>(PARENTID) = crate->id;
    undo.BeginRecord();
    ASSERT_TRUE(undo.AddObject(crate, true, true));
    ASSERT_TRUE(undo.Commit());
    const auto& entries = undo.GetUndoStack().back()->objects;
    // One call adds the crate first and its child after it, and the checks below rely on that
    // order.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].charged);
    EXPECT_FALSE(entries[1].charged) << "only what was booked is charged";
    ASSERT_TRUE(undo.Undo());
    // PlaceAt booked nothing, so the refund lifts the deposit above its start. It is 500 and not
    // 570, as the bag was not charged.
    EXPECT_EQ(ledger.deposit, 100000 + 500);
}

TEST_F(UndoSystemTest, HeightsComeBackFromBeforeTheStrokeAndBookNothing)
{
    const int32_t cell = Cell(4, 4);
    SetHeight(cell, 10.0f);
    undo.BeginRecord();
    undo.AddHeights({cell});
    SetHeight(cell, 20.0f);
    // The cell is in the record already, so its 10 has to be kept; taking the 20 would undo only
    // half of the stroke. The final 30 is never passed in and still has to come back on redo.
    undo.AddHeights({cell});
    SetHeight(cell, 30.0f);
    ASSERT_TRUE(undo.Commit());
    ASSERT_TRUE(undo.Undo());
    EXPECT_NEAR(TERRAIN().GetVertexHeight(cell), 10.0f, 1e-3f);
    EXPECT_TRUE(ledger.bookings.empty());
    ASSERT_TRUE(undo.Redo());
    EXPECT_NEAR(TERRAIN().GetVertexHeight(cell), 30.0f, 1e-3f);
}

TEST_F(UndoSystemTest, SurfacesWaitWhileGroundIsBlocked)
{
    const int32_t a = Cell(2, 2);
    const int32_t b = Cell(3, 2);
    SetSurface(a, 1);
    SetSurface(b, 1);
    undo.BeginRecord();
    // The caller hands over the former state: surface 1 and 25 paid for each of the two cells,
    // hence the refund of 50.
    undo.AddSurfaces({{a, {1, 0.0f, 25, true}}, {b, {1, 0.0f, 25, true}}});
    SetSurface(a, 6);
    SetSurface(b, 6);
    ASSERT_TRUE(undo.Commit());

    ledger.blocked.insert("ground");
    // A blocked account refuses the step as a whole. If it were taken off the stack here, the
    // paint could no longer be undone after the block ends.
    EXPECT_FALSE(undo.Undo());
    EXPECT_EQ(Surface(a).baseSurface, 6) << "nothing is applied";
    EXPECT_EQ(undo.GetUndoStack().size(), 1u) << "the step is kept";

    ledger.blocked.clear();
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(Surface(a).baseSurface, 1);
    EXPECT_EQ(Surface(b).baseSurface, 1);
    EXPECT_EQ(ledger.deposit, 100000 + 50) << "the paint is refunded";
    ASSERT_TRUE(undo.Redo());
    EXPECT_EQ(Surface(a).baseSurface, 6);
    // Redo charges the 2 * 25 = 50 again, which takes the deposit from 100050 back to 100000.
    EXPECT_EQ(ledger.deposit, 100000);
}

} // namespace
