/*
 * Reads one required number and passes it unchanged to the statistics. The member and the
 * constructor taking a code are protected, so a derived command can reuse the parameter with an
 * Execute of its own.
 */
#include "quest/commands/market/SetParkLevel.h"

#include "park/ParkServices.h"
#include "park/economy/StatisticLink.h"
#include "quest/QuestCodes.h"
#include "quest/RequiredLink.h"

SetParkLevel::SetParkLevel() : Command(COMMAND_SETPARKLEVEL) {}

QuestParameters SetParkLevel::Parameters()
{
    return {QuestParameter::Required("value", &m_sValue, "Could not load level parameter")
                .Saved("Could not save value")};
}

bool SetParkLevel::Execute()
{
    if (StatisticLink* statistics = RequiredLink(PARKSERVICES().statistics, "statistics"))
    {
        statistics->SetParkLevel(m_sValue);
    }
    return true;
}
