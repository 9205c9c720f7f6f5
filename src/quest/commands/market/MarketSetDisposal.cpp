/*
 * Ties the inherited "enabled" value to the disposal flag, leaving reading and writing to the base
 * class.
 */
#include "quest/commands/market/MarketSetDisposal.h"

#include "quest/QuestCodes.h"

MarketSetDisposal::MarketSetDisposal() : LevelFlagCommand(COMMAND_MARKETSETDISPOSAL) {}

bool MarketSetDisposal::Execute()
{
    Apply(LevelSettingsLink::Flag::disposal);
    return true;
}
