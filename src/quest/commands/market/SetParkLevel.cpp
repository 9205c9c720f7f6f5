#include "quest/commands/market/SetParkLevel.h"

#include "economy/Statistic.h"
#include "quest/QuestCodes.h"

SetParkLevel::SetParkLevel() : Command(COMMAND_SETPARKLEVEL) {}

QuestParameters SetParkLevel::Parameters()
{
    return {QuestParameter::Required("value", &m_sValue, "Could not load level parameter")
                .Saved("Could not save value")};
}

bool SetParkLevel::Execute()
{
    STATISTIC().SetParkLevel(m_sValue);
    return true;
}
