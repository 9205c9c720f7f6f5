#pragma once
// The tools a staff member carries for its jobs: inventory items of the
// folder "item" held in its hands while it works.

#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"

#include <span>

// The items of one action in the two hands; null for an empty hand.
struct StaffTool
{
    AnimCode action;
    const char16_t* leftHand;
    const char16_t* rightHand;
};

// Gives the member its default inventory when it holds none, then equips the
// items the table names for the action (hands the table leaves empty, or an
// action it does not list, are emptied). An item the member does not hold is
// logged as "<kind>: could not equip item (#), item is not in inventory" and
// that hand stays as it was.
void EquipStaffTools(GameObjectPtr staff, AnimCode action, std::span<const StaffTool> tools,
                     const char16_t* kindName);
