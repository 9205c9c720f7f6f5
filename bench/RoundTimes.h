#pragma once
// Times one call of round per benchmark iteration and reports the median and
// the 99th percentile of its milliseconds, divided by divisor (the AI steps a
// round runs, for a figure per step), as "<unit> p50" and "<unit> p99", and
// the same for the calling thread's CPU time as "<unit> cpu p50" and
// "<unit> cpu p99": on a loaded machine the wall time also counts the time
// other processes held the core, the CPU time only this thread's work.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

inline double ThreadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

inline void ReportRoundPercentiles(benchmark::State& state, std::vector<double>& ms,
                                   const std::string& name)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double quantile) {
        return ms[static_cast<size_t>(quantile * static_cast<double>(ms.size() - 1))];
    };
    state.counters[name + " p50"] = at(0.5);
    state.counters[name + " p99"] = at(0.99);
}

template <typename Round>
void TimeRounds(benchmark::State& state, double divisor, Round round,
                const std::string& unit = "ms")
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (auto _ : state)
    {
        const double cpuStart = ThreadCpuMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        round();
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - start;
        const double cpuSpent = ThreadCpuMilliseconds() - cpuStart;
        wall.push_back(spent.count() / divisor);
        cpu.push_back(cpuSpent / divisor);
    }
    ReportRoundPercentiles(state, wall, unit);
    ReportRoundPercentiles(state, cpu, unit + " cpu");
}
