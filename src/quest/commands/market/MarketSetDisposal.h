#pragma once
// The quest command "marketsetdisposal": switches whether the player may
// dispose of animals through the market.

#include "quest/commands/market/LevelFlagCommand.h"

class MarketSetDisposal : public LevelFlagCommand
{
public:
    MarketSetDisposal();

    bool Execute() override;
};
