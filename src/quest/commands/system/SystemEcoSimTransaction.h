#pragma once
// The quest command "systemecosimtransaction": adds the amount to the deposit
// (a negative amount takes it).

#include "quest/commands/system/EcoSimAmountCommand.h"

class SystemEcoSimTransaction : public EcoSimAmountCommand
{
public:
    SystemEcoSimTransaction();

    bool Execute() override;
};
