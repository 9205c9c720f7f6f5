/*
 * Turns the month records into table columns and moves the window that decides where those columns
 * begin. Collect picks a way of summing by period, and CollectCounts lists the park's counts month
 * by month. The On... methods change only period, firstMonth and firstYear, so the columns have to
 * be collected again after a move. The records are passed in on each call and must be in time
 * order, the oldest first, because positions and years are computed from the first and last
 * record.
 */
#include "panels/statistics/StatisticTableColumns.h"

#include "core/LanguageImpl.h"
#include "core/SaturatingCast.h"
#include "core/StringConvert.h"

#include <algorithm>

namespace {

// A record's month within 1 … 12: a save may hold anything.
int32_t CalendarMonth(const MonthData& record)
{
    return std::clamp<int32_t>(record.month, 1, 12);
}

// A record's year within 0 … 1,000,000: a save may hold anything, and year sums and loops
// over years must stay far from the limits of the type.
int32_t CalendarYear(const MonthData& record)
{
    return std::clamp<int32_t>(record.year, 0, 1000000);
}

// An index past the end reads the last record, and an empty history counts as year 0, so the
// callers need no check of their own.
int32_t YearOf(std::span<const MonthData> records, size_t index)
{
    return records.empty() ? 0 : CalendarYear(records[std::min(index, records.size() - 1)]);
}

// The text of the key in the section "global", the current section kept.
WString GlobalText(const char16_t* key)
{
    LanguageImpl& language = LANGUAGE();
    const WString previous = language.GetCurrentFolderName();
    language.SelectFolder(u"global");
    WString text = language.GetText(key);
    if (!previous.empty())
    {
        language.SelectFolder(previous);
    }
    return text;
}

// Columns skipped by an account are filled with 0: a first amount in column 3 gives 0, 0, 0,
// amount. Nothing is added after an account's last amount, so its vector can be shorter than the
// number of headings.
void AddAmount(std::vector<int64_t>& amounts, size_t column, int64_t amount)
{
    if (amounts.size() <= column)
    {
        amounts.resize(column + 1, 0);
    }
    amounts[column] = SaturatingAdd(amounts[column], amount);
}

// Income minus outgo, held at the limits of the type. The lowest int64_t has no positive
// counterpart, so its negation is replaced by the highest value.
int64_t NetOf(const MonthData& record)
{
    return SaturatingAdd(record.income, record.outgo == std::numeric_limits<int64_t>::lowest()
                                            ? std::numeric_limits<int64_t>::max()
                                            : -record.outgo);
}

} // namespace

WString StatisticTableColumns::MonthHeading(const MonthData& record)
{
    // The year is cut or padded to two digits: 2024 becomes "24" and 5 becomes "05", so March 2024
    // ends in "3/24".
    WString year = ToWString(record.year);
    if (year.size() > 2)
    {
        year.erase(0, 2);
    }
    else if (year.size() < 2)
    {
        year.insert(0, u"0");
    }
    return GlobalText(u"monthshort") + ToWString(record.month) + u"/" + year;
}

void StatisticTableColumns::AddMonth(Finances& columns, size_t column, const MonthData& record)
{
    for (const auto& [account, amount] : record.incomeByAccount)
    {
        AddAmount(columns.accounts[account], column, amount);
    }
    for (const auto& [account, amount] : record.outgoByAccount)
    {
        // Outgo goes into the same cell as income, so an account with both shows its net amount.
        // The amount is widened before the sign changes, so the lowest value of a smaller type can
        // be negated too.
        AddAmount(columns.accounts[account], column, -int64_t{amount});
    }
}

StatisticTableColumns::Finances StatisticTableColumns::Collect(std::span<const MonthData> records)
{
    switch (period)
    {
    case Period::Monthly:
        return CollectMonthly(records);
    case Period::Annual:
        return CollectAnnual(records);
    case Period::Complete:
        break;
    }
    return CollectComplete(records);
}

StatisticTableColumns::Finances
StatisticTableColumns::CollectMonthly(std::span<const MonthData> records) const
{
    Finances columns;
    // The running month, the last record, is never shown.
    const size_t closed = records.empty() ? 0 : records.size() - 1;
    // Column 0 is the month at firstMonth, and the columns run on to the last closed month without
    // a limit at kWindow. With firstMonth at or past closed the result is empty.
    for (size_t i = firstMonth; i < closed; ++i)
    {
        const MonthData& record = records[i];
        AddMonth(columns, i - firstMonth, record);
        columns.deposits.push_back(record.moneyAccount);
        columns.ratings.push_back(record.parkSellValue);
        columns.sums.push_back(NetOf(record));
        columns.headings.push_back(MonthHeading(record));
    }
    return columns;
}

StatisticTableColumns::Finances
StatisticTableColumns::CollectAnnual(std::span<const MonthData> records) const
{
    Finances columns;
    if (records.empty())
    {
        return columns;
    }
    const int32_t firstRecordYear = CalendarYear(records.front());
    const int32_t firstRecordMonth = CalendarMonth(records.front());
    // Not below the first year, because std::clamp needs its lower bound to be no greater than its
    // upper one.
    const int32_t lastRecordYear = std::max<int32_t>(CalendarYear(records.back()), firstRecordYear);
    const int32_t lastRecordMonth = CalendarMonth(records.back());
    // The first year comes from an earlier window: held within the records' years.
    const int32_t shownFirst =
        std::clamp<int32_t>(static_cast<int32_t>(firstYear), firstRecordYear, lastRecordYear);
    const int32_t shownLast = std::min<int32_t>(shownFirst + 6, lastRecordYear);
    // The position of January of the first shown year, counted as if no month were missing. With
    // records from October 2020 and 2022 as the first shown year it is (13 - 10) + 12 * 1 = 15:
    // three months of 2020 and twelve of 2021.
    size_t index = shownFirst == firstRecordYear
                       ? 0
                       : static_cast<size_t>((13 - firstRecordMonth) +
                                             12 * (shownFirst - firstRecordYear - 1));
    for (int32_t year = shownFirst; year <= shownLast; ++year)
    {
        const size_t column = static_cast<size_t>(year - shownFirst);
        int32_t months = 12;
        // The first year may begin late: from October it has 13 - 10 = 3 months. If all records
        // lie in one year the running month is left out, so March to August gives 8 - 3 = 5
        // months.
        if (year == firstRecordYear)
        {
            months = firstRecordYear == lastRecordYear ? lastRecordMonth - firstRecordMonth
                                                       : 13 - firstRecordMonth;
        }
        else if (year == lastRecordYear)
        {
            months = lastRecordMonth;
        }
        int64_t sum = 0;
        const MonthData* last = nullptr;
        // The index runs on from year to year, and its check against the size ends the reading
        // when there are fewer records than the calendar suggests.
        for (int32_t m = 0; m < months && index < records.size(); ++m, ++index)
        {
            last = &records[index];
            AddMonth(columns, column, *last);
            sum = SaturatingAdd(sum, NetOf(*last));
        }
        // Deposit and rating are states, taken from the last month read, while the sum is added up
        // over the months. With a single record no month is read, and the year gets a heading but
        // no values.
        if (last)
        {
            columns.deposits.push_back(last->moneyAccount);
            columns.ratings.push_back(last->parkSellValue);
            columns.sums.push_back(sum);
        }
        columns.headings.push_back(GlobalText(u"year") + u" " + ToWString(year));
    }
    return columns;
}

StatisticTableColumns::Finances
StatisticTableColumns::CollectComplete(std::span<const MonthData> records)
{
    // The whole history has no window, so the month position is reset even when there are no
    // records.
    firstMonth = 0;
    Finances columns;
    if (records.empty())
    {
        return columns;
    }
    Finances totals;
    int64_t deposit = 0;
    double rating = 0.0;
    int64_t sum = 0;
    // Leaves out the last record, the running month. Deposit and rating end up as those of the
    // last closed month and stay 0 when there is only one record.
    for (size_t i = 0; i + 1 < records.size(); ++i)
    {
        AddMonth(totals, 0, records[i]);
        deposit = records[i].moneyAccount;
        rating = records[i].parkSellValue;
        sum = SaturatingAdd(sum, NetOf(records[i]));
    }
    // The rows come from the income accounts of the first record; one without a total shows 0.
    for (const auto& income : records.front().incomeByAccount)
    {
        const auto total = totals.accounts.find(income.first);
        columns.accounts[income.first] = {
            total == totals.accounts.end() || total->second.empty() ? 0 : total->second.front()};
    }
    columns.deposits = {deposit};
    columns.ratings = {rating};
    columns.sums = {sum};
    columns.headings = {GlobalText(u"total")};
    return columns;
}

StatisticTableColumns::Counts
StatisticTableColumns::CollectCounts(std::span<const MonthData> records) const
{
    Counts counts;
    for (size_t i = firstMonth; i < records.size(); ++i)
    {
        const MonthData& record = records[i];
        // The order here fixes which index of counts.values holds which count. Unlike the monthly
        // finances, the loop includes the last record.
        const uint32_t values[kCountKinds] = {record.visitors,       record.staffs,   record.rides,
                                              record.entertainments, record.services, record.plants,
                                              record.decorations};
        for (size_t kind = 0; kind < kCountKinds; ++kind)
        {
            counts.values[kind].push_back(values[kind]);
        }
        counts.headings.push_back(MonthHeading(record));
    }
    return counts;
}

void StatisticTableColumns::ShowLatest(std::span<const MonthData> records)
{
    const size_t n = records.size();
    // The test keeps the unsigned subtraction from wrapping. With kWindow + 3 records the first
    // month is 3, so the window ends on the last record.
    firstMonth = n < kWindow ? 0 : static_cast<uint32_t>(n - kWindow);
}

void StatisticTableColumns::OnStart(std::span<const MonthData> records, bool finances)
{
    if (IsAnnual(finances))
    {
        firstYear = static_cast<uint32_t>(YearOf(records, 0));
    }
    else
    {
        firstMonth = 0;
    }
}

void StatisticTableColumns::OnEnd(std::span<const MonthData> records, bool finances)
{
    const size_t last = records.empty() ? 0 : records.size() - 1;
    if (IsAnnual(finances))
    {
        // For records from 2020 to 2030 this gives 2025. The lower bound is applied before the
        // cast, so a short history starts at its first year and not at a wrapped number.
        firstYear = static_cast<uint32_t>(std::max(YearOf(records, last) - 5, YearOf(records, 0)));
    }
    else
    {
        // The same position as in ShowLatest, since last is one less than the number of records.
        firstMonth = last > kWindow - 1 ? static_cast<uint32_t>(last - (kWindow - 1)) : 0;
    }
}

void StatisticTableColumns::OnBack(std::span<const MonthData> records, bool finances)
{
    if (IsAnnual(finances))
    {
        if (static_cast<int32_t>(firstYear) > YearOf(records, 0))
        {
            --firstYear;
        }
    }
    else if (firstMonth > 0)
    {
        --firstMonth;
    }
}

void StatisticTableColumns::OnNext(std::span<const MonthData> records, bool finances)
{
    const size_t last = records.empty() ? 0 : records.size() - 1;
    if (IsAnnual(finances))
    {
        // Stops at the year OnEnd jumps to: with a last year of 2030, 2024 + 5 is still below it
        // and 2025 + 5 is not.
        if (!records.empty() && static_cast<int64_t>(firstYear) + 5 < YearOf(records, last))
        {
            ++firstYear;
        }
    }
    else if (size_t{firstMonth} + (kWindow - 1) < last)
    {
        ++firstMonth;
    }
}

void StatisticTableColumns::OnMonthly(std::span<const MonthData> records)
{
    period = Period::Monthly;
    ShowLatest(records);
}

void StatisticTableColumns::OnAnnual(std::span<const MonthData> records)
{
    period = Period::Annual;
    firstMonth = 0;
    const size_t last = records.empty() ? 0 : records.size() - 1;
    // Six years back makes the last year the seventh and final column of CollectAnnual: 2030 gives
    // 2024. A history beginning in 2028 starts there instead.
    firstYear = static_cast<uint32_t>(std::max(YearOf(records, last) - 6, YearOf(records, 0)));
}

void StatisticTableColumns::OnComplete()
{
    period = Period::Complete;
    firstMonth = 0;
}
