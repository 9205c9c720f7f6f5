#include "quest/commands/market/LevelFlagCommand.h"

#include "ai/services/ParkServices.h"
#include "core/ErrorImpl.h"
#include "core/XMLDocument.h"
#include "quest/RequiredLink.h"
#include "quest/commands/QuestCommandSources.h"

bool LevelFlagCommand::LoadParameters(XMLDocument* xml)
{
    if (!xml->GetParameter(false, "enabled", m_bEnabled))
    {
        ERRORLOG().At(kObjectCommandsSource, __LINE__).Console("Could not load enabled parameter");
        return false;
    }
    return true;
}

void LevelFlagCommand::Apply(LevelSettingsLink::Flag flag) const
{
    if (LevelSettingsLink* settings = RequiredLink(PARKSERVICES().levelSettings, "level settings"))
    {
        settings->SetFlag(flag, m_bEnabled);
    }
}
