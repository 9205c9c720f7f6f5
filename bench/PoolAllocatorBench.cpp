// Allocate/free pairs per second from the string pool beside plain new/delete,
// with one thread and with eight.
#include "core/memory/PoolAllocator.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {
// Both benchmarks fill 64 slots with blocks of one size, then free them in the order they were
// allocated, so up to 64 blocks per thread are live at once. Each pass moves to the next size in
// the table.
constexpr size_t kSizes[] = {8, 16, 24, 40, 64, 12, 32, 48};

void PoolAllocateFree(benchmark::State& state)
{
    PoolAllocator& pool = PoolAllocator::Instance();
    std::array<void*, 64> blocks{};
    size_t round = 0;
    for (auto _ : state)
    {
        // The 8 must match the length of kSizes: round 5 takes 12 bytes, round 8 starts over at 8.
        const size_t size = kSizes[round++ % 8];
        for (auto& block : blocks)
        {
            block = pool.Allocate(size);
        }
        benchmark::DoNotOptimize(blocks.data());
        for (auto* block : blocks)
        {
            pool.Deallocate(size, block);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(blocks.size()));
}

void NewDelete(benchmark::State& state)
{
    std::array<char*, 64> blocks{};
    size_t round = 0;
    for (auto _ : state)
    {
        const size_t size = kSizes[round++ % 8];
        for (auto& block : blocks)
        {
            block = new char[size];
        }
        // Makes the pointers observable, since a compiler may otherwise drop paired new and
        // delete.
        benchmark::DoNotOptimize(blocks.data());
        for (auto* block : blocks)
        {
            delete[] block;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(blocks.size()));
}
} // namespace

BENCHMARK(PoolAllocateFree)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(NewDelete)->Threads(1)->Threads(8)->UseRealTime();
