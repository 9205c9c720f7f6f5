#include "app/CalendarLogic.h"

#include "app/FrameServices.h"

namespace {
constexpr int32_t kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Days in 400 years: the calendar repeats after them, weekdays aside.
constexpr uint64_t kDaysPer400Years = 146097;
} // namespace

bool CalendarLogic::IsLeapYear(int32_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int32_t CalendarLogic::MonthLength(int32_t month, bool leapYear)
{
    if (month < 1 || month > 12)
    {
        return 31;
    }
    return kMonthLengths[month - 1] + (month == 2 && leapYear ? 1 : 0);
}

void CalendarLogic::Reset()
{
    m_date = Date{};
    m_hour = 0;
    m_yearsPassed = m_monthsPassed = m_daysPassed = 0;
    Advance();
    Synchronize();
}

void CalendarLogic::Advance()
{
    ++m_ticksInMinute;
    if (m_ticksInMinute >= m_ticksPerMinute)
    {
        m_ticksInMinute = 0;
        StepMinute(true);
    }
}

void CalendarLogic::StepMinute(bool countPassed)
{
    if (m_minute < 59)
    {
        ++m_minute;
        return;
    }
    m_minute = 0;
    if (m_hour < 23)
    {
        ++m_hour;
        return;
    }
    m_hour = 0;
    NextDay(countPassed);
}

void CalendarLogic::NextDay(bool countPassed)
{
    m_weekday = (m_weekday + 1) % 7;
    ++m_daysPassed;
    m_dayStart = static_cast<uint64_t>(m_daysPassed) * m_ticksPerMinute * kMinutesPerDay;
    if (m_date.day < MonthLength(m_date.month, IsLeapYear(m_date.year)))
    {
        ++m_date.day;
        return;
    }
    m_date.day = 1;
    if (countPassed)
    {
        ++m_monthsPassed;
    }
    if (m_date.month == 12)
    {
        if (countPassed)
        {
            ++m_yearsPassed;
        }
        m_date.month = 1;
        ++m_date.year;
    }
    else
    {
        ++m_date.month;
    }
}

void CalendarLogic::Synchronize()
{
    const auto& clock = FRAMESERVICES().aiTicks;
    SynchronizeToTicks(clock ? clock() : 0);
}

void CalendarLogic::SynchronizeToTicks(uint64_t ticks)
{
    const uint64_t perMinute = m_ticksPerMinute > 0 ? m_ticksPerMinute : 1;
    const uint64_t minutes = ticks / perMinute;
    m_totalMinutes = static_cast<uint32_t>(minutes);
    m_ticksInMinute = ticks % perMinute;

    m_date = Date{};
    m_hour = 0;
    m_minute = 0;
    m_weekday = 0;
    m_daysPassed = 0;

    // Whole days at once, then the minutes of the last day, so that a large
    // clock costs no more than a small one.
    AddDays(minutes / kMinutesPerDay);
    const uint64_t minutesOfDay = minutes % kMinutesPerDay;
    m_hour = static_cast<int32_t>(minutesOfDay / 60);
    m_minute = static_cast<int32_t>(minutesOfDay % 60);

    m_dayStart = static_cast<uint64_t>(m_daysPassed) * perMinute * kMinutesPerDay;
}

void CalendarLogic::AddDays(uint64_t days)
{
    m_weekday = static_cast<int32_t>(days % 7);
    m_daysPassed = static_cast<uint32_t>(days);
    // From 1 January the Gregorian calendar repeats every 400 years.
    if (m_date.month == 1 && m_date.day == 1)
    {
        m_date.year = static_cast<int32_t>(static_cast<uint32_t>(m_date.year) +
                                           static_cast<uint32_t>(days / kDaysPer400Years * 400));
        days %= kDaysPer400Years;
        for (;;)
        {
            const uint64_t yearLength = IsLeapYear(m_date.year) ? 366 : 365;
            if (days < yearLength)
            {
                break;
            }
            days -= yearLength;
            ++m_date.year;
        }
    }
    const int32_t weekday = m_weekday;
    const uint32_t daysPassed = m_daysPassed;
    for (; days > 0; --days)
    {
        NextDay(false);
    }
    m_weekday = weekday;
    m_daysPassed = daysPassed;
}
