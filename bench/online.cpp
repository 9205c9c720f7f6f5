// Bit stream throughput: 32-bit values written and read back in the plain form and the packed
// form, at a byte boundary and one bit off it. Bytes processed count the values' own bytes.
#include "online/transport/NetStream.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr size_t kValueCount = 16384;

// Mostly small values, as ids, counts and flags are.
std::vector<uint32_t> Values()
{
    std::mt19937 random(5);
    std::vector<uint32_t> values(kValueCount);
    for (uint32_t& v : values)
    {
        v = random() >> (random() % 32);
    }
    return values;
}

void RoundTrip(benchmark::State& state, bool packed, bool offset)
{
    const std::vector<uint32_t> values = Values();
    for (auto _ : state)
    {
        NetStream stream(std::make_unique<BitStream>(), packed);
        if (offset)
        {
            stream.WriteBool(true);
        }
        for (const uint32_t v : values)
        {
            stream.Write(v);
        }
        bool flag = false;
        if (offset && !stream.ReadBool(flag))
        {
            state.SkipWithError("read failed");
        }
        uint32_t sum = 0;
        for (size_t i = 0; i < values.size(); ++i)
        {
            uint32_t v = 0;
            if (!stream.Read(v))
            {
                state.SkipWithError("read failed");
                break;
            }
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kValueCount * sizeof(uint32_t)));
}

void BM_BitStreamPlainAligned(benchmark::State& state)
{
    RoundTrip(state, false, false);
}
void BM_BitStreamPlainOffset(benchmark::State& state)
{
    RoundTrip(state, false, true);
}
void BM_BitStreamPackedAligned(benchmark::State& state)
{
    RoundTrip(state, true, false);
}
void BM_BitStreamPackedOffset(benchmark::State& state)
{
    RoundTrip(state, true, true);
}

} // namespace

BENCHMARK(BM_BitStreamPlainAligned);
BENCHMARK(BM_BitStreamPlainOffset);
BENCHMARK(BM_BitStreamPackedAligned);
BENCHMARK(BM_BitStreamPackedOffset);
