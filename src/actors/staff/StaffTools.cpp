/*
 * Puts the items for an action into a staff member's hands. EquipStaffTools makes sure there is an
 * inventory, picks the action's row from the kind's table and lets EquipHand empty or fill each
 * hand.
 */
#include "actors/staff/StaffTools.h"

#include "core/ErrorImpl.h"
#include "core/ServiceNotice.h"
#include "objects/GameObject.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"
#include "parkdata/AppGameObject.h"

namespace {
void EquipHand(InventoryLink& inventory, const GameObject& staff, const String& slot,
               const char16_t* itemName, const char16_t* kindName)
{
    if (!itemName)
    {
        const uint32_t held = OBJECTSUBORDINATOR().FindSubordinateInSlot(staff.id, slot);
        if (held != 0)
        {
            inventory.UnequipItem(staff.id, held, 0, false, 0, false);
        }
        return;
    }
    const uint32_t item = inventory.FindItem(staff.id, itemName, u"item");
    if (item == 0)
    {
        ERRORLOG()
            .At(u"Source\\StaffTools", __LINE__)
            .Error(WString(kindName) + u": could not equip item (#), item is not in inventory",
                   WString(itemName));
        return;
    }
    // An item already equipped is left alone, so repeated calls for the same action do not equip
    // it again.
    if (!inventory.IsEquipped(staff.id, item, 0))
    {
        inventory.EquipItem(staff.id, item, 0, false, false, true);
    }
}
} // namespace

void EquipStaffTools(GameObjectPtr staff, AnimCode action, std::span<const StaffTool> tools,
                     const char16_t* kindName)
{
    if (!staff)
    {
        return;
    }
    InventoryLink* inventory = PARKSERVICES().inventory;
    if (!AvailableOrReport(inventory, u"Source\\StaffTools", __LINE__, "inventory"))
    {
        return;
    }
    // Must come before the hands are filled, since EquipHand only equips what it finds in the
    // inventory.
    if (inventory->GetItemList(staff->id).empty())
    {
        AppGameObject::CreateDefaultInventory(staff);
    }
    // Starts with two empty hands, so an action without a row clears both; of several rows for one
    // action, the first counts.
    StaffTool chosen{action, nullptr, nullptr};
    for (const StaffTool& tool : tools)
    {
        if (tool.action == action)
        {
            chosen = tool;
            break;
        }
    }
    EquipHand(*inventory, *staff, String("lefthand"), chosen.leftHand, kindName);
    EquipHand(*inventory, *staff, String("righthand"), chosen.rightHand, kindName);
}
