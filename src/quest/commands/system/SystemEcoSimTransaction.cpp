/*
 * Books a signed amount by reading the deposit, adding to it and setting the sum.
 */
#include "quest/commands/system/SystemEcoSimTransaction.h"

#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "quest/QuestCodes.h"

SystemEcoSimTransaction::SystemEcoSimTransaction()
    : EcoSimAmountCommand(COMMAND_SYSTEMECOSIMTRANSACTION)
{
}

bool SystemEcoSimTransaction::Execute()
{
    // The amount is sign-extended before the unsigned addition, so 100 and -30 give 70 after the
    // cast back.
    EcoSimLink& ecoSim = *PARKSERVICES().ecoSim;
    // Wraps as the deposit's own bookings do instead of overflowing.
    const uint64_t sum = static_cast<uint64_t>(ecoSim.GetDeposit()) +
                         static_cast<uint64_t>(static_cast<int64_t>(m_lAmount));
    ecoSim.SetDeposit(static_cast<int64_t>(sum));
    return true;
}
