#pragma once
// The description of an actor's animations read from a KFM file: each
// sequence by its id, with the transitions that lead from it to others.

#include "engine/main/object/NiMapTpl.h"
#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"

#include <cstdint>

// The sequence id that names no sequence.
inline constexpr int32_t InvalidSequenceID = -2;

class NiKfmData : public NiRefObject
{
public:
    // How the animator moves from one sequence to another.
    class Transition : public NiRefObject
    {
    public:
        Transition(uint32_t type, float duration) : m_uiType(type), m_fDuration(duration) {}

        uint32_t m_uiType;
        float m_fDuration;
    };
    using TransitionPtr = NiRefPtr<Transition>;

    // One sequence and its transitions, keyed by destination sequence id.
    class Sequence : public NiRefObject
    {
    public:
        Transition* GetTransition(int32_t destinationID) const;
        void SetTransition(int32_t destinationID, Transition* transition);

    private:
        NiMapTpl<int32_t, TransitionPtr> m_kTransitions;
    };
    using SequencePtr = NiRefPtr<Sequence>;

    enum KFM_RC : uint32_t
    {
        KFM_SUCCESS = 0,
        KFM_ERR_SEQUENCE = 2
    };

    Sequence* GetSequence(int32_t sequenceID) const;
    void SetSequence(int32_t sequenceID, Sequence* sequence);

    // Null when either id has no entry.
    Transition* GetTransition(int32_t sourceID, int32_t destinationID) const;
    // KFM_ERR_SEQUENCE when the source has no entry, leaving the flag as it
    // was; otherwise KFM_SUCCESS, with the flag telling whether a transition
    // leads to the destination.
    KFM_RC HasTransition(int32_t sourceID, int32_t destinationID, bool& hasTransition) const;

private:
    NiMapTpl<int32_t, SequencePtr> m_kSequences;
};

using NiKfmDataPtr = NiRefPtr<NiKfmData>;
