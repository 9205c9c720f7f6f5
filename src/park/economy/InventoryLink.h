#pragma once
// What the layers below the economy need of the inventory: the items an owner
// holds in its INVENTORYLIST and the targets they are equipped on. An id of 0,
// or one that names no object, is a silent refusal (false, 0, an empty list).

#include "core/Strings.h"
#include "objects/variables/HashKey.h"

#include <cstdint>
#include <vector>

class InventoryLink
{
public:
    using IdList = std::vector<uint32_t>;

    virtual ~InventoryLink() = default;

    // Appends the item to the owner's inventory; refresh asks the inventory
    // screen to rebuild. False when the inventory refuses it.
    virtual bool AddItem(uint32_t ownerId, uint32_t itemId, bool refresh) = 0;
    // Takes the item out of the owner's inventory without destroying it; true
    // when it was there.
    virtual bool RemoveItem(uint32_t ownerId, uint32_t itemId) = 0;
    // Whether an item of the data record may join the owner's inventory;
    // checkFit adds the clothes and minimum-level rules.
    virtual bool CanAddItem(uint32_t ownerId, const WString& recordName, const WString& folderName,
                            bool checkFit) const = 0;
    // Whether AddItem would take the item now, without changing anything;
    // with log, a refusal writes AddItem's messages.
    virtual bool AcceptsItem(uint32_t ownerId, uint32_t itemId, bool log) const = 0;
    // The owner's INVENTORYLIST; empty when the owner or the list is missing.
    virtual IdList GetItemList(uint32_t ownerId) const = 0;
    virtual uint32_t CountItems(uint32_t ownerId, const WString& recordName,
                                const WString& folderName) const = 0;
    // The first item of that record and folder, 0 when none.
    virtual uint32_t FindItem(uint32_t ownerId, const WString& recordName,
                              const WString& folderName) const = 0;
    // The first item with a bool variable of the key, whatever its value.
    virtual uint32_t FindItemWithFlag(uint32_t ownerId, HashKey key) const = 0;
    // Target 0 stands for the owner.
    virtual bool IsEquipped(uint32_t ownerId, uint32_t itemId, uint32_t targetId) const = 0;
    // Replaces the list by the items equipped on the target, in inventory
    // order; false only when the owner does not exist.
    virtual bool GetEquippedItems(uint32_t ownerId, IdList& items, uint32_t targetId) const = 0;
    virtual bool CanEquip(uint32_t targetId, uint32_t itemId) const = 0;
    // Hangs the item on the target, first taking off what holds its slots;
    // companions equips the items its REPLACESLOTLIST names.
    virtual bool EquipItem(uint32_t ownerId, uint32_t itemId, uint32_t targetId, bool companions,
                           bool refresh, bool activate) = 0;
    // Takes the item off the target and refills the slots it leaves with the
    // owner's default pieces (all of them with restoreDefaults, those the
    // replacing item does not cover when one is named).
    virtual bool UnequipItem(uint32_t ownerId, uint32_t itemId, uint32_t targetId,
                             bool restoreDefaults, uint32_t replacingId, bool refresh) = 0;
    // Whether the item's data path is in the holder's DEFAULTBASEATTACHMENTLIST.
    virtual bool IsDefaultBaseAttachment(uint32_t itemId, uint32_t holderId) const = 0;
    virtual bool HasDefaultBaseAttachment(const WString& path, uint32_t holderId) const = 0;
};
