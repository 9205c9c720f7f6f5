/*
 * Ties the inherited "enabled" value to the flag that locks the park level, through the base
 * class's Apply.
 */
#include "quest/commands/market/SetLockedParkLevel.h"

#include "quest/QuestCodes.h"

SetLockedParkLevel::SetLockedParkLevel() : LevelFlagCommand(COMMAND_SETLOCKEDPARKLEVEL) {}

bool SetLockedParkLevel::Execute()
{
    Apply(LevelSettingsLink::Flag::lockedParkLevel);
    return true;
}
