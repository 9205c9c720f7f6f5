/*
 * Checks how CalendarLogic turns a tick count into a date, a time and a weekday, and how variation
 * set names are looked up by index. The fixture sets 500 ticks a minute and installs its own clock
 * variable as the AI clock that Synchronize reads. The tests reach a date by three routes: a tick
 * count passed in directly, the clock, or one Advance per tick, and the last must agree with the
 * first. The variation set test at the end needs no fixture.
 */
#include "app/CalendarLogic.h"
#include "app/FrameServices.h"
#include "app/options/VariationSets.h"

#include <gtest/gtest.h>

namespace {
constexpr uint64_t kTicksPerMinute = 500;
// With 500 ticks a minute a day has 500 * 1440 = 720000 ticks.
constexpr uint64_t kTicksPerDay = kTicksPerMinute * 1440;

struct Expected
{
    const char* what;
    uint64_t ticks;
    int32_t year, month, day, hour, minute, weekday;
    uint64_t ticksInMinute;
};

class CalendarLogicTest : public ::testing::Test
{
protected:
    CalendarLogicTest()
    {
        calendar.m_ticksPerMinute = kTicksPerMinute;
        // The lambda captures this and reads clock when it is called, so a test can change clock
        // after construction. The destructor has to clear the hook, or it would point into a
        // destroyed fixture.
        FRAMESERVICES().aiTicks = [this] { return clock; };
        calendar.Reset();
    }
    ~CalendarLogicTest() override { FRAMESERVICES().aiTicks = nullptr; }
    uint64_t clock = 0;
    CalendarLogic calendar;
};
} // namespace

TEST_F(CalendarLogicTest, DatesFromTheClock)
{
    // Day counts start at 0 on 1 January 2012, so 59 days give 29 February (31 + 28 days before
    // it). The weekday is the day count modulo 7, with 0 for the first day. In the last row 400
    // years take 146097 days; the 550 left are the 366 days of 2412 and 184 of 2413, which gives 4
    // July.
    const Expected cases[] = {
        {"start", 0, 2012, 1, 1, 0, 0, 0, 0},
        {"tick 499", 499, 2012, 1, 1, 0, 0, 0, 499},
        {"tick 500", 500, 2012, 1, 1, 0, 1, 0, 0},
        {"one day", kTicksPerDay, 2012, 1, 2, 0, 0, 1, 0},
        {"day 60 of 2012", 59 * kTicksPerDay, 2012, 2, 29, 0, 0, 59 % 7, 0},
        {"after 29 Feb 2012", 60 * kTicksPerDay, 2012, 3, 1, 0, 0, 60 % 7, 0},
        // 2013 is not a leap year: 28 February is followed by 1 March.
        {"28 Feb 2013", (366 + 58) * kTicksPerDay + 23 * 60 * kTicksPerMinute, 2013, 2, 28, 23, 0,
         (366 + 58) % 7, 0},
        {"1 Mar 2013", (366 + 59) * kTicksPerDay, 2013, 3, 1, 0, 0, (366 + 59) % 7, 0},
        // 2100 is divisible by 100 and not by 400.
        {"28 Feb 2100", 32200 * kTicksPerDay, 2100, 2, 28, 0, 0, 0, 0},
        {"1 Mar 2100", 32201 * kTicksPerDay + 61 * kTicksPerMinute + 7, 2100, 3, 1, 1, 1, 1, 7},
        {"beyond 400 years", 146647 * kTicksPerDay, 2413, 7, 4, 0, 0, 4, 0},
    };
    for (const Expected& e : cases)
    {
        calendar.SynchronizeToTicks(e.ticks);
        EXPECT_EQ(calendar.GetYear(), e.year) << e.what;
        EXPECT_EQ(calendar.GetMonth(), e.month) << e.what;
        EXPECT_EQ(calendar.GetDay(), e.day) << e.what;
        EXPECT_EQ(calendar.GetHour(), e.hour) << e.what;
        EXPECT_EQ(calendar.GetMinute(), e.minute) << e.what;
        EXPECT_EQ(calendar.GetWeekday(), e.weekday) << e.what;
        EXPECT_EQ(calendar.GetTicksInMinute(), e.ticksInMinute) << e.what;
    }
}

TEST_F(CalendarLogicTest, SynchronizeReadsTheAIClock)
{
    clock = 2 * kTicksPerDay + 90 * kTicksPerMinute;
    calendar.Synchronize();
    EXPECT_EQ(calendar.GetDay(), 3);
    EXPECT_EQ(calendar.GetHour(), 1);
    EXPECT_EQ(calendar.GetMinute(), 30);
    // The day start is the tick of midnight, without the 90 minutes that make the hour 1 and the
    // minute 30.
    EXPECT_EQ(calendar.GetDayStart(), 2 * kTicksPerDay);
}

TEST_F(CalendarLogicTest, LeapYears)
{
    EXPECT_TRUE(CalendarLogic::IsLeapYear(2012));
    EXPECT_FALSE(CalendarLogic::IsLeapYear(2013));
    EXPECT_FALSE(CalendarLogic::IsLeapYear(2100));
    EXPECT_TRUE(CalendarLogic::IsLeapYear(2000));
    EXPECT_EQ(CalendarLogic::MonthLength(2, true), 29);
    EXPECT_EQ(CalendarLogic::MonthLength(2, false), 28);
}

TEST_F(CalendarLogicTest, AdvancingTickByTickMatchesSynchronizing)
{
    // Reset counted one tick already; one minute per tick makes the walk short.
    calendar.m_ticksPerMinute = 1;
    calendar.SynchronizeToTicks(0);
    // 70 days and 75 minutes lead to 11 March 2012, 01:15. The walk crosses the ends of January
    // and of the 29-day February, hence two months passed.
    const uint64_t minutes = 70 * 1440 + 75;
    for (uint64_t i = 0; i < minutes; ++i)
    {
        calendar.Advance();
    }
    // The results are copied out here because the SynchronizeToTicks below overwrites the same
    // calendar.
    const int32_t advanced[] = {calendar.GetYear(), calendar.GetMonth(),  calendar.GetDay(),
                                calendar.GetHour(), calendar.GetMinute(), calendar.GetWeekday()};
    EXPECT_EQ(calendar.GetMonthsPassed(), 2u);
    EXPECT_EQ(calendar.GetDaysPassed(), 70u);
    EXPECT_EQ(calendar.GetDayStart(), 70u * 1440u);

    calendar.SynchronizeToTicks(minutes);
    const int32_t synchronized[] = {calendar.GetYear(),   calendar.GetMonth(),
                                    calendar.GetDay(),    calendar.GetHour(),
                                    calendar.GetMinute(), calendar.GetWeekday()};
    EXPECT_EQ(std::vector<int32_t>(std::begin(advanced), std::end(advanced)),
              std::vector<int32_t>(std::begin(synchronized), std::end(synchronized)));
    EXPECT_EQ(calendar.GetTotalMinutes(), minutes);
    // Whole hours only: 100875 minutes give 1681 hours, and the 15 minutes left are dropped.
    EXPECT_EQ(calendar.GetTotalHours(), minutes / 60);
    EXPECT_EQ(calendar.GetDaysPassed(), 70u);
}

TEST(VariationSets, NamesByIndex)
{
    BuildVariationSetNames();
    // The indices have gaps. Numbers 7 and 12 give decay1 and decay6, while 3, 13, 19, 23 and -1
    // have no name and give null, so a caller must be ready for null.
    const struct
    {
        int32_t index;
        const char* name;
    } cases[] = {{0, "default"},    {1, "female"}, {2, "male"},   {3, nullptr},  {7, "decay1"},
                 {12, "decay6"},    {13, nullptr}, {19, nullptr}, {20, "diver"}, {21, "summerset"},
                 {22, "winterset"}, {23, nullptr}, {-1, nullptr}};
    for (const auto& c : cases)
    {
        const char* name = GetVariationSetName(c.index);
        if (c.name)
        {
            ASSERT_NE(name, nullptr) << c.index;
            EXPECT_STREQ(name, c.name) << c.index;
        }
        else
        {
            EXPECT_EQ(name, nullptr) << c.index;
        }
    }
}
