#pragma once
// The objective events of items (equipped, unequipped, in the inventory,
// purchased), posted to the quest system with the item's record and folder.

#include <cstdint>

class GameObject;

void NotifyItemEvent(int32_t typeCode, const GameObject& item, int32_t amount = 0);
