#include "engine/animation/NiKfmAnimator.h"

#include <cfloat>

NiKfmAnimator::NiKfmAnimator(NiKfmData* data) : m_spKfmData(data)
{
    Reset();
}

NiKfmAnimator::~NiKfmAnimator() = default;

NiControllerSequence* NiKfmAnimator::GetSequence(int32_t sequenceID) const
{
    NiControllerSequence* sequence = nullptr;
    m_kSequenceMap.GetAt(sequenceID, sequence);
    return sequence;
}

bool NiKfmAnimator::SetTargetID(int32_t sequenceID)
{
    if (sequenceID == m_iTargetID)
    {
        return true;
    }
    NiControllerSequence* sequence = nullptr;
    if (sequenceID != InvalidSequenceID && !m_kSequenceMap.GetAt(sequenceID, sequence))
    {
        return false;
    }
    m_iTargetID = sequenceID;
    m_bQueueChanged = true;
    return true;
}

void NiKfmAnimator::Reset()
{
    if (m_spControllerManager)
    {
        for (uint32_t i = 0; i < m_spControllerManager->GetSequenceArraySize(); ++i)
        {
            if (NiControllerSequence* sequence = m_spControllerManager->GetSequenceAt(i))
            {
                sequence->Deactivate(0.0f, false);
            }
        }
    }
    m_iTargetID = InvalidSequenceID;
    m_fCurrentTime = -FLT_MAX;
    m_bQueueChanged = false;
    m_fNextEventTime = FLT_MAX;
    m_uiTransitionState = 0;
    m_bBlendPending = false;
    m_fTransitionStart = FLT_MAX;
    m_fTransitionEnd = -FLT_MAX;
    m_fSourceTimeAtStart = -FLT_MAX;
    m_pcDestinationKey = nullptr;
    m_iCurrentID = InvalidSequenceID;
    m_pkCurrentSequence = nullptr;
    m_iNextID = InvalidSequenceID;
    m_pkNextSequence = nullptr;
    m_bChainActive = false;
    m_fChainStepEnd = -FLT_MAX;
    m_kChainIDs.RemoveAll();
    m_kChainDurations.RemoveAll();
    m_kActiveSequences.RemoveAll();
}
