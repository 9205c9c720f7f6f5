#pragma once
// How often a render pass that need not run every frame runs: on every
// interval-th frame asked for, at a given phase of the count; an interval
// below 2 runs it on every frame.

#include <cstdint>

class FrameInterval
{
public:
    // Counts the frame; true when the pass runs in it.
    bool CountFrame(uint32_t phase)
    {
        return m_uiInterval < 2 || ++m_uiCount % m_uiInterval == phase;
    }
    void Restart() { m_uiCount = 0; }

    uint32_t& Interval() { return m_uiInterval; }
    uint32_t GetInterval() const { return m_uiInterval; }

private:
    uint32_t m_uiInterval = 1;
    uint32_t m_uiCount = 0;
};
