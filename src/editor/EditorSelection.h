#pragma once
// The game's selection as the editor dialogs follow it, and whose inventory
// an object's items belong to.

#include <cstdint>

// The first object of the focus system's selection; 0 when it is empty.
uint32_t SelectedObjectId();

// An inventory and the object its items are equipped on: one of the user's
// actors wears items of the avatar's inventory; any other object its own.
struct InventoryHolder
{
    uint32_t owner = 0;
    uint32_t target = 0;

    static InventoryHolder For(uint32_t objectId);
};
