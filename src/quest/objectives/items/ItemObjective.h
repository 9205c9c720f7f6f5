#pragma once
// The shape of the objectives about one kind of item (a record name in a
// folder): events of the class about the same record and folder fulfil them,
// and their text names the item. Also the avatar's lookups they share.

#include "quest/objectives/AppObjectObjective.h"

#include <vector>

struct ObjectiveEvent;

class ItemObjective : public AppObjectObjective
{
public:
    bool Evaluate(const Objective& event) override;
    WString GetDisplayString() const override;

    // An event of the class T about the event's item.
    template <typename T> static std::unique_ptr<Objective> BuildEvent(const ObjectiveEvent& event);

protected:
    explicit ItemObjective(int32_t typeCode) : AppObjectObjective(typeCode, true) {}

    // The event is of this class and names the same item.
    bool IsSameItem(const Objective& event) const;
    // The avatar's equipped items; false when there is no avatar or no inventory.
    static bool GetAvatarEquippedItems(std::vector<uint32_t>& items);
    bool IsThisItem(uint32_t itemId) const;
};
