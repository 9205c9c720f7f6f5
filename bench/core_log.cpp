// Log entries per second (each entry opens, appends to and closes its file)
// and rows of separated table text parsed per second.
#include "core/ErrorImpl.h"
#include "core/files/DatabaseFile.h"
#include "platform/win32/FileSystem.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
// A scratch logging folder for the run, removed afterwards.
class ScratchLogFolder
{
public:
    // The process id in the name keeps the folders of two runs going on at once apart.
    ScratchLogFolder()
        : m_path(std::filesystem::temp_directory_path() /
                 ("tolvenar_bench_" + std::to_string(::getpid())))
    {
        // A folder that already exists is no error here, so several benchmarks in one process can
        // build the same path in turn.
        std::filesystem::create_directories(m_path);
        ErrorImpl::SetLogFolder(WString(platform::FromHostPath(m_path.string())) + u"\\");
    }
    ~ScratchLogFolder()
    {
        // Destroyed before its folder is removed. A reference taken from ERRORLOG() before this
        // point must not be used afterwards, so each benchmark fetches its own.
        Singleton<ErrorImpl>::Destroy();
        std::error_code ignored;
        // The error_code overload reports failure without throwing, which matters in a destructor;
        // a folder that can't be removed is left behind.
        std::filesystem::remove_all(m_path, ignored);
    }

private:
    std::filesystem::path m_path;
};

void BM_ErrorEntry(benchmark::State& state)
{
    ErrorImpl& log = ERRORLOG();
    ScratchLogFolder folder;
    uint32_t n = 0;
    for (auto _ : state)
    {
        // The number rises before use, so the entries read 1, 2, 3 and no two have the same text.
        log.At(u"Source\\Bench.cpp", __LINE__)
            .Error(u"Record # of folder # could not be read", ++n, u"objects\\plants");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ErrorEntry);

void BM_ConsoleEntry(benchmark::State& state)
{
    ErrorImpl& log = ERRORLOG();
    ScratchLogFolder folder;
    log.SetConsoleFlag(true);
    for (auto _ : state)
    {
        log.At(u"Source\\Bench.cpp", __LINE__).Console(u"Loading #", u"gui\\mainmenu.txt");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConsoleEntry);

void BM_ConsoleEntryFlagClear(benchmark::State& state)
{
    ErrorImpl& log = ERRORLOG();
    // Cleared for the loop only and set again after it, so that benchmarks run later don't inherit
    // the clear flag.
    log.SetConsoleFlag(false);
    for (auto _ : state)
    {
        log.Console(u"Loading # at #", u"gui\\mainmenu.txt", 1.5f);
    }
    log.SetConsoleFlag(true);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConsoleEntryFlagClear);

void BM_TableRows(benchmark::State& state)
{
    const int64_t rows = state.range(0);
    WString text = u"type|Parent|name|x|y|width|height|texture|\"caption\"\r\n";
    for (int64_t row = 0; row < rows; ++row)
    {
        text += u"button|mainpanel|\"ok_button\"|120|340|64|32|gui\\buttons.dds|Confirm\r\n";
    }
    for (auto _ : state)
    {
        // A new table for each pass makes every parse start empty; building and destroying it is
        // part of the measured time.
        DatabaseFile table(u"|");
        table.LoadText(text);
        benchmark::DoNotOptimize(table.GetRowCount());
    }
    // The heading line isn't counted: Arg(100) parses 101 lines and reports 100 rows per pass.
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_TableRows)->Arg(100)->Arg(10000);
} // namespace
