#pragma once
// Fulfilled when an item of the kind is taken off, or when none is equipped
// when the quest is loaded.

#include "quest/objectives/items/ItemObjective.h"

class ItemUnEquipped : public ItemObjective
{
public:
    ItemUnEquipped() : ItemObjective(302) {}

    void OnLoaded(XMLDocument* xml) override;
};
