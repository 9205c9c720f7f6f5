/*
 * Keeps the list of item ids on an owner object and moves those items on and off targets. An item
 * must pass AcceptsItem and be listed by AddItem before EquipItem will touch it, and it must still
 * be listed for UnequipItem to take it off. Equipping and unequipping call each other: a new item
 * pushes out the occupants of its slots, and a freed slot may draw a default piece back in, with
 * companions following along. Changes to the list or the user id are marked on the objects, and
 * SendOwnershipChanges turns those marks into a message and clears them.
 */
#include "economy/items/Inventory.h"

#include "core/ApplicationFlags.h"
#include "core/ErrorImpl.h"
#include "core/KeyNames.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "economy/MissingLink.h"
#include "economy/items/ItemEvents.h"
#include "economy/items/ItemObjects.h"
#include "economy/items/ItemPaths.h"
#include "objects/Config.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ParkServices.h"
#include "park/online/ClientLocationManagerLink.h"
#include "park/online/LocationObjectMessage.h"
#include "park/online/LocationServiceLocationManagerLink.h"
#include "park/quest/ObjectiveEvent.h"
#include "park/ui/GuiInventoryLink.h"
#include "parkdata/AppGameObject.h"
#include "parkdata/PathNames.h"

#include <algorithm>

namespace {
constexpr std::u16string_view kInventoryLogSource = u"Inventory";
using InventoryIds = InventoryLink::IdList;

// Id 0 gives a null handle without a lookup. The methods rely on this to treat "no object" and
// "object gone" alike.
GameObjectPtr InventoryFind(uint32_t id)
{
    return id == 0 ? GameObjectPtr() : GAMEOBJECTMANAGER().FindObject(id);
}

// Null means there is no owner or the owner has no inventory at all, which is different from an
// empty list. The pointer leads into the owner's variable, so code that may change the list during
// a walk uses the copy from GetItemList.
const InventoryIds* InventoryListOf(const GameObjectPtr& owner)
{
    return owner ? owner->FindVariableQuiet<InventoryIds>(INVENTORYLIST) : nullptr;
}

bool InventoryListed(const InventoryIds& list, uint32_t id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Both names must match: the same record name in another folder is a different item.
bool InventoryIsItemOf(const GameObject& item, const WString& recordName, const WString& folderName)
{
    return item.recordName == recordName && item.folderName == folderName;
}

// The first item of the owner's list that passes the test, 0 when none. The
// list is read in place (the AI asks for carried items on every visitor step);
// the test only reads the item.
template <typename Test> uint32_t InventoryFirstItem(uint32_t ownerId, Test test)
{
    // The handle stays in a local for the whole walk because the list lies inside the owner.
    const GameObjectPtr owner = InventoryFind(ownerId);
    const InventoryIds* list = InventoryListOf(owner);
    if (!list)
    {
        return 0;
    }
    for (const uint32_t id : *list)
    {
        const GameObjectPtr item = InventoryFind(id);
        // An id whose object no longer exists is passed over and stays on the list.
        if (item && test(*item))
        {
            return id;
        }
    }
    return 0;
}

// Gives a reference to the item's own variable or to one shared empty list, so callers need no
// null check. It must not be used across a call that may change the item's variables; EquipItem
// takes a copy for that reason.
const STDvector<String>& InventoryParentSlots(const GameObject& item)
{
    static const STDvector<String> none;
    const auto* slots = item.FindVariableQuiet<STDvector<String>>(PARENTSLOTLIST);
    return slots ? *slots : none;
}

// A companion path split at its last backslash, both parts lower-cased.
std::pair<WString, WString> InventorySplitCompanion(const String& entry)
{
    const WString path = ToLowerAscii(std::u16string_view(NarrowToWide(entry)));
    return {ExtractFilePath(path), ExtractFileName(path)};
}

// A companion without a record is reported and skipped, and the remaining entries are still
// handled.
bool InventoryCompanionExists(const WString& folder, const WString& record)
{
    if (DATA().SelectFolderRecord(folder, record))
    {
        return true;
    }
    ERRORLOG()
        .At(kInventoryLogSource, __LINE__)
        .Console("replace object [#\\#] does not exist", folder, record);
    return false;
}

// Adds an entry only for a variable marked as changed. If neither variable is marked, the message
// stays empty and SendOwnershipChanges sends nothing.
template <typename T>
void InventoryAddChangedEntry(GameObject& object, LocationObjectMessage& message, uint8_t type,
                              HashKey key)
{
    if (object.IsChanged<T>(key))
    {
        message.AddEntry(type, key);
    }
}

// The variable is looked for first because an object need not have both: an item may carry a user
// id but no inventory list.
template <typename T> void InventoryTakeChanged(GameObject& object, HashKey key)
{
    if (object.HasVariable<T>(key))
    {
        object.TakeChanged<T>(key);
    }
}

// Removes an id from the set when the scope ends.
class InventoryEquipGuard
{
public:
    // The id must not be in the set yet. A second guard for the same id would erase it on leaving
    // the inner scope while the outer call still depends on it, so EquipItem tests the set before
    // it builds one.
    InventoryEquipGuard(std::set<uint32_t>& ids, uint32_t id) : m_ids(ids), m_id(id)
    {
        m_ids.insert(id);
    }
    ~InventoryEquipGuard() { m_ids.erase(m_id); }
    // Copying is ruled out because each copy would erase the id at its own end.
    InventoryEquipGuard(const InventoryEquipGuard&) = delete;
    InventoryEquipGuard& operator=(const InventoryEquipGuard&) = delete;

private:
    // Held by reference, so the set has to outlive the guard.
    std::set<uint32_t>& m_ids;
    uint32_t m_id;
};
} // namespace

// Decides for an existing object, in three steps: the record may be added, this very object is not
// listed yet, and a unique item has no twin on the list. Level and clothing are left out, since
// checkFit is false. The owner needs an inventory list, even if it is empty.
bool Inventory::AcceptsItem(uint32_t ownerId, uint32_t itemId, bool log) const
{
    const GameObjectPtr owner = InventoryFind(ownerId);
    const GameObjectPtr item = InventoryFind(itemId);
    const InventoryIds* list = InventoryListOf(owner);
    if (!item || !list)
    {
        return false;
    }
    if (!CanAddItem(ownerId, item->recordName, item->folderName, false))
    {
        ERRORLOG()
            .At(kInventoryLogSource, __LINE__)
            .Console(!log, "item can't be added to the inventory!");
        return false;
    }
    // This is the flag on the object itself; CanAddItem has already tested the "unique" setting of
    // the record. Either one is enough to refuse a second copy.
    const bool unique = item->GetFlag(UNIQUE);
    for (const uint32_t id : *list)
    {
        if (id == itemId)
        {
            return false;
        }
        // Held objects are looked up only for a unique item. With the list 7, 9, adding 9 is
        // refused by its id alone, while a non-unique 12 of the same record as 7 passes.
        const GameObjectPtr held = unique ? InventoryFind(id) : GameObjectPtr();
        if (held && InventoryIsItemOf(*held, item->recordName, item->folderName))
        {
            ERRORLOG()
                .At(kInventoryLogSource, __LINE__)
                .Console(!log,
                         "Unique item [#,#] can't be added more than 1 times to the inventory!",
                         item->recordName, item->folderName);
            return false;
        }
    }
    return true;
}

bool Inventory::AddItem(uint32_t ownerId, uint32_t itemId, bool refresh)
{
    // After this check both objects and the owner's list are known to exist, so the lines below
    // use them without testing again.
    if (!AcceptsItem(ownerId, itemId, true))
    {
        return false;
    }
    const GameObjectPtr owner = InventoryFind(ownerId);
    const GameObjectPtr item = InventoryFind(itemId);
    owner->GetVariable<InventoryIds>(INVENTORYLIST).push_back(itemId);
    // Without this mark SendOwnershipChanges would leave the list out of its message. The same
    // holds for each SetChanged on a user id.
    owner->SetChanged<InventoryIds>(INVENTORYLIST);
    // Only an avatar passes its user id on to the item and reports to the quest system. An avatar
    // without a user id gives 0, and an item without the variable does not gain one.
    if (owner->GetFlag(AVATAR))
    {
        const uint32_t* ownerUser = owner->FindVariableQuiet<uint32_t>(USERID);
        if (uint32_t* itemUser = item->FindVariableQuiet<uint32_t>(USERID))
        {
            *itemUser = ownerUser ? *ownerUser : 0;
            item->SetChanged<uint32_t>(USERID);
        }
        NotifyItemEvent(ObjectiveEvent::kItemsInInventory, *item, 1);
    }
    if (refresh)
    {
        RefreshScreen();
    }
    // Sent last, when the list and the user id both have their new values.
    SendOwnershipChanges(owner);
    SendOwnershipChanges(item);
    return true;
}

// Unequip first if the item is being worn: this method leaves the attachment as it is, and
// UnequipItem refuses an item that is no longer listed.
bool Inventory::RemoveItem(uint32_t ownerId, uint32_t itemId)
{
    const GameObjectPtr owner = InventoryFind(ownerId);
    InventoryIds* list = owner ? owner->FindVariableQuiet<InventoryIds>(INVENTORYLIST) : nullptr;
    const auto found =
        list ? std::find(list->begin(), list->end(), itemId) : InventoryIds::iterator();
    // The order of the tests matters: without a list, found is a default iterator and must not be
    // compared with anything.
    if (itemId == 0 || !list || found == list->end())
    {
        return false;
    }
    list->erase(found);
    owner->SetChanged<InventoryIds>(INVENTORYLIST);
    const GameObjectPtr item = InventoryFind(itemId);
    // The id leaves the list even when its object is already gone; then only the user id and the
    // quest count are skipped.
    if (item)
    {
        if (uint32_t* userId = item->FindVariableQuiet<uint32_t>(USERID))
        {
            *userId = 0;
            item->SetChanged<uint32_t>(USERID);
        }
        NotifyItemEvent(ObjectiveEvent::kItemsInInventory, *item, -1);
    }
    RefreshScreen();
    SendOwnershipChanges(owner);
    SendOwnershipChanges(item);
    return true;
}

// Works from record names alone, so it can be asked before an item object exists. AcceptsItem
// calls it without checkFit, which limits the answer to the record's existence and its uniqueness.
bool Inventory::CanAddItem(uint32_t ownerId, const WString& recordName, const WString& folderName,
                           bool checkFit) const
{
    const GameObjectPtr owner = InventoryFind(ownerId);
    // Names are lower-cased for the record lookup only; the comparisons with held items use them
    // as given.
    if (!owner || !DATA().SelectFolderRecord(ToLowerAscii(std::u16string_view(folderName)),
                                             ToLowerAscii(std::u16string_view(recordName))))
    {
        return false;
    }
    Config record(recordName, folderName);
    bool found = false;
    // Settings are read only where the record has them, so that asking
    // creates nothing in the data.
    const auto flag = [&record, &found](std::string_view name) {
        return record.HasVariable<bool>(name) && record.Get<bool>(name, found, false);
    };
    if (flag("unique") && FindItem(ownerId, recordName, folderName) != 0)
    {
        return false;
    }
    if (!checkFit)
    {
        return true;
    }
    // Clothes fit an avatar only when they come from the avatar's own folder. Other owners are not
    // held to this.
    if (flag("clothes") && owner->GetFlag(AVATAR) && owner->folderName != folderName)
    {
        return false;
    }
    // An owner without a level or a record without a minimum passes. With "minlevel" 5, level 4 is
    // refused and level 5 accepted.
    const uint32_t* level = owner->FindVariableQuiet<uint32_t>(QUESTLEVEL);
    return !level || !record.HasVariable<uint32_t>("minlevel") ||
           *level >= record.Get<uint32_t>("minlevel", found, 0);
}

// A copy, so the caller can equip, add or remove while walking it. A missing owner and one without
// a list both give an empty result.
InventoryLink::IdList Inventory::GetItemList(uint32_t ownerId) const
{
    const InventoryIds* list = InventoryListOf(InventoryFind(ownerId));
    return list ? *list : InventoryIds();
}

uint32_t Inventory::CountItems(uint32_t ownerId, const WString& recordName,
                               const WString& folderName) const
{
    uint32_t count = 0;
    for (const uint32_t id : GetItemList(ownerId))
    {
        const GameObjectPtr item = InventoryFind(id);
        // The whole && expression is the condition, so an id whose object is gone adds 0.
        count += item && InventoryIsItemOf(*item, recordName, folderName) ? 1 : 0;
    }
    return count;
}

uint32_t Inventory::FindItem(uint32_t ownerId, const WString& recordName,
                             const WString& folderName) const
{
    return InventoryFirstItem(ownerId, [&](const GameObject& item) {
        return InventoryIsItemOf(item, recordName, folderName);
    });
}

uint32_t Inventory::FindItemWithFlag(uint32_t ownerId, HashKey key) const
{
    // The presence of the variable decides; its value is not read.
    return InventoryFirstItem(
        ownerId, [key](const GameObject& item) { return item.HasVariable<bool>(key); });
}

// Hanging on the target is not enough: the item must also be on the owner's list. Target 0 means
// the owner itself.
bool Inventory::IsEquipped(uint32_t ownerId, uint32_t itemId, uint32_t targetId) const
{
    const InventoryIds* list = InventoryListOf(InventoryFind(ownerId));
    return list && InventoryListed(*list, itemId) &&
           OBJECTSUBORDINATOR().IsSubordinate(targetId == 0 ? ownerId : targetId, itemId);
}

bool Inventory::GetEquippedItems(uint32_t ownerId, IdList& items, uint32_t targetId) const
{
    // Emptied before the owner is checked, so a false result never leaves old ids behind. True
    // with no ids means the owner exists and has nothing equipped on that target.
    items.clear();
    const GameObjectPtr owner = InventoryFind(ownerId);
    if (!owner)
    {
        return false;
    }
    for (const uint32_t id : GetItemList(ownerId))
    {
        if (IsEquipped(ownerId, id, targetId))
        {
            items.push_back(id);
        }
    }
    return true;
}

bool Inventory::HasSlot(uint32_t objectId, const String& slot) const
{
    const GameObjectPtr object = InventoryFind(objectId);
    const auto* slots = object ? object->FindVariableQuiet<STDvector<String>>(SLOTLIST) : nullptr;
    return slots && std::find(slots->begin(), slots->end(), slot) != slots->end();
}

// Tests whether the item suits the target, not whether its slots are free; EquipItem clears
// occupied slots later. An item without parent slots has no slot test to fail.
bool Inventory::CanEquip(uint32_t targetId, uint32_t itemId) const
{
    const GameObjectPtr target = InventoryFind(targetId);
    const GameObjectPtr item = InventoryFind(itemId);
    if (!target || !item)
    {
        ERRORLOG()
            .At(kInventoryLogSource, __LINE__)
            .Debug("Can't equip item: invalid item or invalid target");
        return false;
    }
    // Only items with one of these two variables are tied to a target by their record name; the
    // others skip the prefix test.
    if ((item->HasVariable<String>(SOURCENODENAME) || item->HasVariable<String>(TEXTURELAYER)) &&
        !OBJECTSUBORDINATOR().MatchesAttachmentPrefix(item->recordName, target))
    {
        ERRORLOG()
            .At(kInventoryLogSource, __LINE__)
            .Console("Item (#) doesn't match Target (#)", item->recordName, target->recordName);
        return false;
    }
    for (const String& slot : InventoryParentSlots(*item))
    {
        if (!HasSlot(targetId, slot))
        {
            ERRORLOG()
                .At(kInventoryLogSource, __LINE__)
                .Console("Target Object # doesn't have slot: #", target->recordName, slot);
            return false;
        }
    }
    return true;
}

// Runs in a fixed order: check, clear the slots, bring in the companions, attach, then activate
// and report. The result reflects the item's own attachment only; what happens to occupants and
// companions is not part of it.
bool Inventory::EquipItem(uint32_t ownerId, uint32_t itemId, uint32_t targetId, bool companions,
                          bool refresh, bool activate)
{
    const InventoryIds items = GetItemList(ownerId);
    // The last test ends companion cycles. If A names B and B names A, equipping A equips B, whose
    // request for A returns false here.
    if (ownerId == 0 || itemId == 0 || !InventoryListed(items, itemId) ||
        m_equipping.contains(itemId))
    {
        return false;
    }
    const uint32_t target = targetId == 0 ? ownerId : targetId;
    if (!CanEquip(target, itemId))
    {
        return false;
    }
    // Set up only after the checks have passed, and released on each way out of the method.
    const InventoryEquipGuard guard(m_equipping, itemId);
    const GameObjectPtr item = InventoryFind(itemId);
    // A copy: unequipping the occupants may change the item's variables.
    const STDvector<String> slots = InventoryParentSlots(*item);
    for (const String& slot : slots)
    {
        const uint32_t occupant =
            slot.empty() ? 0 : OBJECTSUBORDINATOR().FindSubordinateInSlot(target, slot);
        if (occupant != 0 && occupant != itemId)
        {
            // Passing the new item as the replacement lets UnequipItem bring back default pieces
            // only for slots the new item leaves open. An occupant outside the owner's list is
            // refused there, and Attach then decides.
            UnequipItem(ownerId, occupant, target, false, itemId, true);
        }
    }
    if (companions)
    {
        EquipCompanions(ownerId, itemId, target);
    }
    // An item that already hangs on the target is where it was asked to be.
    const bool attached = OBJECTSUBORDINATOR().Attach(target, itemId) ||
                          OBJECTSUBORDINATOR().IsSubordinate(target, itemId);
    // Activation waits for a successful attachment and is skipped for an item that is already
    // active.
    if (attached && activate && !AppGameObject::IsObjectActiveById(itemId))
    {
        AppGameObject::ActivateObjectById(itemId, true);
    }
    if (attached)
    {
        NotifyItemEvent(ObjectiveEvent::kItemEquipped, *item);
    }
    if (refresh)
    {
        RefreshScreen();
    }
    return attached;
}

// Takes a listed item off but keeps it on the list. The slots it frees are then offered to default
// pieces from the same inventory, and its companions come off too.
bool Inventory::UnequipItem(uint32_t ownerId, uint32_t itemId, uint32_t targetId,
                            bool restoreDefaults, uint32_t replacingId, bool refresh)
{
    const InventoryIds* list = InventoryListOf(InventoryFind(ownerId));
    const uint32_t target = targetId == 0 ? ownerId : targetId;
    if (itemId == 0 || !list || !InventoryListed(*list, itemId) ||
        !OBJECTSUBORDINATOR().IsSubordinate(target, itemId))
    {
        return false;
    }
    const bool detached = OBJECTSUBORDINATOR().Detach(itemId);
    AppGameObject::DeactivateObjectById(itemId, true);
    const GameObjectPtr item = InventoryFind(itemId);
    // An item without a parent slot list ends here: no default pieces, no companions and no quest
    // event.
    if (item && detached && item->HasVariable<STDvector<String>>(PARENTSLOTLIST))
    {
        STDvector<String> freed;
        const GameObjectPtr replacing = InventoryFind(replacingId);
        if (replacing && replacing->HasVariable<STDvector<String>>(PARENTSLOTLIST))
        {
            // With a replacement, restoreDefaults is not consulted. If the old item fills "head"
            // and "neck" and the new one "head", "head" is struck out and only "neck" is left to
            // fill.
            freed = InventoryParentSlots(*item);
            for (const String& slot : InventoryParentSlots(*replacing))
            {
                const auto covered = std::find(freed.begin(), freed.end(), slot);
                if (covered != freed.end())
                {
                    freed.erase(covered);
                }
            }
        }
        else if (restoreDefaults)
        {
            // Nothing takes the item's place, so each of its slots is open to a default piece.
            freed = InventoryParentSlots(*item);
        }
        for (const String& slot : freed)
        {
            // Only pieces already in the owner's inventory are considered; none is created, and a
            // slot without one stays empty.
            const uint32_t piece = FindDefaultBaseAttachment(target, ownerId, slot);
            if (piece != 0)
            {
                EquipItem(ownerId, piece, target, true, true, true);
            }
        }
        // No guard set is needed on this side: an item that is already off is refused by the
        // IsSubordinate test at the top.
        UnequipCompanions(ownerId, itemId, target);
        NotifyItemEvent(ObjectiveEvent::kItemUnEquipped, *item);
    }
    if (refresh)
    {
        RefreshScreen();
    }
    return detached;
}

bool Inventory::IsDefaultBaseAttachment(uint32_t itemId, uint32_t holderId) const
{
    const GameObjectPtr item = InventoryFind(itemId);
    return item && HasDefaultBaseAttachment(DataPathOf(*item), holderId);
}

// Defaults are matched by data path, not by id, so any object made from the same record counts as
// the default piece. A holder without the list has no defaults.
bool Inventory::HasDefaultBaseAttachment(const WString& path, uint32_t holderId) const
{
    const GameObjectPtr holder = InventoryFind(holderId);
    const auto* defaults =
        holder ? holder->FindVariableQuiet<STDvector<WString>>(DEFAULTBASEATTACHMENTLIST) : nullptr;
    return defaults && std::find(defaults->begin(), defaults->end(), path) != defaults->end();
}

uint32_t Inventory::FindDefaultBaseAttachment(uint32_t holderId, uint32_t ownerId,
                                              const String& slot) const
{
    const uint32_t holder = holderId == 0 ? ownerId : holderId;
    for (const uint32_t id : GetItemList(ownerId))
    {
        const GameObjectPtr item = InventoryFind(id);
        if (!item)
        {
            continue;
        }
        const STDvector<String>& slots = InventoryParentSlots(*item);
        // Filling the slot alone is not enough; the piece must also be one of the holder's
        // defaults. List order settles which one wins.
        if (std::find(slots.begin(), slots.end(), slot) != slots.end() &&
            HasDefaultBaseAttachment(DataPathOf(*item), holder))
        {
            return id;
        }
    }
    return 0;
}

// Calls act(folder, record) for each companion the item's REPLACESLOTLIST
// names that has a record, over a copy of the list: equipping may change it.
template <typename Act> void Inventory::ForEachCompanion(uint32_t ownerId, uint32_t itemId, Act act)
{
    // The template body lives in this source file, so only code here can call it with an act of
    // its own.
    const GameObjectPtr item = InventoryFind(itemId);
    const auto* entries =
        item ? item->FindVariableQuiet<STDvector<String>>(REPLACESLOTLIST) : nullptr;
    if (!entries || !InventoryFind(ownerId))
    {
        return;
    }
    // The copy is itself the range of the loop and therefore lives until the loop ends.
    for (const String& entry : STDvector<String>(*entries))
    {
        const auto [folder, record] = InventorySplitCompanion(entry);
        if (InventoryCompanionExists(folder, record))
        {
            act(folder, record);
        }
    }
}

void Inventory::EquipCompanions(uint32_t ownerId, uint32_t itemId, uint32_t targetId)
{
    ForEachCompanion(ownerId, itemId, [&](const auto& folder, const auto& record) {
        // A companion the owner already has is reused; one is created only when none is found.
        uint32_t companion = FindItem(ownerId, record, folder);
        if (companion == 0)
        {
            const GameObjectPtr created = CreateItemObject(record, folder);
            if (!created)
            {
                // Leaves only the lambda, so the next companion still gets its turn.
                return;
            }
            companion = created->id;
            // Has to come before EquipItem, which accepts only listed items.
            AddItem(ownerId, companion, true);
        }
        // Companions bring their own companions along, so a chain is followed until it ends or
        // meets an item already being equipped.
        EquipItem(ownerId, companion, targetId, true, true, true);
    });
}

void Inventory::UnequipCompanions(uint32_t ownerId, uint32_t itemId, uint32_t targetId)
{
    ForEachCompanion(ownerId, itemId, [&](const auto& folder, const auto& record) {
        const uint32_t companion = FindItem(ownerId, record, folder);
        // A companion the owner does not have is not created just to be taken off.
        if (companion != 0)
        {
            // The companion stays in the inventory, and default pieces may fill the slots it
            // leaves.
            UnequipItem(ownerId, companion, targetId, true, 0, true);
        }
    });
}

// Accepts a null object, which lets RemoveItem pass on an item that no longer exists.
void Inventory::SendOwnershipChanges(const GameObjectPtr& object)
{
    if (!object)
    {
        return;
    }
    const ParkServices& services = PARKSERVICES();
    LocationObjectMessage message;
    message.objectId = object->id;
    InventoryAddChangedEntry<uint32_t>(*object, message, LocationObjectMessage::kULong, USERID);
    InventoryAddChangedEntry<InventoryIds>(*object, message, LocationObjectMessage::kULongList,
                                           INVENTORYLIST);
    // The client role is tested first and wins if both flags are set. In neither role nothing is
    // sent.
    if (!message.entries.empty() && TestAppFlag(kClientRole))
    {
        message.kind = LocationObjectMessage::Kind::LocationServiceUpdateObject;
        if (services.client)
        {
            services.client->SendMessage(message);
        }
        else
        {
            ReportMissingLink("CLIENTLOCATIONMANAGER");
        }
    }
    else if (!message.entries.empty() && TestAppFlag(kLocationServiceRole))
    {
        message.kind = LocationObjectMessage::Kind::ClientUpdateLocationObject;
        if (services.locationService)
        {
            message.serverId = services.locationService->GetServerId();
            services.locationService->SendMessage(message, true, 0);
        }
        else
        {
            ReportMissingLink("LOCATIONSERVICELOCATIONMANAGER");
        }
    }
    // Cleared only after the entries were collected from these marks, and also when nothing could
    // be sent. A mark left standing would put an unchanged value into the next message.
    InventoryTakeChanged<uint32_t>(*object, USERID);
    InventoryTakeChanged<InventoryIds>(*object, INVENTORYLIST);
}

// A missing screen is reported but does not undo or fail the change that asked for the refresh.
void Inventory::RefreshScreen()
{
    if (GuiInventoryLink* screen = PARKSERVICES().inventoryScreen)
    {
        screen->Refresh();
    }
    else
    {
        ReportMissingLink("GUIINVENTORY");
    }
}
