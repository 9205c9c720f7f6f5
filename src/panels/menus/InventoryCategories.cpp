/*
 * Turns a category code into its fixed name; the returned views point at string literals, so
 * callers may keep them, and unknown codes give an empty view.
 */
#include "panels/menus/InventoryCategories.h"

std::u16string_view GetInventoryCategoryName(int32_t category)
{
    switch (category)
    {
    case kInventoryCure:
        return u"cure";
    case kInventoryFodder:
        return u"fodder";
    case kInventoryTool:
        return u"tool";
    case kInventoryClothes:
        return u"clothes";
    case kInventoryTreasure:
        return u"treasure";
    case kInventoryTrainTool:
        return u"traintool";
    default:
        return {};
    }
}
