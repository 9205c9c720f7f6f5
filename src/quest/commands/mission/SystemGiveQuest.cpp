/*
 * Creates a quest for the user, updates the quest panel when that worked, and can then write the
 * current location into a quest. Creation reports only success, not the new quest, so the second
 * step finds its target by name through the quest ids stored on the avatar.
 */
#include "quest/commands/mission/SystemGiveQuest.h"

#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/online/LocationStatesLink.h"
#include "park/online/UserManagerLink.h"
#include "park/quest/QuestSystemLink.h"
#include "quest/Quest.h"
#include "quest/QuestCodes.h"
#include "quest/QuestScreensLink.h"
#include "quest/QuestServices.h"
#include "quest/RequiredLink.h"

SystemGiveQuest::SystemGiveQuest() : Command(COMMAND_SYSTEMGIVEQUEST) {}

QuestParameters SystemGiveQuest::Parameters()
{
    return {QuestParameter::Required("questname", &m_sQuestName, "Could not load quest name")
                .Saved("Could not save quest name"),
            QuestParameter::Optional("assignlocation", &m_bAssignLocation)};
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
    // This does not depend on the creation above: if that failed, a quest of the same name that is
    // already in the avatar's list is still bound.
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
        // Clearing drops whatever the failed query may have left behind. The empty text is then
        // assigned like a real location and replaces an earlier one.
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
        // The cast gives null both for an id without a quest and for an object of another type,
        // and the test below skips either.
        auto* quest = dynamic_cast<Quest*>(PARKSERVICES().quests->FindQuest(id));
        if (quest && quest->m_sName == m_sQuestName)
        {
            quest->m_sAssignedLocation = WideToNarrow(location);
            // Stopping here limits the change to one quest: with ids 4, 7 and 9, where 7 and 9
            // bear the name, only 7 is bound.
            return;
        }
    }
}
