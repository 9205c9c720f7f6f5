#include "quest/commands/market/SetParkLevel.h"

#include "core/XMLDocument.h"
#include "economy/Statistic.h"
#include "quest/QuestCodes.h"
#include "quest/commands/CommandLogs.h"

SetParkLevel::SetParkLevel() : Command(COMMAND_SETPARKLEVEL) {}

bool SetParkLevel::LoadParameters(XMLDocument* xml)
{
    if (!xml->GetParameter(false, "value", m_sValue))
    {
        SystemCommandsLog(__LINE__).Console("Could not load level parameter");
        return false;
    }
    return true;
}

bool SetParkLevel::SaveParameters(XMLDocument* xml)
{
    if (!xml->Parameter("value", m_sValue))
    {
        SystemCommandsLog(__LINE__).Console("Could not save value");
        return false;
    }
    return true;
}

bool SetParkLevel::Execute()
{
    STATISTIC().SetParkLevel(m_sValue);
    return true;
}
