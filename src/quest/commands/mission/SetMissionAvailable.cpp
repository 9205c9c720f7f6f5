#include "quest/commands/mission/SetMissionAvailable.h"

#include "core/XMLDocument.h"
#include "quest/QuestCodes.h"
#include "quest/QuestMissionLink.h"
#include "quest/QuestServices.h"
#include "quest/RequiredLink.h"
#include "quest/commands/CommandLogs.h"

SetMissionAvailable::SetMissionAvailable() : Command(COMMAND_SETMISSIONAVAILABLE) {}

bool SetMissionAvailable::LoadParameters(XMLDocument* xml)
{
    if (!xml->GetParameter(false, "location", m_sMissionName))
    {
        SystemCommandsLog(__LINE__).Console("Could not load mission filename");
        return false;
    }
    return true;
}

bool SetMissionAvailable::SaveParameters(XMLDocument* xml)
{
    if (!xml->Parameter("location", m_sMissionName))
    {
        SystemCommandsLog(__LINE__).Console("Could not save mission filename");
        return false;
    }
    return true;
}

bool SetMissionAvailable::Execute()
{
    if (QuestMissionLink* missions = RequiredLink(QUESTSERVICES().missions, "missions"))
    {
        missions->MakeMissionAvailable(m_sMissionName);
    }
    return true;
}
