#pragma once
// A benchmark that carries its reference: each iteration times the measured
// work and a reference for it on the same data, one after the other, so both
// see the same machine; the medians of the two give a ratio that does not
// depend on how fast the machine is. Times are the thread's processor time,
// so other programs taking the processor do not count.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <vector>

class ReferenceTiming
{
public:
    template <class Work> void TimeMeasured(Work&& work) { m_kMeasured.push_back(Seconds(work)); }
    template <class Work> void TimeReference(Work&& work) { m_kReference.push_back(Seconds(work)); }

    double MeasuredMedian() { return Median(m_kMeasured); }
    double ReferenceMedian() { return Median(m_kReference); }

private:
    template <class Work> static double Seconds(Work& work)
    {
        const double start = ThreadSeconds();
        work();
        return ThreadSeconds() - start;
    }

    static double ThreadSeconds()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1.0e-9;
    }

    static double Median(std::vector<double>& samples)
    {
        if (samples.empty())
        {
            return 0.0;
        }
        auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
        std::nth_element(samples.begin(), middle, samples.end());
        return *middle;
    }

    std::vector<double> m_kMeasured;
    std::vector<double> m_kReference;
};

// Times one pass of ours and one of the reference per iteration and reports
// both medians and ratio = our speed / the reference's speed (reference time /
// our time): 1.0 is par, 0.5 half the reference's speed. A pass returns false
// when its work failed, which ends the benchmark with an error.
template <typename Ours, typename Reference>
void MeasureAgainstReference(benchmark::State& state, Ours ours, Reference reference)
{
    ReferenceTiming timing;
    bool ok = true;
    for (auto _ : state)
    {
        timing.TimeMeasured([&] { ok = ours() && ok; });
        timing.TimeReference([&] { ok = reference() && ok; });
    }
    if (!ok)
    {
        state.SkipWithError("a pass failed");
        return;
    }
    const double our = timing.MeasuredMedian();
    const double ref = timing.ReferenceMedian();
    state.counters["ours_ms"] = our * 1e3;
    state.counters["reference_ms"] = ref * 1e3;
    state.counters["ratio"] = ref / our;
}
