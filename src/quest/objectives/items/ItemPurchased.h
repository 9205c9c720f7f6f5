#pragma once
// Fulfilled when an item of the kind is bought in the trade shop.

#include "quest/objectives/items/ItemObjective.h"

class ItemPurchased : public ItemObjective
{
public:
    ItemPurchased() : ItemObjective(304) {}
};
