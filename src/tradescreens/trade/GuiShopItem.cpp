/*
 * Works out what a shop button's item costs: the cost text, the affordability check and the
 * animations' condition all draw on one unit price, fetched at the first cost query.
 */
#include "tradescreens/trade/GuiShopItem.h"

#include "core/StringConvert.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/economy/KontorLink.h"

void GuiShopItem::Reset()
{
    GuiItem::Reset();
    // Marks the price as not fetched, so a reused button does not charge the previous record's
    // price.
    m_unitPrice = -1;
}

void GuiShopItem::AttachAnimations(const gui::Component* selectionHolder, int32_t appearDelay,
                                   float hoverScale, float pressScale, int32_t scaleSteps,
                                   int32_t fadeBackSteps)
{
    BuildAnimations(selectionHolder, appearDelay, hoverScale, pressScale, scaleSteps, fadeBackSteps,
                    [this] { return CanAfford(1); });
}

int64_t GuiShopItem::GetCost(int32_t count)
{
    if (m_unitPrice == -1)
    {
        m_unitPrice = PARKSERVICES().kontor->GetItemPrice(recordName, folderName);
    }
    // Both factors are widened before multiplying: 3 items at 2000000000 cost 6000000000, beyond
    // 32 bits.
    return static_cast<int64_t>(count) * static_cast<int64_t>(m_unitPrice);
}

bool GuiShopItem::CanAfford(int32_t count)
{
    return GetCost(count) <= PARKSERVICES().ecoSim->GetDeposit();
}

WString GuiShopItem::GetCostText(int32_t count)
{
    return ToWString(GetCost(count));
}
