/*
 * Checks which month records become columns of the statistics table, and how the visible window
 * moves over them. The last record is the running month, which the monthly and complete finances
 * leave out but the counts include. The On... methods set the period and the first month or year,
 * and Collect gathers the columns for that choice. Since these fields can also come from a save,
 * several tests set them directly to values outside the records.
 */
#include "panels/statistics/StatisticTableColumns.h"
#include "core/SaturatingCast.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Consecutive months from (year, month) on, each booking the given income on "tickets".
std::vector<MonthData> MonthsFrom(uint16_t year, uint16_t month, size_t count, int64_t income = 1)
{
    std::vector<MonthData> records(count);
    for (MonthData& record : records)
    {
        record.year = year;
        record.month = month;
        record.income = income;
        record.incomeByAccount["tickets"] = static_cast<int32_t>(income);
        // Year and month are packed into the deposit, so that a test can tell which record a
        // column came from: June 2012 gives 201206.
        record.moneyAccount = year * 100 + month;
        if (++month > 12)
        {
            month = 1;
            ++year;
        }
    }
    return records;
}

TEST(StatisticTableColumnsTest, MonthlyFinancesLeaveOutTheRunningMonthWhichTheCountsShow)
{
    const std::vector<MonthData> records = MonthsFrom(2012, 3, 5);
    StatisticTableColumns table;
    table.ShowLatest(records);
    const auto finances = table.CollectMonthly(records);
    EXPECT_EQ(finances.headings.size(), 4u);
    // March to July are five records. July is running, so four columns remain, each with an income
    // of 1.
    EXPECT_EQ(finances.sums, (std::vector<int64_t>{1, 1, 1, 1}));
    EXPECT_EQ(finances.deposits.back(), 201206) << "the last closed month, June";
    EXPECT_EQ(table.CollectCounts(records).headings.size(), 5u);
    EXPECT_TRUE(StatisticTableColumns::MonthHeading(records[0]).ends_with(u"3/12"));

    // Without records, or with the running month only, there are no columns at all.
    for (size_t count : {0u, 1u})
    {
        // A single record is the running month itself, so it leaves as few finance columns as no
        // record at all.
        const std::vector<MonthData> few = MonthsFrom(2012, 3, count);
        StatisticTableColumns empty;
        empty.ShowLatest(few);
        EXPECT_TRUE(empty.CollectMonthly(few).headings.empty()) << count;
        EXPECT_TRUE(empty.CollectAnnual(few).sums.empty()) << count;
    }
}

TEST(StatisticTableColumnsTest, AnAccountBookedLaterHasZerosBeforeItAndNetAmounts)
{
    std::vector<MonthData> records = MonthsFrom(2012, 1, 4, 0);
    // Only the third month books on this account: 500 - 2000 gives -1500. The account still gets a
    // value for each of the three closed months, so its row stays aligned with the headings.
    records[2].incomeByAccount["shop"] = 500;
    records[2].outgoByAccount["shop"] = 2000;
    const auto finances = StatisticTableColumns().CollectMonthly(records);
    EXPECT_EQ(finances.accounts.at("shop"), (std::vector<int64_t>{0, 0, -1500}));
    EXPECT_EQ(finances.accounts.at("tickets"), (std::vector<int64_t>{0, 0, 0}));
}

TEST(StatisticTableColumnsTest, AnnualColumnsFollowTheCalendarYears)
{
    const struct
    {
        const char* name;
        std::vector<MonthData> records;
        std::vector<int64_t> sums;
        size_t headings;
    } cases[] = {
        {"March 2012 to May 2014", MonthsFrom(2012, 3, 27), {10, 12, 5}, 3},
        {"March to June 2012", MonthsFrom(2012, 3, 4), {3}, 1},
        {"one record", MonthsFrom(2012, 3, 1), {}, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        StatisticTableColumns table;
        table.OnAnnual(c.records);
        const auto finances = table.CollectAnnual(c.records);
        EXPECT_EQ(finances.sums, c.sums);
        EXPECT_EQ(finances.headings.size(), c.headings);
        EXPECT_EQ(finances.deposits.size(), c.sums.size());
    }
    StatisticTableColumns table;
    const std::vector<MonthData> records = MonthsFrom(2012, 3, 27);
    table.OnAnnual(records);
    EXPECT_TRUE(table.CollectAnnual(records).headings.front().ends_with(u" 2012"));
}

TEST(StatisticTableColumnsTest, YearsAndMonthsFromASaveNeverLeadPastTheRecords)
{
    std::vector<MonthData> records = MonthsFrom(2012, 3, 6);
    // Month 0, month 200 and a last year before the first one break the order that year arithmetic
    // would rely on.
    records.front().month = 0;
    records.back().month = 200;
    records.back().year = 1990;
    for (uint32_t firstYear : {0u, 1990u, 2013u, 65535u, 4000000000u})
    {
        StatisticTableColumns table;
        table.period = StatisticTableColumns::Period::Annual;
        // The field is written directly, as OnAnnual would take the year from the records. The
        // largest value does not even fit the 16-bit year of a record.
        table.firstYear = firstYear;
        const auto finances = table.Collect(records);
        ASSERT_EQ(finances.headings.size(), 1u) << firstYear;
        EXPECT_LE(finances.sums.front(), 6) << firstYear;
    }
    StatisticTableColumns table;
    // Month 40 lies beyond the six records, so the result must be empty rather than read past the
    // end.
    table.firstMonth = 40;
    EXPECT_TRUE(table.CollectMonthly(records).sums.empty());
    EXPECT_TRUE(table.CollectCounts(records).headings.empty());
}

// Years at the limits of the type: the annual table still shows at most seven columns and
// the window moves end.
TEST(StatisticTableColumnsTest, ExtremeYearsFromASaveGiveAtMostSevenColumns)
{
    for (const uint16_t lastYear : {std::numeric_limits<uint16_t>::max(), uint16_t{33920}})
    {
        std::vector<MonthData> records = MonthsFrom(2012, 3, 6);
        // The years now span 0 to 65535. A 16-bit year counter would wrap from 65535 back to 0, so
        // a loop up to the last year must not depend on passing it.
        records.front().year = std::numeric_limits<uint16_t>::lowest();
        records.back().year = lastYear;
        StatisticTableColumns table;
        table.OnAnnual(records);
        table.OnEnd(records, true);
        table.period = StatisticTableColumns::Period::Annual;
        EXPECT_LE(table.Collect(records).headings.size(), 7u) << lastYear;
        table.OnStart(records, true);
        EXPECT_LE(table.Collect(records).headings.size(), 7u) << lastYear;
    }
}

TEST(StatisticTableColumnsTest, CompleteTotalsTheClosedMonthsPerAccountOfTheOldestRecord)
{
    std::vector<MonthData> records = MonthsFrom(2012, 1, 4, 10);
    // The staff account is not among the income accounts of the oldest record, so this amount gets
    // no row.
    records[1].outgoByAccount["staff"] = 7;
    // This falls into the running month. The total therefore stays at 3 * 10 = 30, and the deposit
    // is that of March, the last closed month.
    records[3].incomeByAccount["tickets"] = 1000;
    StatisticTableColumns table;
    table.firstMonth = 2;
    table.OnComplete();
    const auto finances = table.Collect(records);
    EXPECT_EQ(table.firstMonth, 0u);
    EXPECT_EQ(finances.accounts.size(), 1u) << "only the oldest record's income accounts";
    EXPECT_EQ(finances.accounts.at("tickets"), std::vector<int64_t>{30})
        << "running month left out";
    EXPECT_EQ(finances.sums, std::vector<int64_t>{30});
    EXPECT_EQ(finances.deposits, std::vector<int64_t>{201203});

    // With the running month alone the account row exists but totals 0.
    const auto single = StatisticTableColumns().CollectComplete(MonthsFrom(2012, 1, 1, 10));
    EXPECT_EQ(single.accounts.at("tickets"), std::vector<int64_t>{0});
    EXPECT_EQ(single.sums, std::vector<int64_t>{0});
    EXPECT_TRUE(StatisticTableColumns().CollectComplete({}).headings.empty());
}

TEST(StatisticTableColumnsTest, TheWindowMovesWithinTheRecords)
{
    const std::vector<MonthData> records = MonthsFrom(2010, 1, 20);
    StatisticTableColumns table;
    table.OnEnd(records, true);
    // Seven columns are visible, so the last window over 20 records starts at 20 - 7 = 13.
    EXPECT_EQ(table.firstMonth, 13u);
    table.OnNext(records, true);
    EXPECT_EQ(table.firstMonth, 13u) << "stops at n - 7";
    table.OnStart(records, true);
    // Going back from 0 must stay at 0; the unsigned index would otherwise wrap to a huge value.
    table.OnBack(records, true);
    EXPECT_EQ(table.firstMonth, 0u);

    table.OnAnnual(records);
    EXPECT_EQ(table.firstYear, 2010u);
    table.OnNext(records, true);
    EXPECT_EQ(table.firstYear, 2010u) << "2010 + 5 is not before 2011";
    // With false the month index moves although the table is in its annual period, and the first
    // year is left alone.
    table.OnNext(records, false);
    EXPECT_EQ(table.firstMonth, 1u) << "the statistics page moves months";

    StatisticTableColumns none;
    // On an empty list n - 7 would wrap around in unsigned arithmetic, so each move has to leave
    // the first month at 0.
    for (auto move : {&StatisticTableColumns::OnEnd, &StatisticTableColumns::OnNext,
                      &StatisticTableColumns::OnBack})
    {
        (none.*move)({}, false);
        EXPECT_EQ(none.firstMonth, 0u);
    }
    none.OnAnnual({});
    EXPECT_EQ(none.firstYear, 0u);
}

TEST(StatisticTableColumnsTest, RatingsTruncateWithinTheIntegerRange)
{
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::lowest();
    const struct
    {
        double value;
        int64_t expected;
    } cases[] = {{12345.9, 12345},
                 {-1500.7, -1500},
                 {std::nan(""), 0},
                 {1e300, kMax},
                 {-std::numeric_limits<double>::infinity(), kMin},
                 {9.3e18, kMax}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(SaturatingTruncate<int64_t>(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(SaturatingAdd(kMax, 1), kMax);
    EXPECT_EQ(SaturatingAdd(kMin, -1), kMin);
}

} // namespace
