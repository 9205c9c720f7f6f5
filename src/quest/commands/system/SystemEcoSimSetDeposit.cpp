/*
 * Overwrites the economy's deposit with the loaded amount, whatever it held before, and always
 * reports success.
 */
#include "quest/commands/system/SystemEcoSimSetDeposit.h"

#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "quest/QuestCodes.h"

SystemEcoSimSetDeposit::SystemEcoSimSetDeposit()
    : EcoSimAmountCommand(COMMAND_SYSTEMECOSIMSETDEPOSIT)
{
}

bool SystemEcoSimSetDeposit::Execute()
{
    PARKSERVICES().ecoSim->SetDeposit(m_lAmount);
    return true;
}
