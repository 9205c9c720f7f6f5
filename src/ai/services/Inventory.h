#pragma once
// What park objects need of the inventory: adding, equipping, listing and
// removing the items an owner holds in its INVENTORYLIST.

#include <cstdint>
#include <vector>

class Inventory
{
public:
    virtual ~Inventory() = default;

    // Adds the item when the inventory accepts it, and logs why not otherwise.
    virtual void AddItem(uint32_t ownerId, uint32_t itemId, int32_t count) = 0;
    // Equips the item on the target (0 = the owner).
    virtual void EquipItem(uint32_t ownerId, uint32_t itemId, uint32_t targetId, bool attach,
                           bool replaceSlots, bool activate) = 0;
    virtual void GetEquippedItems(uint32_t ownerId, std::vector<uint32_t>& items,
                                  int32_t kind) const = 0;
    // The owner's INVENTORYLIST; empty when the owner or the list is missing.
    virtual std::vector<uint32_t> GetItemList(uint32_t ownerId) const = 0;
    // Nothing when the owner does not hold the item.
    virtual void RemoveItem(uint32_t ownerId, uint32_t itemId) = 0;
};
