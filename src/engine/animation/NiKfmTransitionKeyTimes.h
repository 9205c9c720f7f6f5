#pragma once
// The key times at the two ends of a transition: the source's when it
// begins, and the destination's once it has completed.

struct NiKfmTransitionKeyTimes
{
    float m_fSource = 0.0f;
    float m_fDestination = 0.0f;
};
