#pragma once
// How an actor moves from one sequence to another: the kind of transition,
// its duration, the text-key pairs of a blend and the intermediate steps of
// a chain.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"

#include <cstdint>
#include <memory>
#include <vector>

// A text key of the source at which a blend may begin, and the key of the
// destination at which it begins; either may be absent.
struct NiKfmBlendPair
{
    std::unique_ptr<char[]> m_pcStartKey;
    std::unique_ptr<char[]> m_pcTargetKey;
};

// One intermediate sequence of a chain and how long it plays; -1.0 plays
// until the sequence's end.
struct NiKfmChainStep
{
    int32_t m_iSequenceID = 0;
    float m_fDuration = -1.0f;
};

class NiKfmTransition : public NiRefObject
{
public:
    enum TransitionType : int32_t
    {
        TYPE_BLEND = 0,
        TYPE_MORPH = 1,
        TYPE_CROSSFADE = 2,
        TYPE_CHAIN = 3,
        TYPE_DEFAULT_SYNC = 4,
        TYPE_DEFAULT_NONSYNC = 5
    };
    // The stored kind of a record that is not one of the shared defaults.
    static constexpr int32_t OwnKind = 6;

    NiKfmTransition(int32_t type, float duration, int32_t storedKind = OwnKind)
        : m_eType(type), m_fDuration(duration), m_eStoredKind(storedKind)
    {
    }

    int32_t m_eType;
    float m_fDuration;
    std::vector<NiKfmBlendPair> m_kBlendPairs;
    std::vector<NiKfmChainStep> m_kChainSteps;
    int32_t m_eStoredKind;
};

using NiKfmTransitionPtr = NiRefPtr<NiKfmTransition>;
