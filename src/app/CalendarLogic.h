#pragma once
// Turns the AI clock's tick count into a calendar date, a time of day and a
// weekday, counted from 1 January 2012.

#include "core/Singleton.h"

#include <cstdint>

class CalendarLogic
{
public:
    static constexpr int32_t kStartYear = 2012;
    static constexpr int32_t kMinutesPerDay = 1440;

    // A calendar day; month 1 to 12, day 1 to the month's length.
    struct Date
    {
        int32_t year = kStartYear;
        int32_t month = 1;
        int32_t day = 1;
    };

    CalendarLogic() = default;
    virtual ~CalendarLogic() = default;

    void Reset();
    // Counts one tick.
    void Advance();
    // Recomputes everything from the AI clock (0 while no clock is installed).
    void Synchronize();
    void SynchronizeToTicks(uint64_t ticks);

    static bool IsLeapYear(int32_t year);
    static int32_t MonthLength(int32_t month, bool leapYear);

    uint64_t m_ticksPerMinute = 1;

    int32_t GetWeekday() const { return m_weekday; }
    int32_t GetMinute() const { return m_minute; }
    int32_t GetHour() const { return m_hour; }
    int32_t GetYear() const { return m_date.year; }
    int32_t GetMonth() const { return m_date.month; }
    int32_t GetDay() const { return m_date.day; }
    bool IsLeap() const { return IsLeapYear(m_date.year); }
    uint64_t GetTicksInMinute() const { return m_ticksInMinute; }
    uint64_t GetDayStart() const { return m_dayStart; }
    uint32_t GetTotalMinutes() const { return m_totalMinutes; }
    uint32_t GetTotalHours() const { return m_totalMinutes / 60; }
    uint32_t GetDaysPassed() const { return m_daysPassed; }
    uint32_t GetMonthsPassed() const { return m_monthsPassed; }
    uint32_t GetYearsPassed() const { return m_yearsPassed; }

private:
    // One minute forward; counts months and years passed when asked.
    void StepMinute(bool countPassed);
    void NextDay(bool countPassed);
    void AddDays(uint64_t days);

    int32_t m_weekday = 0;
    int32_t m_minute = 0;
    int32_t m_hour = 0;
    // Counted from the start date, 1 January of kStartYear.
    Date m_date;
    uint64_t m_ticksInMinute = 0;
    uint64_t m_dayStart = 0;
    uint32_t m_totalMinutes = 0;
    uint32_t m_yearsPassed = 0;
    uint32_t m_monthsPassed = 0;
    uint32_t m_daysPassed = 0;
};

inline CalendarLogic& CALENDARLOGIC()
{
    return Singleton<CalendarLogic>::Instance();
}
