#pragma once
// The items that a game object owns: its INVENTORYLIST of item objects, and
// the targets those items are equipped on through the object model's
// subordination. The inventory keeps no state of its own; every operation
// works on the variables of the objects it is given. Besides changing them it
// tells the quest system, refreshes the inventory screen when asked, and sends
// changed ownership to the other side in the online roles.

#include "objects/GameObjectPtr.h"
#include "park/economy/InventoryLink.h"

#include <set>

class GameObject;

class Inventory : public InventoryLink
{
public:
    bool AddItem(uint32_t ownerId, uint32_t itemId, bool refresh) override;
    bool RemoveItem(uint32_t ownerId, uint32_t itemId) override;
    bool CanAddItem(uint32_t ownerId, const WString& recordName, const WString& folderName,
                    bool checkFit) const override;
    bool AcceptsItem(uint32_t ownerId, uint32_t itemId, bool log) const override;
    IdList GetItemList(uint32_t ownerId) const override;
    uint32_t CountItems(uint32_t ownerId, const WString& recordName,
                        const WString& folderName) const override;
    uint32_t FindItem(uint32_t ownerId, const WString& recordName,
                      const WString& folderName) const override;
    uint32_t FindItemWithFlag(uint32_t ownerId, HashKey key) const override;

    bool IsEquipped(uint32_t ownerId, uint32_t itemId, uint32_t targetId) const override;
    bool GetEquippedItems(uint32_t ownerId, IdList& items, uint32_t targetId) const override;
    bool CanEquip(uint32_t targetId, uint32_t itemId) const override;
    bool HasSlot(uint32_t objectId, const String& slot) const;
    // False also when the object model refuses the attachment. A companion
    // list that leads back to an item being equipped stops there.
    bool EquipItem(uint32_t ownerId, uint32_t itemId, uint32_t targetId, bool companions,
                   bool refresh, bool activate) override;
    bool UnequipItem(uint32_t ownerId, uint32_t itemId, uint32_t targetId, bool restoreDefaults,
                     uint32_t replacingId, bool refresh) override;

    bool IsDefaultBaseAttachment(uint32_t itemId, uint32_t holderId) const override;
    bool HasDefaultBaseAttachment(const WString& path, uint32_t holderId) const override;
    // The owner's first item that fills the slot and is one of the holder's
    // default pieces (holder 0: the owner); 0 when none.
    uint32_t FindDefaultBaseAttachment(uint32_t holderId, uint32_t ownerId,
                                       const String& slot) const;
    // The items named by the item's REPLACESLOTLIST, taken from the owner's
    // inventory or created there.
    template <typename Act> void ForEachCompanion(uint32_t ownerId, uint32_t itemId, Act act);
    void EquipCompanions(uint32_t ownerId, uint32_t itemId, uint32_t targetId);
    void UnequipCompanions(uint32_t ownerId, uint32_t itemId, uint32_t targetId);

    // Sends the object's changed USERID and INVENTORYLIST in the online roles
    // and clears their changed flags in every role.
    static void SendOwnershipChanges(const GameObjectPtr& object);

private:
    static void RefreshScreen();

    // Items whose EquipItem is under way; a companion cycle ends at them.
    std::set<uint32_t> m_equipping;
};
