#pragma once
// The quest command "marketsetenabled": switches the market's trade of
// animals ("specialtype" "animal") or of staff ("staff").

#include "quest/commands/market/LevelFlagCommand.h"

class MarketSetEnabled : public LevelFlagCommand
{
public:
    MarketSetEnabled();

    // True also for another special type, which changes nothing.
    bool Execute() override;
    QuestParameters Parameters() override;

private:
    String m_sSpecialType;
};
