#pragma once
// Measures the program's code against a reference library doing the same work
// in the same run: each benchmark iteration times one pass of each, in turn,
// and the benchmark reports both medians and
//
//   ratio = our speed / the reference's speed = reference time / our time
//
// so 1.0 is par, 0.5 is half the reference's speed. A pass returns false when
// its work failed, which ends the benchmark with an error.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench_reference {
template <typename Pass> double SecondsOf(Pass& pass, bool& ok)
{
    const auto start = std::chrono::steady_clock::now();
    ok = pass() && ok;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace bench_reference

template <typename Ours, typename Reference>
void MeasureAgainstReference(benchmark::State& state, Ours ours, Reference reference)
{
    std::vector<double> ourSeconds;
    std::vector<double> referenceSeconds;
    bool ok = true;
    for (auto _ : state)
    {
        ourSeconds.push_back(bench_reference::SecondsOf(ours, ok));
        referenceSeconds.push_back(bench_reference::SecondsOf(reference, ok));
    }
    if (!ok)
    {
        state.SkipWithError("a pass failed");
        return;
    }
    const double our = bench_reference::Median(ourSeconds);
    const double ref = bench_reference::Median(referenceSeconds);
    state.counters["ours_ms"] = our * 1e3;
    state.counters["reference_ms"] = ref * 1e3;
    state.counters["ratio"] = ref / our;
}
