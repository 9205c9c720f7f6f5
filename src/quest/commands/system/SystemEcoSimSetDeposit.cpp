#include "quest/commands/system/SystemEcoSimSetDeposit.h"

#include "economy/EcoSimImpl.h"
#include "quest/QuestCodes.h"

SystemEcoSimSetDeposit::SystemEcoSimSetDeposit()
    : EcoSimAmountCommand(COMMAND_SYSTEMECOSIMSETDEPOSIT)
{
}

bool SystemEcoSimSetDeposit::Execute()
{
    ECOSIM().SetDeposit(m_lAmount);
    return true;
}
