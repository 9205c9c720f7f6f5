/*
 * Puts pieces on a target and takes them off by one of two routes, chosen on each call from the
 * current avatar. If the target is the avatar or an actor of its user, the piece is listed in the
 * avatar's inventory and equipped from there; otherwise the ObjectSubordinator hangs it directly.
 * Attaching clears the slots the piece needs and decides what becomes of the displaced pieces once
 * the outcome is known. No state is kept here: objects are looked up by id, and id 0 counts as no
 * object.
 */
#include "economy/items/Customization.h"

#include "core/ErrorImpl.h"
#include "economy/MissingLink.h"
#include "economy/items/ItemObjects.h"
#include "economy/items/ItemPaths.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"
#include "park/online/UserManagerLink.h"

#include <algorithm>
#include <vector>

namespace {
GameObjectPtr CustomizationFind(uint32_t id)
{
    return id == 0 ? GameObjectPtr() : GAMEOBJECTMANAGER().FindObject(id);
}

// A null handle makes callers treat the target as foreign, so pieces are then attached and
// detached directly.
GameObjectPtr CustomizationAvatar()
{
    const UserManagerLink* users = PARKSERVICES().users;
    if (!users)
    {
        ReportMissingLink("USERMANAGER");
        return {};
    }
    return users->GetAvatar();
}

// Whether the target is one of the actors the avatar's user owns.
bool CustomizationIsOwnActor(const GameObjectPtr& avatar, uint32_t targetId)
{
    const UserManagerLink* users = PARKSERVICES().users;
    return avatar && users && users->IsInUserActorList(*avatar, targetId);
}

// Returned by value, so a caller can detach or discard objects while it walks the names. A missing
// piece and one without a slot list both give an empty list.
STDvector<String> CustomizationSlots(uint32_t pieceId)
{
    const GameObjectPtr piece = CustomizationFind(pieceId);
    const auto* slots =
        piece ? piece->FindVariableQuiet<STDvector<String>>(PARENTSLOTLIST) : nullptr;
    return slots ? *slots : STDvector<String>();
}

// Folder and record of a default piece's path, split at its last backslash or slash.
std::pair<WString, WString> CustomizationSplitPath(const WString& path)
{
    // For "a\b/c" the folder is "a\b" and the record "c"; with no separator the folder is empty
    // and the whole path is the record.
    const size_t split = path.find_last_of(u"\\/");
    if (split == WString::npos)
    {
        return {WString(), path};
    }
    return {path.substr(0, split), path.substr(split + 1)};
}
} // namespace

bool Customization::AttachItem(uint32_t pieceId, uint32_t targetId)
{
    if (pieceId == 0 || targetId == 0)
    {
        return false;
    }
    const GameObjectPtr avatar = CustomizationAvatar();
    const bool ownActor = CustomizationIsOwnActor(avatar, targetId);
    const bool viaInventory = ownActor || (avatar && avatar->id == targetId);
    InventoryLink& inventory = *PARKSERVICES().inventory;
    // Both checks come before the slot loop, since that loop already changes the target.
    if (viaInventory && (!inventory.AcceptsItem(avatar->id, pieceId, true) ||
                         !inventory.CanEquip(targetId, pieceId)))
    {
        return false;
    }
    // The pieces in the way are only detached until the new one hangs, so that
    // a refused attachment can put them back.
    ObjectSubordinator& subordinator = OBJECTSUBORDINATOR();
    std::vector<uint32_t> displaced;
    for (const String& slot : CustomizationSlots(pieceId))
    {
        const uint32_t occupant =
            slot.empty() ? 0 : subordinator.FindSubordinateInSlot(targetId, slot);
        const GameObjectPtr found = CustomizationFind(occupant);
        // An own animal keeps its default pieces: the inventory swaps them.
        if (!found || occupant == pieceId ||
            (ownActor && inventory.HasDefaultBaseAttachment(DataPathOf(*found), targetId)))
        {
            continue;
        }
        // Only an occupant that came off is recorded, so the loop below neither discards nor
        // re-attaches one that stayed.
        if (subordinator.Detach(occupant))
        {
            displaced.push_back(occupant);
        }
    }
    // AddItem must come first because EquipItem refuses an item that is not on the avatar's list.
    // It gets refresh false, as EquipItem refreshes the screen itself.
    const bool attached =
        viaInventory ? inventory.AddItem(avatar->id, pieceId, false) &&
                           inventory.EquipItem(avatar->id, pieceId, targetId, true, true, true)
                     : subordinator.Attach(targetId, pieceId);
    for (const uint32_t occupant : displaced)
    {
        if (attached)
        {
            DiscardItemObject(occupant);
        }
        else
        {
            subordinator.Attach(targetId, occupant);
        }
    }
    return attached;
}

void Customization::CreateAndAttachItem(uint32_t targetId, const WString& folderName,
                                        GameObjectPtr& piece, const WString& recordName)
{
    // Cleared first so that the early returns cannot leave the caller's previous object in the
    // handle.
    piece = GameObjectPtr();
    if (targetId == 0)
    {
        return;
    }
    const GameObjectPtr created = CreateItemObject(recordName, folderName);
    if (!created)
    {
        return;
    }
    if (AttachItem(created->id, targetId))
    {
        piece = created;
    }
    else
    {
        DiscardItemObject(created->id);
    }
}

bool Customization::DetachItem(uint32_t pieceId)
{
    if (pieceId == 0)
    {
        return false;
    }
    ObjectSubordinator& subordinator = OBJECTSUBORDINATOR();
    // Read before Detach, because the former parent is needed afterwards to restore its default
    // pieces.
    const uint32_t parentId = subordinator.GetParentId(pieceId);
    const GameObjectPtr avatar = CustomizationAvatar();
    if (parentId != 0 && avatar &&
        (parentId == avatar->id || CustomizationIsOwnActor(avatar, parentId)))
    {
        // On this route the piece stays in the avatar's inventory and is not discarded; default
        // pieces come back from that inventory instead of being created.
        return PARKSERVICES().inventory->UnequipItem(avatar->id, pieceId, parentId, true, 0, false);
    }
    if (!subordinator.Detach(pieceId))
    {
        return false;
    }
    // The restore runs inside the log call as its condition, so this statement does real work and
    // must stay even if the message goes. It follows Detach so that the slots just freed can be
    // filled.
    ERRORLOG()
        .At(u"Customization", __LINE__)
        .Debug(RestoreBaseAttachments(parentId),
               "Could not handle base attachments correct - please check!");
    DiscardItemObject(pieceId);
    return true;
}

bool Customization::RestoreBaseAttachments(uint32_t targetId)
{
    const GameObjectPtr target = CustomizationFind(targetId);
    if (!target)
    {
        return false;
    }
    const auto* defaults = target->FindVariableQuiet<STDvector<WString>>(DEFAULTBASEATTACHMENTLIST);
    if (!defaults)
    {
        return true;
    }
    ObjectSubordinator& subordinator = OBJECTSUBORDINATOR();
    WStringList missing(*defaults);
    ObjectSubordinator::IdSet attached;
    subordinator.CollectSubordinateIdsById(targetId, attached);
    for (const uint32_t id : attached)
    {
        const GameObjectPtr object = CustomizationFind(id);
        const auto present =
            object ? std::find(missing.begin(), missing.end(), DataPathOf(*object)) : missing.end();
        if (present != missing.end())
        {
            // One entry goes per attached object, so duplicates are counted: defaults A, A, B with
            // one A attached leave A, B to create.
            missing.erase(present);
        }
    }
    const NiPoint3* translation = target->FindVariableQuiet<NiPoint3>(TRANSLATION);
    for (const WString& path : missing)
    {
        const auto [folder, record] = CustomizationSplitPath(path);
        const GameObjectPtr piece =
            CreateItemObject(record, folder, translation ? *translation : NiPoint3(0, 0, 0));
        if (!piece)
        {
            continue;
        }
        const STDvector<String> slots = CustomizationSlots(piece->id);
        // Tested anew for each piece, so one attached earlier in this loop can block a later one
        // that shares a slot.
        const bool blocked = std::any_of(slots.begin(), slots.end(), [&](const String& slot) {
            return !slot.empty() && subordinator.FindSubordinateInSlot(targetId, slot) != 0;
        });
        // A piece that cannot hang on the target is not left lying in the park.
        if (blocked ||
            (subordinator.GetParentId(piece->id) == 0 && !subordinator.Attach(targetId, piece->id)))
        {
            DiscardItemObject(piece->id);
        }
    }
    return true;
}
