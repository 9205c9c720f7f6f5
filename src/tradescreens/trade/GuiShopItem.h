#pragma once
// The item button of the shop: it is available while the player can afford
// one item of its record.

#include "tradescreens/items/GuiItem.h"

class GuiShopItem : public GuiItem
{
public:
    void Reset() override;
    void AttachAnimations(const gui::Component* selectionHolder, int32_t appearDelay,
                          float hoverScale, float pressScale, int32_t scaleSteps,
                          int32_t fadeBackSteps) override;

    // Whether count items at the shop's unit price fit into the deposit. The
    // unit price is fetched once; the cost is a 64-bit product, so no count
    // can wrap it into an affordable amount.
    bool CanAfford(int32_t count);
    // count x the unit price as decimal text, without wrapping.
    WString GetCostText(int32_t count);
    int64_t GetCost(int32_t count);

private:
    int32_t m_unitPrice = -1;
};
