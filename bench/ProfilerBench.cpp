// The per-frame cost of the profiler: one FrameTick, and one timed section
// through ProfileScope, in nanoseconds, with the heap allocations they make
// per call counted (both should make none).
#include "core/profile/ProfileScope.h"
#include "core/profile/Profiler.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> g_profilerBenchAllocations{0};

void ReportAllocations(benchmark::State& state, uint64_t before)
{
    state.counters["allocations/call"] =
        benchmark::Counter(static_cast<double>(g_profilerBenchAllocations.load() - before) /
                           static_cast<double>(state.iterations()));
}

void BM_FrameTick(benchmark::State& state)
{
    Profiler::FrameTick();
    const uint64_t before = g_profilerBenchAllocations.load();
    for (auto _ : state)
    {
        Profiler::FrameTick();
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_FrameTick)->Unit(benchmark::kNanosecond);

void BM_ProfileScope(benchmark::State& state)
{
    const uint64_t before = g_profilerBenchAllocations.load();
    for (auto _ : state)
    {
        const ProfileScope scope(Profiler::kAppDraw);
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_ProfileScope)->Unit(benchmark::kNanosecond);
} // namespace

void* operator new(std::size_t size)
{
    ++g_profilerBenchAllocations;
    if (void* block = std::malloc(size ? size : 1))
    {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
