// The statistics page's work on ten years of records with twenty accounts:
// the table's columns for each period, the guest book's rows at 10, 100 and
// 1,000 entries, and the chart built, drawn and uploaded with twenty series.
#include "engine/renderer/FakeDX9Renderer.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "panels/statistics/GuestBookRow.h"
#include "panels/statistics/StatisticChart.h"
#include "panels/statistics/StatisticTableColumns.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// At i / 12 and i % 12 in BenchMonths these records run from January 2010 to December 2019 without
// a gap.
constexpr size_t kMonths = 120;
constexpr int kAccounts = 20;

// Builds the months oldest first, and gives each one the same twenty account names. Index 13
// becomes February 2011, where account3 has an income of 313 and an outgo of 150.
std::vector<MonthData> BenchMonths()
{
    std::vector<MonthData> records(kMonths);
    for (size_t i = 0; i < kMonths; ++i)
    {
        MonthData& record = records[i];
        record.year = static_cast<uint16_t>(2010 + i / 12);
        record.month = static_cast<uint16_t>(1 + i % 12);
        for (int account = 0; account < kAccounts; ++account)
        {
            const String name = String("account") + std::to_string(account).c_str();
            // The month index is added to the income alone, so an account's income differs from
            // month to month while its outgo stays the same.
            record.incomeByAccount[name] = static_cast<int32_t>(100 * account + i);
            record.outgoByAccount[name] = static_cast<int32_t>(50 * account);
        }
    }
    return records;
}

// The argument picks the period once, before the timer runs: 0 is monthly, 1 is annual, and 2
// falls to the default branch, the complete period. Only Collect is timed, on records that do not
// change.
void TableColumns(benchmark::State& state)
{
    const std::vector<MonthData> records = BenchMonths();
    StatisticTableColumns table;
    switch (state.range(0))
    {
    case 0:
        table.OnMonthly(records);
        break;
    case 1:
        table.OnAnnual(records);
        break;
    default:
        table.OnComplete();
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(table.Collect(records));
    }
}
BENCHMARK(TableColumns)->ArgName("period")->Arg(0)->Arg(1)->Arg(2);

// Times Read on a book object whose four lists have the same length as the blogsize it states. A
// new list added here has to keep to that length.
void GuestBookRows(benchmark::State& state)
{
    const auto count = static_cast<size_t>(state.range(0));
    GameObjectPtr book(new GameObject(u"guestbook", u"special"));
    book->AddVariable<uint32_t>("blogsize", static_cast<uint32_t>(count));
    book->AddVariable<STDvector<String>>("blogtextlabellist", STDvector<String>(count, "good"));
    book->AddVariable<STDvector<WString>>("blogauthorlist", STDvector<WString>(count, u"Ann"));
    book->AddVariable<STDvector<float>>("blogsatisfactionlist", STDvector<float>(count, 0.5f));
    book->AddVariable<STDvector<uint32_t>>("bloglevellist", STDvector<uint32_t>(count, 3));
    // Declared outside the loop, so only the first pass is handed a vector that was never filled.
    std::vector<GuestBookRow> rows;
    for (auto _ : state)
    {
        GuestBookRow::Read(*book, rows);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(GuestBookRows)->Arg(10)->Arg(100)->Arg(1000);

// A chart on the fake renderer for the time of one benchmark; series of seven
// values each, one per account.
struct BenchChart
{
    // The renderer is the first member and so exists before the chart is constructed.
    BenchChart() : renderer(new FakeDX9Renderer), series(kAccounts)
    {
        for (size_t s = 0; s < series.size(); ++s)
        {
            for (size_t i = 0; i < 7; ++i)
            {
                // The remainder keeps values from -50 to 49, so the chart has to cope with both
                // signs. Series 3, value 2 gives 133 % 100 - 50 = -17.
                series[s].values.push_back(double((s * 37 + i * 11) % 100) - 50.0);
            }
        }
    }
    // The canvas is released by hand because the chart member is destroyed only after this body,
    // when the renderer reference is already gone.
    ~BenchChart()
    {
        chart.GetCanvas().Release();
        renderer = nullptr;
        NiRenderer::ResetCurrentRenderer();
    }

    NiRefPtr<FakeDX9Renderer> renderer;
    StatisticChart chart;
    std::vector<StatisticChart::Series> series;
};

// The chart image made anew: its canvas and texture.
void ChartBuilt(benchmark::State& state)
{
    BenchChart bench;
    for (auto _ : state)
    {
        if (!bench.chart.Create())
        {
            state.SkipWithError("no canvas");
            return;
        }
        // Released inside the timed loop so that the next Create starts without a canvas; the
        // result therefore covers making and freeing together.
        bench.chart.GetCanvas().Release();
    }
}
BENCHMARK(ChartBuilt);

// Cleared, drawn and uploaded.
void ChartDrawn(benchmark::State& state)
{
    BenchChart bench;
    if (!bench.chart.Create())
    {
        state.SkipWithError("no canvas");
        return;
    }
    for (auto _ : state)
    {
        bench.chart.Draw(bench.series, 6);
    }
}
BENCHMARK(ChartDrawn);

// The upload alone, of a drawn chart.
void ChartUploaded(benchmark::State& state)
{
    BenchChart bench;
    if (!bench.chart.Create())
    {
        state.SkipWithError("no canvas");
        return;
    }
    // Drawn once before timing, so the loop uploads the same finished picture again and again.
    bench.chart.Draw(bench.series, 6);
    for (auto _ : state)
    {
        bench.chart.GetCanvas().Upload();
    }
}
BENCHMARK(ChartUploaded);

} // namespace
