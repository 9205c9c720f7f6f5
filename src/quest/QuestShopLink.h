#pragma once
// What quest commands need of the shop screen above the quest system.

class QuestShopLink
{
public:
    virtual ~QuestShopLink() = default;

    // Rebuilds the shop screen's item list and item description when the
    // screen is open: active, and neither hidden nor being hidden.
    virtual void RefreshOpenShop() = 0;
};
