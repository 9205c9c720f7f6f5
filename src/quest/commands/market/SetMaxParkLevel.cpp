#include "quest/commands/market/SetMaxParkLevel.h"

#include "economy/Statistic.h"
#include "quest/QuestCodes.h"

SetMaxParkLevel::SetMaxParkLevel() : SetParkLevel(COMMAND_SETMAXPARKLEVEL) {}

bool SetMaxParkLevel::Execute()
{
    STATISTIC().SetMaxParkLevel(static_cast<uint16_t>(m_sValue));
    return true;
}
