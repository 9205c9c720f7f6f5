/*
 * Tests objectives that depend on game time: a countdown in ticks and a date that is reached on a
 * day change. The countdown is driven by setting AITIME and polling IsFulfilled, which also
 * refreshes the quest list. The date objective needs two things, a DayChange event passed to
 * Evaluate and a matching global date when IsFulfilled is asked.
 */
#include "ObjectiveFixture.h"
#include "ai/CDateImpl.h"
#include "quest/objectives/park/Countdown.h"
#include "quest/objectives/park/DateReached.h"
#include "quest/objectives/park/DayChange.h"
#include "quest/objectives/park/MonthChange.h"

namespace {
class DateObjectivesTest : public ObjectiveFixture
{
protected:
    // Writes the shared global date without raising any event, so tests must send a DayChange
    // themselves.
    static void SetDate(int32_t year, int32_t month, int32_t day)
    {
        CDateImpl& date = GLOBALDATE();
        date.year = year;
        date.month = month;
        date.day = day;
    }
};

TEST_F(DateObjectivesTest, CountdownCountsTicksFromLoadingAndShowsWholeDays)
{
    UseTexts("questobjective\tday\t<value> days\n"
             "questobjective\twait\tWait <value> days\n");
    // The count starts at the loading tick: 200 plus 1500 makes 1700 the first fulfilled tick. The
    // total shows as 3 days, which is 500 ticks a day.
    AITIME().SetCount(200);
    auto countdown = Load<Countdown>("<value.ll>1500</value.ll><text.st>wait</text.st>");
    ASSERT_TRUE(countdown);
    EXPECT_EQ(Narrow(countdown->GetDisplayString()), "Wait 3 days");

    for (int64_t tick = 200; tick < 1700; tick += 100)
    {
        AITIME().SetCount(tick);
        EXPECT_FALSE(countdown->IsFulfilled()) << tick;
    }
    // "0 days" at the first check, then one refresh per game day.
    EXPECT_EQ(questList.refreshes, 3);
    // The last tick of the loop is 1600, so 1400 ticks have passed, which is 2 whole days. GetText
    // shows the days passed, while the display string above shows the total.
    EXPECT_EQ(Narrow(countdown->GetText()), "2 days");

    AITIME().SetCount(1700);
    EXPECT_TRUE(countdown->IsFulfilled());
    EXPECT_EQ(Narrow(countdown->GetText()), "3 days");
    EXPECT_EQ(questList.refreshes, 4);
}

TEST_F(DateObjectivesTest, CountdownOfNothingIsDoneAtOnceAndNeedsItsValue)
{
    auto done = Load<Countdown>("<value.ll>0</value.ll>");
    ASSERT_TRUE(done);
    // Zero ticks are required, so the first check succeeds without time moving on.
    EXPECT_TRUE(done->IsFulfilled());

    EXPECT_FALSE(Load<Countdown>("<text.st>wait</text.st>"));
    EXPECT_TRUE(log.HasConsole("Could not load c_sValue parameter"));
}

TEST_F(DateObjectivesTest, DateReachedMatchesOnTheDayChangeOfItsDate)
{
    struct Case
    {
        const char* name;
        const char* body;
        int32_t year;
        bool dayChanged;
        bool fulfilled;
    };
    // A date without a year matches in any year. "loaded on the day" has the right date but no day
    // change and therefore stays open.
    const Case cases[] = {
        {"any year", "<day.s>15</day.s><month.s>3</month.s>", 2012, true, true},
        {"any later year", "<day.s>15</day.s><month.s>3</month.s>", 2014, true, true},
        {"loaded on the day", "<day.s>15</day.s><month.s>3</month.s>", 2012, false, false},
        {"other year", "<day.s>15</day.s><month.s>3</month.s><year.s>2013</year.s>", 2012, true,
         false},
        {"its year", "<day.s>15</day.s><month.s>3</month.s><year.s>2013</year.s>", 2013, true,
         true},
    };
    for (const Case& c : cases)
    {
        SetDate(c.year, 3, 15);
        auto date = Load<DateReached>(c.body);
        ASSERT_TRUE(date) << c.name;
        // Evaluate only notes the day change; the date itself is compared in IsFulfilled.
        date->Evaluate(DayChange(c.dayChanged));
        EXPECT_EQ(date->IsFulfilled(), c.fulfilled) << c.name;
    }
}

TEST_F(DateObjectivesTest, DateReachedStaysFulfilledAndWaitsForTheNextDayOtherwise)
{
    SetDate(2012, 3, 14);
    auto date = Load<DateReached>("<day.s>15</day.s><month.s>3</month.s>");
    ASSERT_TRUE(date);
    date->Evaluate(DayChange(true));
    EXPECT_FALSE(date->IsFulfilled());
    // The flag was cleared: the date alone does not fulfil it.
    SetDate(2012, 3, 15);
    EXPECT_FALSE(date->IsFulfilled());
    date->Evaluate(DayChange(true));
    EXPECT_TRUE(date->IsFulfilled());
    // The date no longer matches on the 16th, so the result must have been kept from the day
    // before.
    SetDate(2012, 3, 16);
    date->Evaluate(DayChange(true));
    EXPECT_TRUE(date->IsFulfilled());

    EXPECT_FALSE(Load<DateReached>("<day.s>15</day.s>"));
    EXPECT_TRUE(log.HasConsole("Could not load month parameter"));
}

TEST_F(DateObjectivesTest, DayAndMonthChangesNeverFulfilThemselves)
{
    // These two mainly serve as events for other objectives: they take over the change flag but
    // never report themselves fulfilled.
    DayChange day;
    day.Evaluate(DayChange(true));
    EXPECT_TRUE(day.IsDayChanged());
    EXPECT_FALSE(day.IsFulfilled());
    MonthChange month;
    month.Evaluate(MonthChange());
    EXPECT_TRUE(month.IsMonthChanged());
    EXPECT_FALSE(month.IsFulfilled());
}
} // namespace
