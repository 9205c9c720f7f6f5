#pragma once
// The columns of the statistics table for a window of month records: the
// finances per month, per calendar year or for the whole history, and the
// park's counts per month, with the window the table's buttons move. The
// last record is the running month; records come from saves, so months,
// years and amounts are taken as untrusted and never read past the end.

#include "core/Strings.h"
#include "park/economy/MonthData.h"

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

class StatisticTableColumns
{
public:
    enum class Period
    {
        Monthly,
        Annual,
        Complete
    };
    static constexpr size_t kCountKinds = 7;
    // The shown months of the monthly window and the shown years of the annual one.
    static constexpr uint32_t kWindow = 7;

    struct Finances
    {
        // Per account its net amount (income minus outgo) per column.
        std::map<String, std::vector<int64_t>> accounts;
        std::vector<int64_t> deposits;
        std::vector<int64_t> sums;
        std::vector<double> ratings;
        WStringList headings;
    };
    struct Counts
    {
        // Visitors, staffs, rides, entertainments, services, plants, decorations.
        std::array<std::vector<uint32_t>, kCountKinds> values;
        WStringList headings;
    };

    Finances Collect(std::span<const MonthData> records);
    Finances CollectMonthly(std::span<const MonthData> records) const;
    Finances CollectAnnual(std::span<const MonthData> records) const;
    Finances CollectComplete(std::span<const MonthData> records);
    // The counts from the first month to the running month.
    Counts CollectCounts(std::span<const MonthData> records) const;

    // The window's moves; the annual ones only with the annual period on the finances page.
    void OnStart(std::span<const MonthData> records, bool finances);
    void OnEnd(std::span<const MonthData> records, bool finances);
    void OnBack(std::span<const MonthData> records, bool finances);
    void OnNext(std::span<const MonthData> records, bool finances);
    void OnMonthly(std::span<const MonthData> records);
    void OnAnnual(std::span<const MonthData> records);
    void OnComplete();
    // The latest months: where the window stands whenever the page shows.
    void ShowLatest(std::span<const MonthData> records);

    // "<monthshort><month>/<two-digit year>" from the section "global".
    static WString MonthHeading(const MonthData& record);

    Period period = Period::Monthly;
    uint32_t firstMonth = 0;
    uint32_t firstYear = 0;

private:
    static void AddMonth(Finances& columns, size_t column, const MonthData& record);
    bool IsAnnual(bool finances) const { return finances && period == Period::Annual; }
};
