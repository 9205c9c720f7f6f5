#pragma once
// The inventory's category codes and the names their buttons and data keys use.

#include <cstdint>
#include <string_view>

enum InventoryCategory : int32_t
{
    kInventoryCure = 1,
    kInventoryFodder = 2,
    kInventoryTool = 3,
    kInventoryClothes = 4,
    kInventoryTreasure = 5,
    kInventoryTrainTool = 6,
};

// "cure", "fodder", "tool", "clothes", "treasure", "traintool"; empty for any other code.
std::u16string_view GetInventoryCategoryName(int32_t category);
