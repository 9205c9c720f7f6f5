/*
 * Checks attaching, detaching and restoring pieces on three kinds of target: a plain stand, the
 * user's avatar and an animal listed among the user's actors. The fixture's constructor sets up
 * the records from which the tests create their objects. On a stand a displaced piece is deleted,
 * while pieces that go through the avatar's inventory survive being taken off. Results are read
 * back from the attachments, the inventory, the object manager and the fakes' log.
 */
#include "ItemFixture.h"

#include "economy/items/Customization.h"

namespace {
class CustomizationTest : public ItemFixture
{
protected:
    CustomizationTest()
    {
        // Cap, crown and hair compete for the head while the collar has the neck to itself, so a
        // test chooses between conflict and coexistence by its choice of piece.
        ItemRecord(u"cap", {"head"});
        ItemRecord(u"crown", {"head"});
        ItemRecord(u"hair", {"head"});
        ItemRecord(u"collar", {"neck"});
        Record(u"stand", [](GameObject& o) {
            o.AddVariable<STDvector<String>>("slotlist", {"head", "neck"});
        });
    }

    static size_t CountObjects(const std::u16string& record)
    {
        size_t count = 0;
        for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
        {
            // The conditional operator binds last, so the whole && expression is its condition: an
            // empty entry counts 0 and its recordName is not touched.
            count += object && std::u16string_view(object->recordName) == record ? 1 : 0;
        }
        return count;
    }
    size_t UndoRecords() const { return fakes.log.Starting("UndoSystem::AddRemovedObject").size(); }
};

TEST_F(CustomizationTest, AnOrdinaryTargetDropsThePieceInTheSlotOnlyWhenTheNewOneHangs)
{
    const GameObjectPtr stand = Create(u"stand", u"misc");
    const GameObjectPtr elsewhere = Create(u"stand", u"misc");
    const GameObjectPtr cap = Create(u"cap", u"hats");
    const GameObjectPtr crown = Create(u"crown", u"hats");
    const GameObjectPtr hair = Create(u"hair", u"hats");
    ASSERT_TRUE(OBJECTSUBORDINATOR().Attach(stand->id, cap->id));
    // Hanging the hair on a second stand is what makes the attach to the first one fail below.
    ASSERT_TRUE(OBJECTSUBORDINATOR().Attach(elsewhere->id, hair->id));

    // The hair hangs elsewhere, so it cannot be attached: the cap stays.
    EXPECT_FALSE(Customization::AttachItem(hair->id, stand->id));
    EXPECT_TRUE(HangsOn(stand, cap));

    EXPECT_TRUE(Customization::AttachItem(crown->id, stand->id));
    EXPECT_TRUE(HangsOn(stand, crown));
    // The displaced cap is deleted, not merely unhooked, and no undo record is logged for it.
    EXPECT_FALSE(Find(cap->id));
    EXPECT_EQ(UndoRecords(), 0u);
    EXPECT_FALSE(Customization::AttachItem(0, stand->id));
}

TEST_F(CustomizationTest, TheAvatarTakesPiecesThroughItsInventoryAndARefusalRemovesNothing)
{
    const GameObjectPtr avatar = CreateOwner(true, {"head"});
    fakes.users.avatar = avatar;
    GameObjectPtr crown;
    Customization::CreateAndAttachItem(avatar->id, u"hats", crown, u"crown");
    ASSERT_TRUE(crown);
    // A piece worn by the avatar itself is looked up with target 0; one worn by its animal is
    // looked up with the animal's id.
    EXPECT_TRUE(inventory.IsEquipped(avatar->id, crown->id, 0));

    // A second crown is refused by the inventory: it is removed again and the first stays on.
    GameObjectPtr second;
    Customization::CreateAndAttachItem(avatar->id, u"hats", second, u"crown");
    // The out parameter comes back empty after a refusal, so a caller can test it instead of a
    // return value.
    EXPECT_FALSE(second);
    EXPECT_EQ(CountObjects(u"crown"), 1u);
    EXPECT_TRUE(inventory.IsEquipped(avatar->id, crown->id, 0));

    // Detaching from the avatar takes the piece off but keeps it in the inventory.
    EXPECT_TRUE(Customization::DetachItem(crown->id));
    EXPECT_FALSE(HangsOn(avatar, crown));
    EXPECT_EQ(ItemsOf(avatar), (STDvector<uint32_t>{crown->id}));

    GameObjectPtr none;
    Customization::CreateAndAttachItem(0, u"hats", none, u"cap");
    EXPECT_FALSE(none);
    EXPECT_EQ(CountObjects(u"cap"), 0u);
    EXPECT_EQ(UndoRecords(), 0u);
}

TEST_F(CustomizationTest, AnOwnAnimalKeepsItsDefaultPieceInTheAvatarsInventory)
{
    const GameObjectPtr avatar = CreateOwner(true);
    fakes.users.avatar = avatar;
    const GameObjectPtr pony = Create(u"stand", u"animals");
    // This entry makes the pony the user's own; without it the pony would be just another object
    // made from the stand record.
    fakes.users.userActors.insert(pony->id);
    SetVariable<STDvector<WString>>(*pony, "defaultbaseattachmentlist", {u"hats\\hair"});
    const GameObjectPtr hair = Create(u"hair", u"hats");
    const GameObjectPtr collar = Create(u"collar", u"hats");
    ASSERT_TRUE(inventory.AddItem(avatar->id, hair->id, false));
    // The hair goes on through the avatar's inventory, whereas the collar below is attached
    // directly and never becomes an inventory item.
    ASSERT_TRUE(inventory.EquipItem(avatar->id, hair->id, pony->id, true, false, true));
    ASSERT_TRUE(OBJECTSUBORDINATOR().Attach(pony->id, collar->id));

    const GameObjectPtr cap = Create(u"cap", u"hats");
    EXPECT_TRUE(Customization::AttachItem(cap->id, pony->id));
    EXPECT_TRUE(inventory.IsEquipped(avatar->id, cap->id, pony->id));
    // The cap pushes the hair off the head, but as a listed default piece the hair lives on
    // unattached.
    EXPECT_TRUE(Find(hair->id));
    EXPECT_FALSE(HangsOn(pony, hair));

    const GameObjectPtr bell = Create(u"collar", u"hats");
    EXPECT_TRUE(Customization::AttachItem(bell->id, pony->id));
    EXPECT_FALSE(Find(collar->id)) << "not a default piece of the animal";

    // Taking the cap off puts the default piece back through the inventory.
    EXPECT_TRUE(Customization::DetachItem(cap->id));
    EXPECT_TRUE(HangsOn(pony, hair));
    EXPECT_TRUE(Find(cap->id));
}

TEST_F(CustomizationTest, DetachingBringsBackTheMissingDefaultPiecesWhoseSlotsAreFree)
{
    const GameObjectPtr stand = Create(u"stand", u"misc");
    // Order and both kinds of slash matter here. Once the cap is off, the collar is found in
    // place, the hair takes the free head and the crown finds it occupied.
    SetVariable<STDvector<WString>>(*stand, "defaultbaseattachmentlist",
                                    {u"hats\\collar", u"hats/hair", u"hats\\crown"});
    SetVariable(*stand, "translation", NiPoint3(5.0f, 6.0f, 0.0f));
    const GameObjectPtr cap = Create(u"cap", u"hats");
    const GameObjectPtr collar = Create(u"collar", u"hats");
    ASSERT_TRUE(OBJECTSUBORDINATOR().Attach(stand->id, cap->id));
    ASSERT_TRUE(OBJECTSUBORDINATOR().Attach(stand->id, collar->id));

    EXPECT_TRUE(Customization::DetachItem(cap->id));
    EXPECT_FALSE(Find(cap->id));
    EXPECT_EQ(CountObjects(u"collar"), 1u) << "an attached default is not made twice";
    EXPECT_EQ(CountObjects(u"crown"), 0u) << "the hair took the head first";
    // The restored hair is a newly made object whose id the test doesn't know, so it is found
    // through its slot.
    const uint32_t hair = OBJECTSUBORDINATOR().FindSubordinateInSlot(stand->id, "head");
    ASSERT_NE(hair, 0u);
    EXPECT_EQ(Find(hair)->recordName, u"hair");
    EXPECT_EQ(UndoRecords(), 0u);

    EXPECT_FALSE(Customization::RestoreBaseAttachments(4711));
    // The first detach deleted the cap, so its id no longer leads to an object and a second detach
    // reports false.
    EXPECT_FALSE(Customization::DetachItem(cap->id));
}
} // namespace
