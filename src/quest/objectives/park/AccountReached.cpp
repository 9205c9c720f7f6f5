/*
 * Compares an amount from the last month record but one with a target and shows that amount as the
 * status. IsFulfilled fetches the record and lets the derived class reduce it to a number through
 * Amount, with AccountIncome and AccountOutgo at hand to look up the configured account. The flag
 * is worked out anew on each call, so it can be lost again.
 */
#include "quest/objectives/park/AccountReached.h"

#include "core/StringConvert.h"
#include "park/ParkServices.h"
#include "park/economy/MonthData.h"
#include "quest/ObjectiveText.h"

namespace {
int32_t AccountValue(const std::map<String, int32_t>& accounts, const String& account)
{
    // An account the month did not book counts as 0.
    const auto found = accounts.find(account);
    return found == accounts.end() ? 0 : found->second;
}
} // namespace

bool AccountReached::IsFulfilled()
{
    m_bFullfilled = false;
    const StatisticLink* statistics = PARKSERVICES().statistics;
    const uint32_t months = statistics ? statistics->GetMonthCount() : 0;
    if (months < 2)
    {
        SetStatus(u"0");
        return false;
    }
    // With 5 records this reads index 3. The count is unsigned, so the test for fewer than 2 must
    // come first or the subtraction would wrap around.
    const int64_t amount = Amount(statistics->GetMonthData(months - 2));
    m_bFullfilled = amount >= m_llValue;
    SetStatus(amount);
    m_bDayChanged = false;
    return m_bFullfilled;
}

QuestParameters AccountReached::Parameters()
{
    return {QuestParameter::Required("value", &m_llValue, "Could not load value parameter"),
            QuestParameter::Required("accounttype", &m_sAccountType,
                                     "Could not load accounttype parameter")};
}

WString AccountReached::GetDisplayString() const
{
    const WString account = ObjectiveText::SectionText(u"statistic", NarrowToWide(m_sAccountType));
    const WString target = ToWString(m_llValue);
    return m_bTargetFirst ? ObjectiveText::FormatInObjectiveSection(m_sText, {target, account})
                          : ObjectiveText::FormatInObjectiveSection(m_sText, {account, target});
}

int64_t AccountReached::AccountIncome(const StatisticLink::MonthRecord& month) const
{
    return AccountValue(month.incomeByAccount, m_sAccountType);
}

int64_t AccountReached::AccountOutgo(const StatisticLink::MonthRecord& month) const
{
    return AccountValue(month.outgoByAccount, m_sAccountType);
}
