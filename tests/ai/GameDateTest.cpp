/*
 * Checks how the AI tick count becomes a calendar date of 30-day months and 12-month years, which
 * handlers an update runs, and how a stored time is loaded or refused. The tests move the shared
 * clock, let the shared date work itself out from the tick count and its start date, then read the
 * date's fields. Both are singletons, so the fixture sets the ticks per day, the start date and
 * the handlers before a test body runs. The last two tests look at the clock itself: what it
 * writes to the action log and how many ticks it has run.
 */
#include "AIFixture.h"
#include "app/events/EventSystem.h"
#include "core/StringConvert.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace {
// Records the order in which the date's handlers run.
struct HandlerLog
{
    std::string calls;

    static void Year(HandlerLog* log) { log->calls += "Y"; }
    static void Month(HandlerLog* log) { log->calls += "M"; }
    static void Day(HandlerLog* log) { log->calls += "D"; }
};

class GameDate : public AIFixture
{
protected:
    GameDate()
    {
        CDateImpl& date = GLOBALDATE();
        // At 500 ticks a day a month is 15000 ticks and a year 180000; the tick counts in the
        // tests are built from these numbers.
        date.SetTicksPerDay(500);
        date.SetDate(2012, 1, 1);
        // The callbacks are given the address of the fixture's own log, so they are good only
        // while this fixture lives.
        date.SetYearHandler(
            std::make_unique<MethodCallback<HandlerLog>>(&handlers, &HandlerLog::Year));
        date.SetMonthHandler(
            std::make_unique<MethodCallback<HandlerLog>>(&handlers, &HandlerLog::Month));
        date.SetDayHandler(
            std::make_unique<MethodCallback<HandlerLog>>(&handlers, &HandlerLog::Day));
    }

    // Moves the clock to the tick and runs one update.
    void UpdateAt(int64_t tick, bool silent = false)
    {
        SetTick(tick);
        GLOBALDATE().Update(silent);
    }

    HandlerLog handlers;
};
} // namespace

TEST_F(GameDate, TicksBecomeDaysMonthsAndYears)
{
    struct Case
    {
        int64_t tick;
        int32_t year, month, day;
        float dayFraction;
        uint32_t daysElapsed;
    };
    // Tick 14999 lies 29 whole days after the start with 499 of the next 500 ticks gone, hence day
    // 30 and 0.998. One tick later the month turns. The last row is 100 years and half a day.
    const Case cases[] = {
        {0, 2012, 1, 1, 0.0f, 0},         {750, 2012, 1, 2, 0.5f, 1},
        {14999, 2012, 1, 30, 0.998f, 29}, {15000, 2012, 2, 1, 0.0f, 30},
        {180000, 2013, 1, 1, 0.0f, 360},  {180000 * 100 + 250, 2112, 1, 1, 0.5f, 36000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tick);
        UpdateAt(c.tick, true);
        const CDateImpl& date = GLOBALDATE();
        EXPECT_EQ(date.year, c.year);
        EXPECT_EQ(date.month, c.month);
        EXPECT_EQ(date.day, c.day);
        EXPECT_FLOAT_EQ(date.dayFraction, c.dayFraction);
        EXPECT_EQ(date.daysElapsed, c.daysElapsed);
        EXPECT_EQ(date.monthsElapsed, c.daysElapsed / 30);
        EXPECT_EQ(date.yearsElapsed, c.daysElapsed / 360);
    }
    // 22500 ticks are one month and 7500 of the next 15000, so half of February; for the year they
    // are an eighth.
    UpdateAt(7500 + 15000, true);
    EXPECT_FLOAT_EQ(GLOBALDATE().monthFraction, 0.5f);
    EXPECT_FLOAT_EQ(GLOBALDATE().yearFraction, 22500.0f / 180000.0f);
}

TEST_F(GameDate, HandlersRunForWhatChangedInYearMonthDayOrder)
{
    UpdateAt(750);
    EXPECT_EQ(handlers.calls, "D");
    UpdateAt(800);
    EXPECT_EQ(handlers.calls, "D");
    // Day 2 of January becomes day 1 of February: month and day both differ from the last update,
    // so "MD" joins the earlier "D".
    UpdateAt(15000);
    EXPECT_EQ(handlers.calls, "DMD");
    handlers.calls.clear();
    // Goes to the last tick of the year first, so that the next step of one tick changes year,
    // month and day together.
    UpdateAt(179999);
    handlers.calls.clear();
    UpdateAt(180000);
    EXPECT_EQ(handlers.calls, "YMD");
}

TEST_F(GameDate, SilentUpdatesCallNoHandler)
{
    UpdateAt(15000, true);
    GLOBALDATE().SetDate(2012, 1, 1);
    EXPECT_EQ(handlers.calls, "");
    // The start date moved on by the clock: a later update sees no change.
    GLOBALDATE().Update(false);
    EXPECT_EQ(handlers.calls, "");
    EXPECT_EQ(GLOBALDATE().month, 2);
    // Back to tick 0: the start date again; the day of the month is 1 in both.
    UpdateAt(0);
    EXPECT_EQ(GLOBALDATE().month, 1);
    EXPECT_EQ(handlers.calls, "M");
}

TEST_F(GameDate, StartDateInsideTheYearCountsFromIt)
{
    GLOBALDATE().SetDate(2012, 12, 30);
    // 499 is the last tick of the start day; tick 500 turns day, month and year at once.
    UpdateAt(499, true);
    EXPECT_EQ(GLOBALDATE().day, 30);
    UpdateAt(500, true);
    EXPECT_EQ(GLOBALDATE().year, 2013);
    EXPECT_EQ(GLOBALDATE().month, 1);
    EXPECT_EQ(GLOBALDATE().day, 1);
    // The stored date is the start date, not the current one: it still reads 30 December 2012
    // after the date has moved on to 2013.
    EXPECT_EQ(GLOBALDATE().GetStoredDate(), 2012u * 65536 + 12 * 256 + 30);
}

TEST_F(GameDate, StoredTimeIsRestored)
{
    const uint32_t stored = CDateImpl::EncodeDate(2015, 3, 7);
    EXPECT_EQ(stored, 2015u * 65536 + 3 * 256 + 7);
    // Loading sets both the clock and the start date. 750 ticks are one whole day, so the 7th
    // becomes the 8th, and no handler runs although the date jumped from 2012 to 2015.
    ASSERT_TRUE(GLOBALDATE().LoadStoredTime(750, stored));
    EXPECT_EQ(AITIME().GetCount(), 750);
    EXPECT_EQ(GLOBALDATE().startYear, 2015);
    EXPECT_EQ(GLOBALDATE().day, 8);
    EXPECT_EQ(GLOBALDATE().daysElapsed, 1u);
    EXPECT_EQ(handlers.calls, "");
    // Without a date the start is 1/1/1.
    ASSERT_TRUE(GLOBALDATE().LoadStoredTime(0, std::nullopt));
    EXPECT_EQ(GLOBALDATE().GetStoredDate(), CDateImpl::EncodeDate(1, 1, 1));
}

TEST_F(GameDate, HugeStoredCountIsComputedWithoutLooping)
{
    // About 10^13 years of ticks: computed directly, not year by year.
    const int64_t huge = std::numeric_limits<int64_t>::max() - 5;
    ASSERT_TRUE(GLOBALDATE().LoadStoredTime(huge, CDateImpl::EncodeDate(2012, 12, 30)));
    const CDateImpl& date = GLOBALDATE();
    // 30 December is day 359 of the year counted from 0, so the elapsed days are added to 359
    // before taking the rest by 360. Month and day count from 1, hence the + 1 below.
    const int64_t daysOfYear = (huge / 500 + 359) % 360;
    EXPECT_EQ(date.month, daysOfYear / 30 + 1);
    EXPECT_EQ(date.day, daysOfYear % 30 + 1);
}

TEST_F(GameDate, ImpossibleStoredTimeIsRefused)
{
    CapturedLog log;
    ASSERT_TRUE(GLOBALDATE().LoadStoredTime(1000, CDateImpl::EncodeDate(2014, 2, 2)));
    const std::pair<int64_t, uint32_t> refused[] = {
        {-1, CDateImpl::EncodeDate(2012, 1, 1)}, {5, CDateImpl::EncodeDate(2012, 13, 1)},
        {5, CDateImpl::EncodeDate(2012, 0, 1)},  {5, CDateImpl::EncodeDate(2012, 1, 31)},
        {5, CDateImpl::EncodeDate(2012, 1, 0)},
    };
    for (const auto& [count, stored] : refused)
    {
        EXPECT_FALSE(GLOBALDATE().LoadStoredTime(count, stored)) << count << " " << stored;
    }
    // One message for each refused pair; the accepted load before the loop wrote none.
    EXPECT_EQ(log.debugs.size(), 5u);
    EXPECT_EQ(log.debugs[0], "stored AI tick count -1 refused: it is negative");
    EXPECT_EQ(log.debugs[1], "stored date " + std::to_string(CDateImpl::EncodeDate(2012, 13, 1)) +
                                 " refused: no such day");
    // Nothing changed.
    EXPECT_EQ(AITIME().GetCount(), 1000);
    EXPECT_EQ(GLOBALDATE().startYear, 2014);
    EXPECT_FALSE(AITIME().SetCount(-5));
    EXPECT_FALSE(GLOBALDATE().SetTicksPerDay(0));
    // A year of 360 such days would be about 3.6 times what an int64_t can hold.
    EXPECT_FALSE(GLOBALDATE().SetTicksPerDay(std::numeric_limits<int64_t>::max() / 100));
    EXPECT_EQ(GLOBALDATE().GetTicksPerDay(), 500);
}

TEST_F(GameDate, ClockWritesItsStepsToTheActionLog)
{
    TempFolder folder;
    const std::filesystem::path path = folder.Path() / "events.log";
    ASSERT_TRUE(EVENTSYSTEM().OpenEventLog(NarrowToWide(path.string())));
    AITIME().IncCount();
    SetTick((int64_t{1} << 33) - 1);   // the low 32 bits are written, as a signed number
    Singleton<EventSystem>::Destroy(); // closes the log
    std::ifstream file(path);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "action:AITIME().IncCount\naction:AITime::SetCount(-1)\n");
}

TEST_F(GameDate, ClockCountsRunTicksAcrossSetCount)
{
    // Static, so that the lambda can write it without a capture.
    static float terrainTime = -1.0f;
    AITime::SetTerrainClock([](float time) { terrainTime = time; });
    AITime& clock = AITIME();
    for (int i = 0; i < 50; ++i)
    {
        clock.IncCount();
    }
    SetTick(3);
    EXPECT_EQ(clock.GetCount(), 3);
    // Setting the count to 3 leaves the run count at 50, and the terrain time follows the run
    // count, not the tick.
    EXPECT_EQ(clock.GetRunCount(), 50);
    EXPECT_FLOAT_EQ(terrainTime, 50 * EVENTSYSTEM().GetTimerInterval());
    // Takes the hook back, so that clock steps after this test no longer reach the lambda.
    AITime::SetTerrainClock(nullptr);
}
