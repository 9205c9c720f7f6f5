#pragma once
// Fulfilled while the park's deposit reaches the target, or with negation
// while it stays below it.

#include "quest/objectives/park/DayChange.h"

#include <cstdint>

class DepositReached : public DayChange
{
public:
    DepositReached() : DayChange(OwnCodeTag{429}) {}

    bool IsFulfilled() override;
    WString GetDisplayString() const override;
    bool LoadParameters(XMLDocument* xml) override;
    QuestParameters Parameters() override;

private:
    int64_t m_llValue = 0;
    bool m_bNegation = false;
    int64_t m_llDeposit = 0;
};
