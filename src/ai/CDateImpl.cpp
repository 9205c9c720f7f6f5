/*
 * Works out the whole date afresh from the AI tick count and the start date at each update, so a
 * jump of the count needs no special handling. SetDate and LoadStoredTime replace the start date
 * and then update silently, so setting a date runs no handlers. Other updates compare the new
 * fields with the previous ones to choose the handlers.
 */
#include "ai/CDateImpl.h"

#include "ai/AITime.h"
#include "core/ErrorImpl.h"

#include <algorithm>
#include <limits>

namespace {
constexpr char16_t kCDateImplLogSource[] = u"Source\\CDateImpl";

void Call(const std::unique_ptr<Callback>& handler)
{
    if (handler)
    {
        handler->Invoke();
    }
}
} // namespace

void CDateImpl::ResetTo(int32_t newYear, int32_t newMonth, int32_t newDay)
{
    startYear = year = previousYear = newYear;
    startMonth = month = previousMonth = newMonth;
    startDay = day = previousDay = newDay;
    yearsElapsed = monthsElapsed = daysElapsed = 0;
}

// The tick count is not reset, so the days already elapsed are added: after 10 days, SetDate(5, 1,
// 1) gives 11 January of year 5.
void CDateImpl::SetDate(int32_t newYear, int32_t newMonth, int32_t newDay)
{
    ResetTo(newYear, newMonth, newDay);
    Update(true);
}

void CDateImpl::Update(bool silent)
{
    const int64_t d = m_ticksPerDay;
    // The count is never negative (AITime refuses it). The start date's fields
    // are 0 until SetDate: a start before 1 January counts from 1 January.
    const int64_t t = AITIME().GetCount();
    const int64_t days = t / d;
    // The elapsed counters start at tick 0 and ignore the start date: 95 days give 3 months and 0
    // years.
    daysElapsed = static_cast<uint32_t>(days);
    monthsElapsed = daysElapsed / kDaysPerMonth;
    yearsElapsed = monthsElapsed / kMonthsPerYear;

    const int64_t y = kDaysPerYear * d;
    const int64_t m = kDaysPerMonth * d;
    // A start on 15 March gives (3 - 1) * 30 + 15 - 1 = 74 days.
    const int64_t offsetDays =
        std::max<int64_t>(0, (int64_t{startMonth} - 1) * kDaysPerMonth + startDay - 1);
    // Whole years of the count and of the offset are taken apart first, so that
    // no sum overflows and no loop runs once per year of a huge count.
    const int64_t offset = offsetDays % kDaysPerYear * d;
    // With 500 ticks a day, a start on 20 December of year 1 and a count of 10000, the offset is
    // 349 days and v0 is 369 days. That carries one year and leaves 9 days: 10 January of year 2.
    const int64_t v0 = t % y + offset;
    const int64_t wholeYears = t / y + offsetDays / kDaysPerYear + v0 / y;
    int64_t v = v0 % y;
    year =
        static_cast<int32_t>(static_cast<uint32_t>(startYear) + static_cast<uint64_t>(wholeYears));
    yearFraction = static_cast<float>(static_cast<double>(v) / static_cast<double>(y));
    month = static_cast<int32_t>(v / m) + 1;
    v %= m;
    monthFraction = static_cast<float>(static_cast<double>(v) / static_cast<double>(m));
    day = static_cast<int32_t>(v / d) + 1;
    dayFraction = static_cast<float>(static_cast<double>(v % d) / static_cast<double>(d));

    if (!silent)
    {
        // Handlers run before the previous fields are overwritten, so they can read both dates. A
        // jump over several months calls the month handler once.
        if (year != previousYear)
        {
            Call(m_yearHandler);
        }
        if (month != previousMonth)
        {
            Call(m_monthHandler);
        }
        if (day != previousDay)
        {
            Call(m_dayHandler);
        }
    }
    previousYear = year;
    previousMonth = month;
    previousDay = day;
}

bool CDateImpl::CheckStoredTime(int64_t aiCount, std::optional<uint32_t> storedDate)
{
    if (aiCount < 0)
    {
        ERRORLOG()
            .At(kCDateImplLogSource, __LINE__)
            .Debug(u"stored AI tick count # refused: it is negative", aiCount);
        return false;
    }
    if (storedDate)
    {
        // For example 66309 is 1 * 65536 + 3 * 256 + 5: year 1, month 3, day 5.
        const int32_t storedMonth = static_cast<int32_t>((*storedDate >> 8) & 0xFF);
        const int32_t storedDay = static_cast<int32_t>(*storedDate & 0xFF);
        if (storedMonth < 1 || storedMonth > kMonthsPerYear || storedDay < 1 ||
            storedDay > kDaysPerMonth)
        {
            ERRORLOG()
                .At(kCDateImplLogSource, __LINE__)
                .Debug(u"stored date # refused: no such day", *storedDate);
            return false;
        }
    }
    return true;
}

bool CDateImpl::LoadStoredTime(int64_t aiCount, std::optional<uint32_t> storedDate)
{
    if (!CheckStoredTime(aiCount, storedDate))
    {
        return false;
    }
    ResetTo(1, 1, 1);
    Update(true);
    AITIME().SetCount(aiCount);
    if (storedDate)
    {
        ResetTo(static_cast<int32_t>(*storedDate >> 16),
                static_cast<int32_t>((*storedDate >> 8) & 0xFF),
                static_cast<int32_t>(*storedDate & 0xFF));
        // Must follow SetCount, because Update reads the clock: the date becomes the stored start
        // plus the stored count.
        Update(true);
    }
    return true;
}

// Month and day must stay below 256, or they spill into the field above.
uint32_t CDateImpl::EncodeDate(int32_t encodedYear, int32_t encodedMonth, int32_t encodedDay)
{
    return static_cast<uint32_t>(encodedYear) * 65536u +
           static_cast<uint32_t>(encodedMonth) * 256u + static_cast<uint32_t>(encodedDay);
}

uint32_t CDateImpl::GetStoredDate() const
{
    return EncodeDate(startYear, startMonth, startDay);
}

bool CDateImpl::SetTicksPerDay(int64_t ticks)
{
    // The year's length in ticks must fit the 64-bit count.
    if (ticks < 1 || ticks > std::numeric_limits<int64_t>::max() / kDaysPerYear)
    {
        ERRORLOG()
            .At(kCDateImplLogSource, __LINE__)
            .Debug(u"ticks per day # refused: no such day length", ticks);
        return false;
    }
    // The date fields change at the next Update, which divides the same count anew: 1000 ticks are
    // 10 days of 100 or 2 days of 500.
    m_ticksPerDay = ticks;
    return true;
}
