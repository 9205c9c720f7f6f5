#pragma once
// Fulfilled while last month's outgo (on one account or in total) reaches
// the target.

#include "quest/objectives/park/AccountReached.h"

class OutgoReached : public AccountReached
{
public:
    OutgoReached() : AccountReached(434, false) {}

protected:
    int64_t Amount(const StatisticLink::MonthRecord& month) const override
    {
        return IsSum() ? month.outgo : AccountOutgo(month);
    }
};
