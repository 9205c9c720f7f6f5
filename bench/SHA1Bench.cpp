// SHA-1 throughput in bytes per second over a 1 MB message.
#include "core/SHA1Hasher.h"

#include <benchmark/benchmark.h>

#include <vector>

static void Sha1Throughput(benchmark::State& state)
{
    std::vector<uint8_t> message(1 << 20);
    for (size_t i = 0; i < message.size(); ++i)
    {
        message[i] = static_cast<uint8_t>(i * 131);
    }
    for (auto _ : state)
    {
        SHA1Hasher hasher;
        hasher.Update(message.data(), message.size());
        hasher.Final();
        benchmark::DoNotOptimize(hasher.Digest());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(message.size()));
}
BENCHMARK(Sha1Throughput);
