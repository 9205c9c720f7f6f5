#pragma once
// Times one call of round per benchmark iteration and reports the median and
// the 99th percentile of its milliseconds, divided by divisor (the AI steps a
// round runs, for a figure per step), as "<unit> p50" and "<unit> p99".

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

template <typename Round>
void TimeRounds(benchmark::State& state, double divisor, Round round,
                const std::string& unit = "ms")
{
    std::vector<double> ms;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        round();
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - start;
        ms.push_back(spent.count() / divisor);
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double quantile) {
        return ms[static_cast<size_t>(quantile * static_cast<double>(ms.size() - 1))];
    };
    state.counters[unit + " p50"] = at(0.5);
    state.counters[unit + " p99"] = at(0.99);
}
