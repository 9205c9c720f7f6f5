#pragma once
// When a transition of an actor takes place, seen from one moment of its
// source sequence: how long until it begins and until it has completed, and
// the key times of source and destination at those points. The actor
// manager builds these to predict events of sequences that do not play yet.

#include "engine/animation/NiKfmTransitionKeyTimes.h"

#include <cstdint>
#include <vector>

class NiKfmTransition;
struct NiKfmBlendPair;

// One step of a chain: the step's source plays from `m_fStart` until the
// transition to the destination begins, which completes at
// `m_fTransitionEnd`. Times are seconds on the caller's clock.
struct NiKfmChainStepTiming
{
    float m_fStart = 0.0f;
    float m_fTransitionBegin = 0.0f;
    float m_fTransitionEnd = 0.0f;
    NiKfmTransitionKeyTimes m_kKeyTimes;
    int32_t m_iSourceID = 0;
    int32_t m_iDestinationID = 0;
    const NiKfmTransition* m_pkTransition = nullptr;
};

struct NiKfmTransitionTiming
{
    NiKfmTransitionKeyTimes m_kKeyTimes;
    // Seconds from the given moment until the transition begins, and until
    // it has completed.
    float m_fBegin = 0.0f;
    float m_fSpan = 0.0f;
    // The text-key pair a blend begins at, or null.
    const NiKfmBlendPair* m_pkBlendPair = nullptr;
    // Chains: seconds until the destination reaches its end key, and one
    // record per step, the final destination last.
    float m_fTotal = 0.0f;
    std::vector<NiKfmChainStepTiming> m_kSteps;
};
