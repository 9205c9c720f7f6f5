/*
 * Reuses the inherited "value" tag and member and overrides only Execute, so that the number goes
 * to the maximum instead of the current level.
 */
#include "quest/commands/market/SetMaxParkLevel.h"

#include "park/ParkServices.h"
#include "park/economy/StatisticLink.h"
#include "quest/QuestCodes.h"
#include "quest/RequiredLink.h"

SetMaxParkLevel::SetMaxParkLevel() : SetParkLevel(COMMAND_SETMAXPARKLEVEL) {}

bool SetMaxParkLevel::Execute()
{
    if (StatisticLink* statistics = RequiredLink(PARKSERVICES().statistics, "statistics"))
    {
        statistics->SetMaxParkLevel(static_cast<uint16_t>(m_sValue));
    }
    return true;
}
