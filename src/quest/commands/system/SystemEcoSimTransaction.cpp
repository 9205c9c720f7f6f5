#include "quest/commands/system/SystemEcoSimTransaction.h"

#include "economy/EcoSimImpl.h"
#include "quest/QuestCodes.h"

SystemEcoSimTransaction::SystemEcoSimTransaction()
    : EcoSimAmountCommand(COMMAND_SYSTEMECOSIMTRANSACTION)
{
}

bool SystemEcoSimTransaction::Execute()
{
    EcoSimImpl& ecoSim = ECOSIM();
    // Wraps as the deposit's own bookings do instead of overflowing.
    const uint64_t sum = static_cast<uint64_t>(ecoSim.GetDeposit()) +
                         static_cast<uint64_t>(static_cast<int64_t>(m_lAmount));
    ecoSim.SetDeposit(static_cast<int64_t>(sum));
    return true;
}
