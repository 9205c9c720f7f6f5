/*
 * Links objects to each other, takes the links apart again and compares the raw lists each object
 * carries. A link is stored on both sides as an id in linkedobjects and, where the object has that
 * list, a flag at the same position in linkeddirections; true marks the partner as the
 * predecessor. Since the lists hold ids and not pointers, an id can outlive its object, and
 * several tests remove an object from the manager to get such an id. The base fixture supplies the
 * helpers that make objects and set flags.
 */
#include "objects/links/ObjectLinks.h"
#include "ManagedObjects.h"
#include "objects/Keywords.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

namespace {
using Ids = STDvector<uint32_t>;
using Directions = STDvector<bool>;

// Gives the object's own list by reference, so it shows the state at the time of reading and is
// not a snapshot from before a link call.
const Ids& LinkedIds(const GameObjectPtr& object)
{
    return object->GetVariable<Ids>(LINKEDOBJECTS);
}

const Directions& LinkedDirections(const GameObjectPtr& object)
{
    return object->GetVariable<Directions>(LINKEDDIRECTIONS);
}

class ObjectLinksTest : public ManagedObjectsTest
{
};
} // namespace

TEST_F(ObjectLinksTest, LinkObjectsGivesTheSecondTheFirstAsPredecessor)
{
    const GameObjectPtr a = MakeLinkable(true);
    const GameObjectPtr b = MakeLinkable(true);
    LinkObjects(a, b);
    EXPECT_EQ(LinkedIds(a), Ids{b->id});
    EXPECT_EQ(LinkedDirections(a), Directions{false});
    EXPECT_EQ(LinkedIds(b), Ids{a->id});
    EXPECT_EQ(LinkedDirections(b), Directions{true});

    // Again, and the other way round: nothing changes.
    LinkObjects(a, b);
    LinkObjects(b, a);
    EXPECT_EQ(LinkedIds(a), Ids{b->id});
    EXPECT_EQ(LinkedDirections(a), Directions{false});
    EXPECT_EQ(LinkedDirections(b), Directions{true});
}

TEST_F(ObjectLinksTest, SelfLinkAndMixedDirections)
{
    const GameObjectPtr a = MakeLinkable(true);
    // Both halves of a self link fall on the same list, which must end with one entry and not two.
    // Of the two possible directions it is the predecessor's true that stays.
    LinkObjects(a, a);
    EXPECT_EQ(LinkedIds(a), Ids{a->id});
    EXPECT_EQ(LinkedDirections(a), Directions{true});

    // b has no direction list. The link is made all the same, a still notes false for b, and no
    // list is created on b.
    const GameObjectPtr b = MakeLinkable(false);
    LinkObjects(a, b);
    EXPECT_EQ(LinkedIds(a), (Ids{a->id, b->id}));
    EXPECT_EQ(LinkedDirections(a), (Directions{true, false}));
    EXPECT_EQ(LinkedIds(b), Ids{a->id});
    EXPECT_FALSE(b->HasVariable<Directions>(LINKEDDIRECTIONS));
}

TEST_F(ObjectLinksTest, LinkByIdNeedsBothObjects)
{
    const GameObjectPtr a = MakeLinkable();
    // No object has the id 999. It is tried in either place, because a link made for the one
    // object found would be only half a link.
    LinkObjectsById(a->id, 999);
    LinkObjectsById(999, a->id);
    EXPECT_TRUE(LinkedIds(a).empty());
}

TEST_F(ObjectLinksTest, UnlinkRemovesTheIdAndItsDirection)
{
    const GameObjectPtr a = MakeLinkable(true);
    const GameObjectPtr b = MakeLinkable(true);
    const GameObjectPtr c = MakeLinkable(true);
    // After these two calls a lists {b, c} with {true, false}. The differing flags matter: if
    // unlinking b dropped the id but the wrong flag, {true} would be left instead of {false}.
    LinkObjects(b, a);
    LinkObjects(a, c);
    ASSERT_EQ(LinkedDirections(a), (Directions{true, false}));
    // The first argument is the id to take out and the second the object whose list is changed, so
    // this touches a and not b.
    UnlinkOneWay(b, a);
    EXPECT_EQ(LinkedIds(a), Ids{c->id});
    EXPECT_EQ(LinkedDirections(a), Directions{false});
    UnlinkOneWay(b, a); // absent: nothing
    EXPECT_EQ(LinkedIds(a), Ids{c->id});
}

TEST_F(ObjectLinksTest, UnlinkAllObjectsDropsPartnersAndVanishedIds)
{
    const GameObjectPtr a = MakeLinkable(true);
    const GameObjectPtr b = MakeLinkable(true);
    // Only the id is kept. Removing the object later leaves a holding an id that no longer leads
    // anywhere.
    const uint32_t gone = MakeLinkable()->id;
    const GameObjectPtr c = MakeLinkable(true);
    const GameObjectPtr d = MakeLinkable(true);
    // This link comes first so that c has a partner besides a, which must survive when a lets go
    // of everything.
    LinkObjects(c, d);
    LinkObjects(a, b);
    LinkObjectsById(a->id, gone);
    LinkObjects(c, a);
    GAMEOBJECTMANAGER().RemoveObject(gone);

    // At this point a lists {b, gone, c}. The vanished id in the middle must neither stop the walk
    // nor stay behind, and c, listing {d, a}, must lose only a.
    UnlinkAllObjects(a);
    EXPECT_TRUE(LinkedIds(a).empty());
    EXPECT_TRUE(LinkedDirections(a).empty());
    EXPECT_TRUE(LinkedIds(b).empty());
    EXPECT_TRUE(LinkedDirections(b).empty());
    EXPECT_EQ(LinkedIds(c), Ids{d->id});
    EXPECT_EQ(LinkedDirections(c), Directions{false});
}

TEST_F(ObjectLinksTest, UnlinkObjectsWithFlagKeepsTheOthers)
{
    const GameObjectPtr a = MakeLinkable();
    const GameObjectPtr fence = MakeLinkable();
    const GameObjectPtr unflagged = MakeLinkable();
    SetFlags(fence, {"fence"});
    // This object has the fence variable but with the value false, which must not count as having
    // the flag.
    SetFlags(unflagged, {"fence"}, false);
    LinkObjects(a, fence);
    LinkObjects(a, unflagged);
    UnlinkObjectsWithFlag(a, FENCE);
    EXPECT_EQ(LinkedIds(a), Ids{unflagged->id});
    EXPECT_TRUE(LinkedIds(fence).empty());
    EXPECT_EQ(LinkedIds(unflagged), Ids{a->id});
}

TEST_F(ObjectLinksTest, TransferLinksMovesEveryLinkWithoutLinkingBToItself)
{
    const GameObjectPtr a = MakeLinkable(true);
    const GameObjectPtr b = MakeLinkable(true);
    const GameObjectPtr p = MakeLinkable(true);
    const GameObjectPtr q = MakeLinkable(true);
    LinkObjects(p, a); // a lists p with direction true
    LinkObjects(a, b);
    LinkObjects(a, q); // a lists q with direction false
    // Here a lists {p, b, q} with {true, false, false}, and b lists {a}. The entry for b is left
    // out, since moving it would link b to itself, and a disappears from b's list, which leaves
    // {p, q} with {true, false}.
    TransferLinks(a, b);

    EXPECT_TRUE(LinkedIds(a).empty());
    EXPECT_TRUE(LinkedDirections(a).empty());
    EXPECT_EQ(LinkedIds(b), (Ids{p->id, q->id}));
    EXPECT_EQ(LinkedDirections(b), (Directions{true, false}));
    EXPECT_EQ(LinkedIds(p), Ids{b->id});
    EXPECT_EQ(LinkedIds(q), Ids{b->id});
    // Directions stay with their positions.
    EXPECT_EQ(LinkedDirections(p), Directions{false});
    EXPECT_EQ(LinkedDirections(q), Directions{true});
}

TEST_F(ObjectLinksTest, TransferLinksByIdNeedsBothObjects)
{
    const GameObjectPtr a = MakeLinkable();
    const GameObjectPtr p = MakeLinkable();
    LinkObjects(a, p);
    // With the target missing, a must keep its link: the lists may not be emptied before both
    // objects are found.
    TransferLinksById(a->id, 999);
    EXPECT_EQ(LinkedIds(a), Ids{p->id});
}

TEST_F(ObjectLinksTest, CountsAndIndexesReadTheRawList)
{
    const GameObjectPtr a = MakeLinkable();
    const GameObjectPtr b = MakeLinkable();
    const uint32_t gone = MakeLinkable()->id;
    LinkObjects(a, b);
    LinkObjectsById(a->id, gone);
    GAMEOBJECTMANAGER().RemoveObject(gone);
    // The removed object is still counted, and its id is still returned at index 1, because these
    // calls do not look the ids up in the manager.
    EXPECT_EQ(GetLinkedObjectCount(a), 2u);
    EXPECT_EQ(GetLinkedObjectCountById(a->id), 2u);
    EXPECT_EQ(GetLinkedObjectId(a, 1), gone);
    EXPECT_EQ(GetLinkedObjectIdById(a->id, 0), b->id);
    // With two entries, index 2 is just past the end and gives 0, the value that stands for no
    // object.
    EXPECT_EQ(GetLinkedObjectId(a, 2), 0u);
    EXPECT_EQ(GetLinkedObjectCount(Make()), 0u);
    EXPECT_EQ(GetLinkedObjectCountById(999), 0u);
}

TEST_F(ObjectLinksTest, FlagQueriesSkipZeroIdsAndVanishedObjects)
{
    const GameObjectPtr a = MakeLinkable();
    const GameObjectPtr railOff = MakeLinkable();
    const GameObjectPtr rail1 = MakeLinkable();
    const GameObjectPtr rail2 = MakeLinkable();
    SetFlags(railOff, {"rail"}, false);
    SetFlags(rail1, {"rail"});
    SetFlags(rail2, {"rail"});
    // The list is written directly to get zeros and an id without an object into it.
    a->GetVariable<Ids>(LINKEDOBJECTS) = {0, railOff->id, 999, rail1->id, 0, rail2->id};

    // The last argument counts matches, not list positions: match 0 is rail1 at position 3 and
    // match 1 is rail2 at position 5. A count past the last match, or a negative one, gives 0.
    EXPECT_EQ(FindLinkedObjectWithFlag(a, RAIL, 0), rail1->id);
    EXPECT_EQ(FindLinkedObjectWithFlag(a, RAIL, 1), rail2->id);
    EXPECT_EQ(FindLinkedObjectWithFlag(a, RAIL, 2), 0u);
    EXPECT_EQ(FindLinkedObjectWithFlag(a, RAIL, -1), 0u);
    EXPECT_EQ(FindLinkedObjectWithFlagById(a->id, RAIL), rail1->id);
    EXPECT_EQ(CountLinkedObjectsWithFlag(a, RAIL), 2u);

    // The 42 shows that results are appended to what the caller passes in. railOff is collected
    // too, because here having the variable is enough and its value does not matter.
    Ids collected{42};
    CollectLinkedObjectsWithVariable(a, RAIL, collected);
    EXPECT_EQ(collected, (Ids{42, railOff->id, rail1->id, rail2->id}));
}

TEST_F(ObjectLinksTest, DirectionalLookupNeedsDirections)
{
    const GameObjectPtr piece = MakeLinkable(true);
    const GameObjectPtr before = MakeLinkable(true);
    const GameObjectPtr after = MakeLinkable(true);
    SetFlags(before, {"rail"});
    SetFlags(after, {"rail"});
    // piece now lists before with true and after with false, so the same flag leads to a different
    // partner for each direction.
    LinkObjects(before, piece);
    LinkObjects(piece, after);
    EXPECT_EQ(FindLinkedObjectWithFlagInDirection(piece, RAIL, false), after->id);
    EXPECT_EQ(FindLinkedObjectWithFlagInDirectionById(piece->id, RAIL, true), before->id);
    EXPECT_EQ(FindLinkedObjectWithFlagInDirection(piece, FENCE, true), 0u);

    // The partner does carry the rail flag, but without a direction list there is nothing to match
    // the direction against, so the answer is 0.
    const GameObjectPtr plain = MakeLinkable(false);
    LinkObjects(plain, after);
    EXPECT_EQ(FindLinkedObjectWithFlagInDirection(plain, RAIL, false), 0u);
}

TEST_F(ObjectLinksTest, ObjectWithoutListIsReportedAndLeftAlone)
{
    const GameObjectPtr a = MakeLinkable();
    const GameObjectPtr bare = Make();
    CapturedLog log;
    // Linking is not all or nothing: a gets its entry although bare has no list to take the other
    // half. The missing list is logged and not created.
    LinkObjects(a, bare);
    EXPECT_EQ(LinkedIds(a), Ids{bare->id});
    EXPECT_FALSE(bare->HasVariable<Ids>(LINKEDOBJECTS));
    ASSERT_FALSE(log.debugs.empty());
    EXPECT_EQ(log.debugs[0],
              "variable \"linkedobjects\" does not exist at game object \"piece\"!, please check "
              "hashkey!");
}
