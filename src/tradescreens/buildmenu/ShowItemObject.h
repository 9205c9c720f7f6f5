#pragma once
// Shows the object behind an item button as the object info panel's hovered
// object: the live object of its id, else an object made from its record.
// Neither: the panel keeps what it shows. Without a button the hovered object
// is released.

class GuiItem;
class GuiTradeShopInfoLink;

void ShowItemObject(const GuiItem* button, GuiTradeShopInfoLink& panel);
