/*
 * Compares the calendar with the wanted date only while a day change is pending, and otherwise
 * answers with the stored result. The day flag that DayChange::Evaluate sets is what lets a
 * comparison happen.
 */
#include "quest/objectives/park/DateReached.h"

#include "ai/CDateImpl.h"
#include "core/StringConvert.h"
#include "quest/ObjectiveText.h"

bool DateReached::IsFulfilled()
{
    if (!m_bDayChanged)
    {
        return m_bFullfilled;
    }
    const CDateImpl& date = GLOBALDATE();
    const auto day = static_cast<int16_t>(date.day);
    const auto month = static_cast<int16_t>(date.month);
    const auto year = static_cast<int16_t>(date.year);
    // A year of zero or below leaves the year out, so day 1 and month 5 match in every year.
    const bool match = m_sYear > 0 ? (month == m_sMonth && year == m_sYear && day == m_sDay)
                                   : (day == m_sDay && month == m_sMonth);
    if (match)
    {
        m_bFullfilled = true;
    }
    else
    {
        // Only a miss uses up the day change; after a match the stored result stays true whatever
        // later dates compare to.
        m_bDayChanged = false;
    }
    return m_bFullfilled;
}

WString DateReached::GetDisplayString() const
{
    if (m_sYear > 0)
    {
        return ObjectiveText::FormatInObjectiveSection(m_sText,
                                                       {ToWString(m_sMonth), ToWString(m_sYear)});
    }
    return ObjectiveText::FormatInObjectiveSection(m_sText,
                                                   {ToWString(m_sDay), ToWString(m_sMonth)});
}

QuestParameters DateReached::Parameters()
{
    return {QuestParameter::Optional("day", &m_sDay),
            QuestParameter::Required("month", &m_sMonth, "Could not load month parameter"),
            QuestParameter::Optional("year", &m_sYear)};
}
