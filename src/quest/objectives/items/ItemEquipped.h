#pragma once
// Fulfilled when an item of the kind is equipped, or already is when the
// quest is loaded.

#include "quest/objectives/items/ItemObjective.h"

class ItemEquipped : public ItemObjective
{
public:
    ItemEquipped() : ItemObjective(301) {}

    void OnLoaded(XMLDocument* xml) override;
};
