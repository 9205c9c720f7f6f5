/*
 * Measures elapsed seconds from raw counter readings; Reset has to run before Start and Elapsed,
 * since it picks the counter and the scale that both depend on.
 */
#include "app/HighResTimer.h"

#include "platform/win32/Timing.h"

void HighResTimer::Reset()
{
    *this = HighResTimer();
    LARGE_INTEGER value;
    if (QueryPerformanceFrequency(&value) && value.QuadPart > 0)
    {
        frequency = value.QuadPart;
        secondsPerCount = static_cast<float>(1.0L / static_cast<long double>(frequency));
        performanceCounter = true;
        QueryPerformanceCounter(&value);
        resetCount = value.QuadPart;
        return;
    }
    secondsPerCount = 0.001f;
    resetCount = timeGetTime();
}

int64_t HighResTimer::Count() const
{
    if (performanceCounter)
    {
        LARGE_INTEGER value;
        QueryPerformanceCounter(&value);
        return value.QuadPart;
    }
    return timeGetTime();
}

void HighResTimer::Start()
{
    elapsedCounts = 0;
    startCount = Count();
}

float HighResTimer::Elapsed()
{
    const int64_t now = Count();
    elapsedCounts = now - startCount;
    // The reading that ends one interval also starts the next, so no time between two calls is
    // lost.
    startCount = now;
    return static_cast<float>(elapsedCounts) * secondsPerCount;
}
