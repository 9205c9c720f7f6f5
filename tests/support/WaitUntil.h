#pragma once
// Waiting in a test for what another thread, process, device or socket does: the condition
// decides, checked until it holds. The bound only ends a run that hangs; it is long enough for
// a sanitized build on a machine with every core busy, so a slow machine slows a test but
// never fails it.

#include <chrono>
#include <functional>
#include <thread>

inline constexpr std::chrono::minutes kWaitBound{3};

// Checks done, running step (when given) between the checks, until done holds or the bound
// has passed; whether done held.
inline bool WaitUntil(const std::function<bool()>& done, const std::function<void()>& step = {},
                      std::chrono::steady_clock::duration bound = kWaitBound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;)
    {
        if (done())
        {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline)
        {
            return false;
        }
        if (step)
        {
            step();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
