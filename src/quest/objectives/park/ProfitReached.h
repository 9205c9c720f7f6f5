#pragma once
// Fulfilled while last month's income minus outgo (on one account or in
// total) reaches the target.

#include "quest/objectives/park/AccountReached.h"

class ProfitReached : public AccountReached
{
public:
    ProfitReached() : AccountReached(435, true) {}

protected:
    int64_t Amount(const StatisticLink::MonthRecord& month) const override
    {
        return IsSum() ? month.income - month.outgo : AccountIncome(month) - AccountOutgo(month);
    }
};
