#pragma once
// The trade shop bar as the build menu and the front menu's bars end its shop mode.

#include "core/Strings.h"

class TradeShopLink
{
public:
    virtual ~TradeShopLink() = default;

    // True while the build menu is open as the shop.
    virtual bool IsShopMode() const = 0;
    // Selects the shop of the category, or unselects it when selected; an empty name
    // unselects every shop.
    virtual void SelectShop(const WString& category) = 0;
    // Unselects every shop; when the shop mode is on, ends it: the build menu and the object
    // info panel close and the radar map shows again.
    virtual void LeaveTradeShopMode() = 0;
};
