#pragma once
// The shape of the objectives about one account (or "sum", all accounts) in
// the last completed month of the statistics: fulfilled while the amount
// reaches the target. Before two month records exist, or without statistics,
// the amount shows "0" and the objective is not fulfilled.

#include "park/economy/StatisticLink.h"
#include "quest/objectives/park/DayChange.h"

#include <cstdint>

class AccountReached : public DayChange
{
public:
    bool IsFulfilled() override;
    QuestParameters Parameters() override;
    // The objective's text with the target and the account's text filled in,
    // in the order the class asks for.
    WString GetDisplayString() const override;

protected:
    AccountReached(int32_t ownCode, bool targetFirst)
        : DayChange(OwnCodeTag{ownCode}), m_bTargetFirst(targetFirst)
    {
    }

    virtual int64_t Amount(const StatisticLink::MonthRecord& month) const = 0;
    int64_t AccountIncome(const StatisticLink::MonthRecord& month) const;
    int64_t AccountOutgo(const StatisticLink::MonthRecord& month) const;
    bool IsSum() const { return m_sAccountType == "sum"; }

    int64_t m_llValue = 0;
    String m_sAccountType;

private:
    bool m_bTargetFirst;
};
