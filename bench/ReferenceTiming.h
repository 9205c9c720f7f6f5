#pragma once
// A benchmark that carries its reference: each iteration times the measured
// work and a reference for it on the same data, one after the other, so both
// see the same machine; the medians of the two give a ratio that does not
// depend on how fast the machine is.

#include <algorithm>
#include <chrono>
#include <cstddef>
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
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
