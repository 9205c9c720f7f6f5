#pragma once
// Work spread over timer ticks: stepped every tick, or every interval-th tick
// counted from when it was queued, until its step reports it is done.

#include <cstdint>

class Job
{
public:
    virtual ~Job() = default;
    // True when the job is finished.
    virtual bool Step() = 0;

    // 0 and 1 both mean every tick.
    uint32_t m_interval = 0;
    uint32_t m_startTick = 0;
};
