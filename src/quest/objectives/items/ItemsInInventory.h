#pragma once
// Fulfilled while the avatar owns at least the number of items of the kind,
// or of user actors when the kind's record is an actor. Its events only tell
// that the count may have changed; the quest counts anew at each check.

#include "quest/objectives/items/ItemObjective.h"

#include <cstdint>

class ItemsInInventory : public ItemObjective
{
public:
    ItemsInInventory() : ItemObjective(303) {}

    bool IsFulfilled() override;
    bool Evaluate(const Objective& event) override { return IsSameItem(event); }
    WString GetDisplayString() const override;
    // Finds out whether the kind's record is an actor.
    void OnLoaded(XMLDocument* xml) override;
    QuestParameters Parameters() override;

private:
    uint32_t CountOwned(uint32_t avatarId) const;

    int32_t m_lNumObjects = 1;
    bool m_bIsActor = false;
};
