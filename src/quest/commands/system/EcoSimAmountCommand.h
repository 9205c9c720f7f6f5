#pragma once
// The base of the deposit commands: the "amount" they set or book.

#include "quest/Command.h"

#include <cstdint>

class EcoSimAmountCommand : public Command
{
public:
    QuestParameters Parameters() override;

protected:
    explicit EcoSimAmountCommand(int32_t code) : Command(code) {}

    int32_t m_lAmount = 0;
};
