/*
 * Reads the shared "enabled" tag and writes it to the flag passed to Apply, so a derived command
 * has only to choose the flag.
 */
#include "quest/commands/market/LevelFlagCommand.h"

#include "park/ParkServices.h"
#include "quest/RequiredLink.h"

QuestParameters LevelFlagCommand::Parameters()
{
    return {QuestParameter::Required("enabled", &m_bEnabled, "Could not load enabled parameter")};
}

void LevelFlagCommand::Apply(LevelSettingsLink::Flag flag) const
{
    if (LevelSettingsLink* settings = RequiredLink(PARKSERVICES().levelSettings, "level settings"))
    {
        settings->SetFlag(flag, m_bEnabled);
    }
}
