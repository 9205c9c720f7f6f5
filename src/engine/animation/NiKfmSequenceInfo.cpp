/*
 * Stores a sequence's own copies of its texts and keeps its transitions in a map keyed by
 * destination id.
 */
#include "engine/animation/NiKfmSequenceInfo.h"

#include "engine/main/object/NiOwnedText.h"

NiKfmSequenceInfo::NiKfmSequenceInfo(int32_t sequenceID, const char* name, const char* kfFile,
                                     int32_t animIndex)
    : m_iSequenceID(sequenceID), m_pcName(NiCopyText(name)), m_pcKfFile(NiCopyText(kfFile)),
      m_iAnimIndex(animIndex)
{
}

NiKfmTransition* NiKfmSequenceInfo::GetTransition(int32_t destinationID) const
{
    NiKfmTransitionPtr transition;
    m_kTransitions.GetAt(destinationID, transition);
    // The map still holds its own reference, so the raw pointer stays valid after the local one is
    // gone.
    return transition;
}

void NiKfmSequenceInfo::SetTransition(int32_t destinationID, NiKfmTransition* transition)
{
    m_kTransitions.SetAt(destinationID, transition);
}
