#pragma once
// The shop screen above the quest system, as quest commands, the in-game
// panels and the GUI's start-up reach it.

#include <cstdint>

class ShopLink
{
public:
    virtual ~ShopLink() = default;

    // Shows the shop object's offers to the customer the key names (the avatar
    // the panels open it for); nothing when that shop is already shown.
    virtual void Open(uint32_t shopId, int32_t shopKey) = 0;
    // Hides the screen. Without dismiss the shop is kept for reopening; with it
    // the shop's notice closes and the shop is forgotten.
    virtual void Close(bool dismiss) = 0;
    // Rebuilds the shop screen's item list and item description when the
    // screen is open: active, and neither hidden nor being hidden.
    virtual void RefreshOpenShop() = 0;
};
