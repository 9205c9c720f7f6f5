/*
 * Measures time from one start point that the first timing call fixes, so the millisecond and
 * nanosecond clocks share an origin.
 */
#include "platform/win32/Timing.h"

#include <chrono>
#include <thread>

namespace {
std::chrono::steady_clock::time_point TimingStart()
{
    static const auto start = std::chrono::steady_clock::now();
    return start;
}
} // namespace

void Sleep(DWORD milliseconds)
{
    if (milliseconds == 0)
    {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

DWORD timeGetTime()
{
    const auto elapsed = std::chrono::steady_clock::now() - TimingStart();
    // The cast keeps the low 32 bits; unsigned subtraction still spans the wrap, as 5 - 4294967291
    // gives 10.
    return static_cast<DWORD>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency)
{
    if (!frequency)
    {
        return FALSE;
    }
    // Must match the nanoseconds QueryPerformanceCounter returns: 16700000 counts are 0.0167
    // seconds.
    frequency->QuadPart = 1000000000;
    return TRUE;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count)
{
    if (!count)
    {
        return FALSE;
    }
    count->QuadPart = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::steady_clock::now() - TimingStart())
                          .count();
    return TRUE;
}
