/*
 * Runs the real inventory on objects made from fixture records and checks its answers, the item
 * lists, the posted events and the console text. A test registers its records first, because an
 * object gets their variables while it is created, then creates an owner and items, adds them with
 * AddItem and goes on to equip, remove or query. The checks read the list under INVENTORYLIST, the
 * links kept by the object subordinator and the calls recorded by the fakes. Recorded events and
 * console text pile up within a test, so some tests clear them just before the step they examine.
 */
#include "ItemFixture.h"

#include "park/online/LocationObjectMessage.h"

#include <optional>

namespace {
class InventoryTest : public ItemFixture
{
};

TEST_F(InventoryTest, AnInventoryHoldsEachItemOnceAndOneItemOfAUniqueRecord)
{
    const GameObjectPtr owner = CreateOwner(true);
    const GameObjectPtr cap = Create(u"cap", u"hats");
    const GameObjectPtr secondCap = Create(u"cap", u"hats");
    const GameObjectPtr crown = Create(u"crown", u"hats");
    const GameObjectPtr secondCrown = Create(u"crown", u"hats");
    const GameObjectPtr mirror = Create(u"mirror", u"tack");
    const GameObjectPtr secondMirror = Create(u"mirror", u"tack");
    // Unique as an object while its record does not say so.
    SetVariable<bool>(*mirror, "unique", true);
    // The flag goes on the created objects because Record would also give it to the data service's
    // record objects, and this case needs a record without it.
    SetVariable<bool>(*secondMirror, "unique", true);

    EXPECT_TRUE(inventory.AddItem(owner->id, cap->id, false));
    // Clearing here drops whatever the first add printed, so the empty console below belongs to
    // the refused duplicate alone.
    log.Clear();
    EXPECT_FALSE(inventory.AddItem(owner->id, cap->id, false));
    EXPECT_TRUE(log.console.empty());
    EXPECT_TRUE(inventory.AddItem(owner->id, secondCap->id, false));

    // The record's "unique" refuses through the record check, the item's own
    // UNIQUE flag through the walk over the items held.
    EXPECT_TRUE(inventory.AddItem(owner->id, crown->id, false));
    EXPECT_FALSE(inventory.AddItem(owner->id, secondCrown->id, false));
    EXPECT_TRUE(log.HasConsole("item can't be added to the inventory!"));
    EXPECT_TRUE(inventory.AddItem(owner->id, mirror->id, false));
    EXPECT_FALSE(inventory.AddItem(owner->id, secondMirror->id, false));
    EXPECT_TRUE(log.HasConsole(
        "Unique item [mirror,tack] can't be added more than 1 times to the inventory!"));

    // The list keeps the order of adding, and the refused crown and mirror leave no entry in it.
    // The two caps share a record but differ in id, so both are listed and counted.
    EXPECT_EQ(ItemsOf(owner), (STDvector<uint32_t>{cap->id, secondCap->id, crown->id, mirror->id}));
    // A refused item is not stamped: its user id stays 0 although the owner is the avatar of user
    // 42.
    EXPECT_EQ(secondCrown->GetVariable<uint32_t>(USERID), 0u);
    EXPECT_EQ(inventory.CountItems(owner->id, u"cap", u"hats"), 2u);
    EXPECT_EQ(inventory.FindItem(owner->id, u"crown", u"hats"), crown->id);
    // Both caps come from the same record, and the one added first is the answer.
    EXPECT_EQ(inventory.FindItemWithFlag(owner->id, DECORATION), cap->id);
}

TEST_F(InventoryTest, OnlyTheAvatarStampsItsItemsButEveryRemovalIsReported)
{
    const GameObjectPtr avatar = CreateOwner(true);
    const GameObjectPtr chest = CreateOwner(false);
    const GameObjectPtr cap = Create(u"cap", u"hats");
    const GameObjectPtr crown = Create(u"crown", u"hats");

    ASSERT_TRUE(inventory.AddItem(avatar->id, cap->id, true));
    ASSERT_TRUE(inventory.AddItem(chest->id, crown->id, false));
    // The stamp is the user id that the fixture gives the fake user manager. The chest is no
    // avatar, so the crown keeps the 0 it was created with.
    EXPECT_EQ(cap->GetVariable<uint32_t>(USERID), 42u);
    EXPECT_EQ(crown->GetVariable<uint32_t>(USERID), 0u);
    // Two adds but one refresh: the cap was added with true as the last argument, the crown with
    // false.
    EXPECT_EQ(fakes.log.Starting("GuiInventory::Refresh").size(), 1u);

    EXPECT_TRUE(inventory.RemoveItem(avatar->id, cap->id));
    EXPECT_EQ(cap->GetVariable<uint32_t>(USERID), 0u);
    EXPECT_FALSE(inventory.RemoveItem(avatar->id, cap->id));
    // The id is still listed after its object went: removing it refreshes all the same.
    ASSERT_TRUE(inventory.AddItem(avatar->id, cap->id, false));
    GAMEOBJECTMANAGER().RemoveObject(cap->id);
    EXPECT_TRUE(inventory.RemoveItem(avatar->id, cap->id));
    EXPECT_TRUE(inventory.RemoveItem(chest->id, crown->id));

    // Six changes succeeded but four events were posted. Adding the crown to the chest posts none,
    // and neither does removing the cap whose object was already gone. The amount is 1 for an add
    // and -1 for a removal.
    EXPECT_EQ(Events(), (std::vector<std::string>{"303 cap hats 1", "303 cap hats -1",
                                                  "303 cap hats 1", "303 crown hats -1"}));
    // One refresh from the add with true plus one for each of the three successful removals makes
    // 4; the refused removal adds none.
    EXPECT_EQ(fakes.log.Starting("GuiInventory::Refresh").size(), 4u);
    EXPECT_TRUE(inventory.GetItemList(4711).empty());
}

TEST_F(InventoryTest, TheFitCheckAppliesTheClothesAndLevelRules)
{
    // The record leaves out "avatar" and the level, so that each case can set them on its own
    // owner.
    Record(u"owner",
           [](GameObject& o) { o.AddVariable<STDvector<uint32_t>>("inventorylist", {}); });
    // The two last fields are the answers expected from CanAddItem with its last argument false
    // and true. The level is optional because a missing level and a low one are different cases:
    // level 2 fails the whip's check, while no level passes it. A missing record is refused even
    // without the fit check.
    const struct
    {
        const char* name;
        const char16_t* record;
        const char16_t* folder;
        bool avatar;
        std::optional<uint32_t> level;
        bool withoutFit;
        bool withFit;
    } cases[] = {
        {"clothes of another folder", u"shirt", u"clothes", true, std::nullopt, true, false},
        {"clothes on a non-avatar", u"shirt", u"clothes", false, std::nullopt, true, true},
        {"level equal to the minimum", u"whip", u"tools", true, 3u, true, true},
        {"level below the minimum", u"whip", u"tools", true, 2u, true, false},
        {"no level at all", u"whip", u"tools", true, std::nullopt, true, true},
        {"a record that does not exist", u"nothing", u"tools", true, 9u, false, false},
    };
    for (const auto& c : cases)
    {
        // A new owner for each case keeps the level of one case from reaching the next.
        const GameObjectPtr owner = Create(u"owner", u"avatar");
        SetVariable<bool>(*owner, "avatar", c.avatar);
        if (c.level)
        {
            SetVariable<uint32_t>(*owner, "questlevel", *c.level);
        }
        EXPECT_EQ(inventory.CanAddItem(owner->id, c.record, c.folder, false), c.withoutFit)
            << c.name;
        EXPECT_EQ(inventory.CanAddItem(owner->id, c.record, c.folder, true), c.withFit) << c.name;
    }
}

TEST_F(InventoryTest, EquippingRefusesTargetsWithoutTheSlotsOrTheModel)
{
    // The cap needs a slot that this owner lacks. The collar asks for no slot at all, so it gets
    // past the slot check and is refused over its source node instead.
    ItemRecord(u"cap", {"head"});
    Record(u"collar", [](GameObject& o) {
        o.AddVariable<String>("sourcenodename", String("neck"));
        o.AddVariable<STDvector<String>>("parentslotlist", {});
    });
    const GameObjectPtr owner = CreateOwner(true, {"hand"});
    const GameObjectPtr cap = Create(u"cap", u"hats");
    const GameObjectPtr collar = Create(u"collar", u"hats");
    ASSERT_TRUE(inventory.AddItem(owner->id, cap->id, false));
    ASSERT_TRUE(inventory.AddItem(owner->id, collar->id, false));
    // The two adds posted events of their own; without this the check for no events below would
    // fail.
    fakes.quests.events.clear();

    EXPECT_FALSE(inventory.EquipItem(owner->id, cap->id, 0, true, false, true));
    EXPECT_TRUE(log.HasConsole("Target Object owner doesn't have slot: head"));
    EXPECT_FALSE(inventory.EquipItem(owner->id, collar->id, 0, true, false, true));
    EXPECT_TRUE(log.HasConsole("Item (collar) doesn't match Target (owner)"));
    EXPECT_FALSE(inventory.CanEquip(owner->id, 4711));
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(HangsOn(owner, cap));
}

// The crown fills head and neck, the cap just the head. Replacing one by the other frees both
// slots and fills the head again, which leaves the neck for its default piece.
TEST_F(InventoryTest, AReplacingItemRefillsOnlyTheSlotsItLeavesWithDefaultPieces)
{
    ItemRecord(u"crown", {"head", "neck"});
    ItemRecord(u"cap", {"head"});
    ItemRecord(u"hair", {"head"});
    ItemRecord(u"collar", {"neck"});
    const GameObjectPtr owner = CreateOwner(true, {"head", "neck"});
    SetVariable<STDvector<WString>>(*owner, "defaultbaseattachmentlist",
                                    {u"hats\\hair", u"hats\\collar"});
    const GameObjectPtr hair = Create(u"hair", u"hats");
    const GameObjectPtr collar = Create(u"collar", u"hats");
    const GameObjectPtr crown = Create(u"crown", u"hats");
    const GameObjectPtr cap = Create(u"cap", u"hats");
    for (const GameObjectPtr& item : {hair, collar, crown, cap})
    {
        ASSERT_TRUE(inventory.AddItem(owner->id, item->id, false));
    }

    // The crown takes both slots, the cap only the head: the collar comes back, the hair does not.
    ASSERT_TRUE(inventory.EquipItem(owner->id, crown->id, 0, true, false, true));
    ASSERT_TRUE(inventory.EquipItem(owner->id, cap->id, 0, true, false, true));
    EXPECT_FALSE(HangsOn(owner, crown));
    // A replaced item is also made inactive, besides losing its link to the owner.
    EXPECT_FALSE(AppGameObject::IsObjectActiveById(crown->id));
    EXPECT_TRUE(HangsOn(owner, cap));
    EXPECT_TRUE(HangsOn(owner, collar));
    EXPECT_FALSE(HangsOn(owner, hair));
    STDvector<uint32_t> equipped;
    EXPECT_TRUE(inventory.GetEquippedItems(owner->id, equipped, 0));
    // The collar that came back is the one already held, since its id matches the object created
    // above; no second collar was made.
    EXPECT_EQ(equipped, (STDvector<uint32_t>{collar->id, cap->id}));

    // Without restoring defaults nothing comes back; with it, every slot refills.
    EXPECT_TRUE(inventory.UnequipItem(owner->id, collar->id, 0, false, 0, false));
    // Taking the cap off frees the head, so the hair returns. The neck was emptied by the call
    // before, without restoring, and this call does not fill it.
    EXPECT_TRUE(inventory.UnequipItem(owner->id, cap->id, 0, true, 0, false));
    // The cap is no longer worn, so a second call has nothing to take off and answers false.
    EXPECT_FALSE(inventory.UnequipItem(owner->id, cap->id, 0, true, 0, false));
    EXPECT_TRUE(HangsOn(owner, hair));
    EXPECT_FALSE(HangsOn(owner, collar));
    // The hair's return posts no equip event after this one.
    EXPECT_EQ(fakes.quests.events.back().typeCode, ObjectiveEvent::kItemUnEquipped);
}

TEST_F(InventoryTest, EquippingIsFalseWhenTheItemCannotBeAttached)
{
    ItemRecord(u"cap", {"head"});
    const GameObjectPtr owner = CreateOwner(true, {"head"});
    const GameObjectPtr other = CreateOwner(false, {"head"});
    const GameObjectPtr cap = Create(u"cap", u"hats");
    ASSERT_TRUE(inventory.AddItem(owner->id, cap->id, false));
    // The cap is hung on the other object through the subordinator, past the inventory. The owner
    // still lists it but cannot wear it while it hangs elsewhere.
    ASSERT_TRUE(OBJECTSUBORDINATOR().Attach(other->id, cap->id));
    fakes.quests.events.clear();

    // A target id of 0 stands for the owner itself, so this asks to move the cap from the other
    // object to the owner.
    EXPECT_FALSE(inventory.EquipItem(owner->id, cap->id, 0, true, true, true));
    EXPECT_FALSE(HangsOn(owner, cap));
    EXPECT_TRUE(Events().empty());
    // Equipping again where it already hangs is no refusal.
    EXPECT_TRUE(inventory.EquipItem(owner->id, cap->id, other->id, true, true, true));
    EXPECT_TRUE(inventory.IsEquipped(owner->id, cap->id, other->id));
    EXPECT_FALSE(inventory.IsEquipped(owner->id, cap->id, 0));
}

// The saddle names the bridle, the bridle names the saddle again, and the mirror names itself, so
// following the lists without remembering visited items would not end. The different case in the
// first path must still find the bridle.
TEST_F(InventoryTest, CompanionListsThatFormACycleEnd)
{
    ItemRecord(u"saddle", {"back"}, {"TACK\\Bridle"});
    ItemRecord(u"bridle", {"head"}, {"tack\\saddle", "tack\\mirror", "tack\\missing"});
    ItemRecord(u"mirror", {}, {"tack\\mirror"});
    const GameObjectPtr owner = CreateOwner(true, {"back", "head"});
    const GameObjectPtr saddle = Create(u"saddle", u"tack");
    ASSERT_TRUE(inventory.AddItem(owner->id, saddle->id, false));

    EXPECT_TRUE(inventory.EquipItem(owner->id, saddle->id, 0, true, false, true));
    // The test added just the saddle, so the companions found here were created and put into the
    // inventory by equipping. FindItem gives 0 when nothing matches.
    const uint32_t bridle = inventory.FindItem(owner->id, u"bridle", u"tack");
    const uint32_t mirror = inventory.FindItem(owner->id, u"mirror", u"tack");
    ASSERT_NE(bridle, 0u);
    ASSERT_NE(mirror, 0u);
    // Three items, not more: going round the cycle creates no second saddle or mirror.
    EXPECT_EQ(ItemsOf(owner).size(), 3u);
    for (const uint32_t id : {saddle->id, bridle, mirror})
    {
        EXPECT_TRUE(inventory.IsEquipped(owner->id, id, 0)) << id;
    }
    // A companion without a record is reported and skipped, and the others are still put on.
    EXPECT_TRUE(log.HasConsole("replace object [tack\\missing] does not exist"));

    // Taking the saddle off takes its companions off too.
    EXPECT_TRUE(inventory.UnequipItem(owner->id, saddle->id, 0, true, 0, false));
    for (const uint32_t id : {saddle->id, bridle, mirror})
    {
        EXPECT_FALSE(inventory.IsEquipped(owner->id, id, 0)) << id;
    }
}

TEST_F(InventoryTest, OwnershipChangesGoToTheOtherSideOfTheOnlineRoles)
{
    using Entry = LocationObjectMessage::Entry;
    const std::vector<Entry> ownerEntries{{LocationObjectMessage::kULongList, INVENTORYLIST}};
    const std::vector<Entry> itemEntries{{LocationObjectMessage::kULong, USERID}};
    for (const uint32_t role : {1u, kClient, kLocationService})
    {
        SetRole(role);
        // The fakes keep their messages across the loop, so they are emptied to count those of one
        // role.
        fakes.client.sent.clear();
        fakes.locationService.sent.clear();
        const GameObjectPtr owner = CreateOwner(true);
        const GameObjectPtr cap = Create(u"cap", u"hats");
        ASSERT_TRUE(inventory.AddItem(owner->id, cap->id, false)) << role;

        const auto& sent = role == kClient ? fakes.client.sent : fakes.locationService.sent;
        // An add changes two objects, hence two messages: first the owner with its item list, then
        // the item with its user id. Role 1 sends neither.
        ASSERT_EQ(sent.size(), role == 1u ? 0u : 2u) << role;
        if (role != 1u)
        {
            EXPECT_EQ(sent[0].objectId, owner->id);
            EXPECT_EQ(sent[0].entries, ownerEntries);
            EXPECT_EQ(sent[1].objectId, cap->id);
            EXPECT_EQ(sent[1].entries, itemEntries);
            // The client addresses the location service and the location service addresses the
            // clients, so the kind of message depends on the sender.
            EXPECT_EQ(sent[0].kind, role == kClient
                                        ? LocationObjectMessage::Kind::LocationServiceUpdateObject
                                        : LocationObjectMessage::Kind::ClientUpdateLocationObject);
        }
        EXPECT_EQ(role == kLocationService,
                  fakes.log.Has("LocationServiceLocationManager::SendMessage 0 " +
                                std::to_string(owner->id) + " 77 1 true 0"));
        // Neither variable stays marked as changed, not even in role 1, where nothing was sent.
        EXPECT_FALSE(owner->IsChanged<STDvector<uint32_t>>(INVENTORYLIST)) << role;
        EXPECT_FALSE(cap->IsChanged<uint32_t>(USERID)) << role;
    }
}
} // namespace
