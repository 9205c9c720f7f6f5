#pragma once
// A benchmark that carries its reference: each iteration times the measured
// work and a reference for it on the same data, one after the other, so both
// see the same machine; the medians of the two give a ratio that does not
// depend on how fast the machine is. Times are the thread's processor time,
// so other programs taking the processor do not count.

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
