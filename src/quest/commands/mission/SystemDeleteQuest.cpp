#include "quest/commands/mission/SystemDeleteQuest.h"

#include "ai/services/ParkServices.h"
#include "ai/services/UserManagerLink.h"
#include "core/XMLDocument.h"
#include "quest/QuestCodes.h"
#include "quest/RequiredLink.h"
#include "quest/WideTag.h"
#include "quest/commands/CommandLogs.h"

SystemDeleteQuest::SystemDeleteQuest() : Command(COMMAND_SYSTEMDELETEQUEST) {}

bool SystemDeleteQuest::LoadParameters(XMLDocument* xml)
{
    if (!WideTag::Read(*xml, false, "questname", m_sQuestName))
    {
        SystemCommandsLog(__LINE__).Console("Could not load quest name");
        return false;
    }
    return true;
}

bool SystemDeleteQuest::Execute()
{
    if (UserManagerLink* users = RequiredLink(PARKSERVICES().users, "USERMANAGER"))
    {
        users->RemoveQuestByName(m_sQuestName);
    }
    return true;
}
