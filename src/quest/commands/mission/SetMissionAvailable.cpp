/*
 * Passes one mission name, read from the "location" tag, to the missions link. The command does
 * not check that the mission exists, and it returns true whether or not the link is there.
 */
#include "quest/commands/mission/SetMissionAvailable.h"

#include "quest/QuestCodes.h"
#include "quest/QuestMissionLink.h"
#include "quest/QuestServices.h"
#include "quest/RequiredLink.h"

SetMissionAvailable::SetMissionAvailable() : Command(COMMAND_SETMISSIONAVAILABLE) {}

QuestParameters SetMissionAvailable::Parameters()
{
    return {QuestParameter::Required("location", &m_sMissionName, "Could not load mission filename")
                .Saved("Could not save mission filename")};
}

bool SetMissionAvailable::Execute()
{
    if (QuestMissionLink* missions = RequiredLink(QUESTSERVICES().missions, "missions"))
    {
        missions->MakeMissionAvailable(m_sMissionName);
    }
    return true;
}
