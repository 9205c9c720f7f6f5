#pragma once
// The market as the level set-up reaches it: the market object every level needs.

#include "core/Singleton.h"
#include "economy/market/MarketplaceController.h"
#include "park/economy/MarketLink.h"

class MarketService : public MarketLink
{
public:
    void CreateMarketObject() override { MarketplaceController::EnsureMarketObject(); }
};

inline MarketService& MARKETSERVICE()
{
    return Singleton<MarketService>::Instance();
}
