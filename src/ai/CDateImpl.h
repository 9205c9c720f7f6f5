#pragma once
// The game date: the AI clock's tick count turned into a day, a 30-day month
// and a 360-day year counted from a start date, with the fractions of the
// current year, month and day. The game's handlers run when the year, the
// month or the day changes. The date knows no hours; other code reads the
// fields directly.

#include "core/Callback.h"
#include "core/Singleton.h"

#include <cstdint>
#include <memory>
#include <optional>

class CDateImpl
{
public:
    static constexpr int32_t kDaysPerMonth = 30;
    static constexpr int32_t kMonthsPerYear = 12;
    static constexpr int32_t kDaysPerYear = kDaysPerMonth * kMonthsPerYear;

    CDateImpl() = default;
    CDateImpl(const CDateImpl&) = delete;
    CDateImpl& operator=(const CDateImpl&) = delete;

    // Start, current and previous date become the given date; then a silent update.
    void SetDate(int32_t year, int32_t month, int32_t day);
    // Recomputes the date from the AI clock; unless silent, calls the handlers
    // of what changed since the last update: year, then month, then day.
    void Update(bool silent);

    // A level's stored time: the tick count ("aicount") and, when present, the
    // start date ("date", year * 65536 + month * 256 + day). A negative count or
    // a date with a month outside 1..12 or a day outside 1..30 is refused with a
    // debug entry, and nothing changes.
    bool LoadStoredTime(int64_t aiCount, std::optional<uint32_t> storedDate);
    // LoadStoredTime's checks alone.
    static bool CheckStoredTime(int64_t aiCount, std::optional<uint32_t> storedDate);
    // The start date in the stored form.
    uint32_t GetStoredDate() const;
    static uint32_t EncodeDate(int32_t year, int32_t month, int32_t day);

    // Ticks per day; values below 1, or a year too long for the tick count, are
    // refused with a debug entry.
    bool SetTicksPerDay(int64_t ticks);
    int64_t GetTicksPerDay() const { return m_ticksPerDay; }

    // Replaces a handler (null: nothing is called); the previous one is freed.
    void SetYearHandler(std::unique_ptr<Callback> handler) { m_yearHandler = std::move(handler); }
    void SetMonthHandler(std::unique_ptr<Callback> handler) { m_monthHandler = std::move(handler); }
    void SetDayHandler(std::unique_ptr<Callback> handler) { m_dayHandler = std::move(handler); }

    int32_t previousYear = 1;
    int32_t previousMonth = 1;
    int32_t previousDay = 1;
    int32_t year = 1;
    int32_t month = 1;
    int32_t day = 1;
    int32_t startYear = 0;
    int32_t startMonth = 0;
    int32_t startDay = 0;
    uint32_t yearsElapsed = 0;
    uint32_t monthsElapsed = 0;
    uint32_t daysElapsed = 0;
    float yearFraction = 0.0f;
    float monthFraction = 0.0f;
    float dayFraction = 0.0f;

private:
    // Start, current and previous date set, elapsed counters 0; no update.
    void ResetTo(int32_t year, int32_t month, int32_t day);

    int64_t m_ticksPerDay = 1;
    std::unique_ptr<Callback> m_yearHandler;
    std::unique_ptr<Callback> m_monthHandler;
    std::unique_ptr<Callback> m_dayHandler;
};

inline CDateImpl& GLOBALDATE()
{
    return Singleton<CDateImpl>::Instance();
}
