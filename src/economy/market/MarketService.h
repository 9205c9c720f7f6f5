#pragma once
// The market as the level set-up reaches it: the market object every level needs.

#include "economy/market/MarketplaceController.h"
#include "park/economy/MarketLink.h"

class MarketService : public MarketLink
{
public:
    void CreateMarketObject() override { MarketplaceController::EnsureMarketObject(); }
};
