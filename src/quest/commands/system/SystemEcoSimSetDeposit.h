#pragma once
// The quest command "systemecosimsetdeposit": sets the deposit to the amount;
// the economy books the difference.

#include "quest/commands/system/EcoSimAmountCommand.h"

class SystemEcoSimSetDeposit : public EcoSimAmountCommand
{
public:
    SystemEcoSimSetDeposit();

    bool Execute() override;
};
