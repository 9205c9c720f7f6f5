#pragma once
// Fulfilled while last month's income (on one account or in total) reaches
// the target.

#include "quest/objectives/park/AccountReached.h"

class IncomeReached : public AccountReached
{
public:
    IncomeReached() : AccountReached(428, true) {}

protected:
    int64_t Amount(const StatisticLink::MonthRecord& month) const override
    {
        return IsSum() ? month.income : AccountIncome(month);
    }
};
