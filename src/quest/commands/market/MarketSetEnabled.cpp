/*
 * Adds a special type to the inherited "enabled" tag and uses it to choose which of two market
 * flags receives the value.
 */
#include "quest/commands/market/MarketSetEnabled.h"

#include "quest/QuestCodes.h"

MarketSetEnabled::MarketSetEnabled() : LevelFlagCommand(COMMAND_MARKETSETENABLED) {}

QuestParameters MarketSetEnabled::Parameters()
{
    // Starting from the base list keeps "enabled" bound, as Apply writes that member to the level
    // settings.
    QuestParameters parameters = LevelFlagCommand::Parameters();
    parameters.push_back(QuestParameter::Required("specialtype", &m_sSpecialType,
                                                  "Could not load type m_sSpecialType"));
    return parameters;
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
