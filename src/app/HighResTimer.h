#pragma once
// The timing record of start-up, the state machine, the GUI and the network
// connection: the performance counter when there is one, else the
// multimedia timer at 0.001 s a count.

#include <cstdint>

struct HighResTimer
{
    int64_t frequency = 0;
    float secondsPerCount = 0.0f;
    int64_t elapsedCounts = 0;
    int64_t startCount = 0;
    int64_t resetCount = 0;
    bool performanceCounter = false;

    // Clears the record and picks the counter.
    void Reset();
    // Takes the current count as the start count.
    void Start();
    // Seconds since the start count; the current count becomes the new start.
    float Elapsed();

private:
    int64_t Count() const;
};
