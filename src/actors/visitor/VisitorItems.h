#pragma once
// What a visitor's purchase asks of the park's inventory and the visitor's
// needs: whether the visitor already carries the item, and whether it seeks
// shelter from the weather without a roofing item.

#include "park/economy/VisitorItemsLink.h"

class VisitorItems final : public VisitorItemsLink
{
public:
    // 0 also without an inventory service.
    uint32_t FindItem(const GameObject& owner, const WString& name,
                      const WString& folder) const override;
    bool NeedsRoofing(const GameObject& visitor) const override;
};
