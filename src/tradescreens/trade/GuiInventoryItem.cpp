/*
 * Blanks a pooled button, so no old badge or slot survives.
 */
#include "tradescreens/trade/GuiInventoryItem.h"

void GuiInventoryItem::Reset()
{
    GuiItem::Reset();
    attachmentBadge = nullptr;
    firstSlot = -1;
    secondSlot = -1;
}
