#include "quest/commands/market/MarketSetEnabled.h"

#include "core/ErrorImpl.h"
#include "core/XMLDocument.h"
#include "quest/QuestCodes.h"
#include "quest/commands/QuestCommandSources.h"

MarketSetEnabled::MarketSetEnabled() : LevelFlagCommand(COMMAND_MARKETSETENABLED) {}

bool MarketSetEnabled::LoadParameters(XMLDocument* xml)
{
    if (!LevelFlagCommand::LoadParameters(xml))
    {
        return false;
    }
    if (!xml->GetParameter(false, "specialtype", m_sSpecialType))
    {
        ERRORLOG()
            .At(kObjectCommandsSource, __LINE__)
            .Console("Could not load type m_sSpecialType");
        return false;
    }
    return true;
}

bool MarketSetEnabled::Execute()
{
    if (m_sSpecialType == "animal")
    {
        Apply(LevelSettingsLink::Flag::marketAnimals);
    }
    else if (m_sSpecialType == "staff")
    {
        Apply(LevelSettingsLink::Flag::marketStaff);
    }
    return true;
}
