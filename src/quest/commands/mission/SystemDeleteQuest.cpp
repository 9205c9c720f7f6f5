/*
 * Reads a quest name and leaves the removal to the user manager. The name is forwarded even when
 * empty, because an empty one has a meaning of its own there.
 */
#include "quest/commands/mission/SystemDeleteQuest.h"

#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "quest/QuestCodes.h"
#include "quest/RequiredLink.h"

SystemDeleteQuest::SystemDeleteQuest() : Command(COMMAND_SYSTEMDELETEQUEST) {}

QuestParameters SystemDeleteQuest::Parameters()
{
    return {QuestParameter::Required("questname", &m_sQuestName, "Could not load quest name")};
}

bool SystemDeleteQuest::Execute()
{
    if (UserManagerLink* users = RequiredLink(PARKSERVICES().users, "USERMANAGER"))
    {
        users->RemoveQuestByName(m_sQuestName);
    }
    return true;
}
