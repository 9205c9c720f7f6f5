#include "quest/commands/mission/SystemGiveQuest.h"

#include "ai/services/LocationStatesLink.h"
#include "ai/services/ParkServices.h"
#include "ai/services/UserManagerLink.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "quest/Quest.h"
#include "quest/QuestCodes.h"
#include "quest/QuestScreensLink.h"
#include "quest/QuestServices.h"
#include "quest/QuestSystem.h"
#include "quest/RequiredLink.h"
#include "quest/WideTag.h"
#include "quest/commands/CommandLogs.h"

SystemGiveQuest::SystemGiveQuest() : Command(COMMAND_SYSTEMGIVEQUEST) {}

bool SystemGiveQuest::LoadParameters(XMLDocument* xml)
{
    if (!WideTag::Read(*xml, false, "questname", m_sQuestName))
    {
        SystemCommandsLog(__LINE__).Console("Could not load quest name");
        return false;
    }
    xml->GetParameter(true, "assignlocation", m_bAssignLocation);
    return true;
}

bool SystemGiveQuest::SaveParameters(XMLDocument* xml)
{
    if (!WideTag::Write(*xml, "questname", m_sQuestName))
    {
        SystemCommandsLog(__LINE__).Console("Could not save quest name");
        return false;
    }
    return true;
}

bool SystemGiveQuest::Execute()
{
    UserManagerLink* users = RequiredLink(PARKSERVICES().users, "USERMANAGER");
    if (users && users->CreateQuest(m_sQuestName))
    {
        if (QuestScreensLink* screens = RequiredLink(QUESTSERVICES().screens, "screens"))
        {
            screens->UpdatePanel();
        }
    }
    if (m_bAssignLocation)
    {
        AssignCurrentLocation();
    }
    return true;
}

void SystemGiveQuest::AssignCurrentLocation() const
{
    WString location;
    const LocationStatesLink* states = PARKSERVICES().locationStates;
    if (!states || !states->GetCurrentLocation(location))
    {
        location.clear();
    }
    const UserManagerLink* users = PARKSERVICES().users;
    const GameObjectPtr avatar = users ? users->GetAvatar() : GameObjectPtr();
    const auto* ids =
        avatar ? avatar->FindVariableQuiet<STDvector<uint32_t>>(QUESTIDLIST) : nullptr;
    if (!ids)
    {
        return;
    }
    // The first running quest of the name in the avatar's list.
    for (const uint32_t id : *ids)
    {
        QuestHandle quest;
        if (QUESTSYSTEM().GetQuest(static_cast<int32_t>(id), quest) &&
            quest->m_sName == m_sQuestName)
        {
            quest->m_sAssignedLocation = WideToNarrow(location);
            return;
        }
    }
}
