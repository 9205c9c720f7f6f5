#pragma once
// Plays the sequences that a KFM file describes on one actor: the caller
// names the sequence it wants by id, and the animator moves there through
// the transitions of the KFM data.

#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiKfmData.h"
#include "engine/main/object/NiMapTpl.h"
#include "engine/main/object/NiPrimArrayTpl.h"
#include "engine/main/object/NiPtrListTpl.h"

class NiKfmAnimator : public NiRefObject
{
public:
    explicit NiKfmAnimator(NiKfmData* data);
    ~NiKfmAnimator() override;

    NiKfmData* GetKfmData() const { return m_spKfmData; }
    NiControllerManager* GetControllerManager() const { return m_spControllerManager; }

    // The sequence loaded under the id; null when none is.
    NiControllerSequence* GetSequence(int32_t sequenceID) const;
    int32_t GetTargetID() const { return m_iTargetID; }
    // Names the sequence to move to; InvalidSequenceID names none. False for
    // an id with no loaded sequence.
    bool SetTargetID(int32_t sequenceID);

    // Stops every sequence at once and forgets every transition.
    void Reset();

protected:
    NiKfmDataPtr m_spKfmData;
    NiControllerManagerPtr m_spControllerManager;
    int32_t m_iTargetID = InvalidSequenceID;
    float m_fCurrentTime = 0.0f;
    bool m_bQueueChanged = false;
    float m_fNextEventTime = 0.0f;
    uint32_t m_uiTransitionState = 0;
    bool m_bBlendPending = false;
    float m_fTransitionStart = 0.0f;
    float m_fTransitionEnd = 0.0f;
    float m_fSourceTimeAtStart = 0.0f;
    const char* m_pcDestinationKey = nullptr;
    int32_t m_iCurrentID = InvalidSequenceID;
    NiControllerSequence* m_pkCurrentSequence = nullptr;
    int32_t m_iNextID = InvalidSequenceID;
    NiControllerSequence* m_pkNextSequence = nullptr;
    bool m_bChainActive = false;
    float m_fChainStepEnd = 0.0f;
    NiPtrListTpl<int32_t> m_kChainIDs;
    NiPtrListTpl<float> m_kChainDurations;
    NiMapTpl<int32_t, NiControllerSequence*> m_kSequenceMap;
    NiPrimArrayTpl<int32_t> m_kActiveSequences;
};

using NiKfmAnimatorPtr = NiRefPtr<NiKfmAnimator>;
