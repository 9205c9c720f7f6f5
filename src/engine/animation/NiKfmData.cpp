#include "engine/animation/NiKfmData.h"

NiKfmData::Transition* NiKfmData::Sequence::GetTransition(int32_t destinationID) const
{
    TransitionPtr transition;
    m_kTransitions.GetAt(destinationID, transition);
    return transition;
}

void NiKfmData::Sequence::SetTransition(int32_t destinationID, Transition* transition)
{
    m_kTransitions.SetAt(destinationID, transition);
}

NiKfmData::Sequence* NiKfmData::GetSequence(int32_t sequenceID) const
{
    SequencePtr sequence;
    m_kSequences.GetAt(sequenceID, sequence);
    return sequence;
}

void NiKfmData::SetSequence(int32_t sequenceID, Sequence* sequence)
{
    m_kSequences.SetAt(sequenceID, sequence);
}

NiKfmData::Transition* NiKfmData::GetTransition(int32_t sourceID, int32_t destinationID) const
{
    Sequence* source = GetSequence(sourceID);
    return source ? source->GetTransition(destinationID) : nullptr;
}

NiKfmData::KFM_RC NiKfmData::HasTransition(int32_t sourceID, int32_t destinationID,
                                           bool& hasTransition) const
{
    Sequence* source = GetSequence(sourceID);
    if (!source)
    {
        return KFM_ERR_SEQUENCE;
    }
    hasTransition = source->GetTransition(destinationID) != nullptr;
    return KFM_SUCCESS;
}
