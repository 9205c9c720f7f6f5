/*
 * Checks the reset state, target selection and Reset of NiKfmAnimator, and the ways a
 * NiControllerSequence stops. OpenKfmAnimator makes the animator's inner state public, so tests
 * fill the sequence map or the manager by hand instead of loading a KFM file. Scramble and
 * ExpectReset work as a pair over the same fields: a field added to one belongs in the other, or
 * Reset could miss it unnoticed. PlayingSequence supplies sequences that are already running, so a
 * stop shows as a change of state.
 */
#include "engine/animation/NiKfmAnimator.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {
// A sequence that starts out playing.
class PlayingSequence : public NiControllerSequence
{
public:
    // Sets the state directly, so no manager or activation is needed to get a sequence that can be
    // stopped.
    PlayingSequence() { m_eState = SEQ_PLAYING; }
};

// An animator whose state the tests set and read directly.
class OpenKfmAnimator : public NiKfmAnimator
{
public:
    using NiKfmAnimator::m_bBlendPending;
    using NiKfmAnimator::m_bChainActive;
    using NiKfmAnimator::m_bQueueChanged;
    using NiKfmAnimator::m_fChainStepEnd;
    using NiKfmAnimator::m_fCurrentTime;
    using NiKfmAnimator::m_fNextEventTime;
    using NiKfmAnimator::m_fSourceTimeAtStart;
    using NiKfmAnimator::m_fTransitionEnd;
    using NiKfmAnimator::m_fTransitionStart;
    using NiKfmAnimator::m_iCurrentID;
    using NiKfmAnimator::m_iNextID;
    using NiKfmAnimator::m_iTargetID;
    using NiKfmAnimator::m_kActiveSequences;
    using NiKfmAnimator::m_kChainDurations;
    using NiKfmAnimator::m_kChainIDs;
    using NiKfmAnimator::m_kSequenceMap;
    using NiKfmAnimator::m_pcDestinationKey;
    using NiKfmAnimator::m_pkCurrentSequence;
    using NiKfmAnimator::m_pkNextSequence;
    using NiKfmAnimator::m_spControllerManager;
    using NiKfmAnimator::m_uiTransitionState;
    using NiKfmAnimator::NiKfmAnimator;

    // Puts every field away from its reset value.
    void Scramble(NiControllerSequence* sequence)
    {
        // Each value differs from the one ExpectReset wants, so a field that Reset skips fails its
        // check.
        m_iTargetID = 4;
        m_fCurrentTime = 1.0f;
        m_bQueueChanged = true;
        m_fNextEventTime = 2.0f;
        m_uiTransitionState = 3;
        m_bBlendPending = true;
        m_fTransitionStart = 3.0f;
        m_fTransitionEnd = 4.0f;
        m_fSourceTimeAtStart = 5.0f;
        m_pcDestinationKey = "start";
        m_iCurrentID = 4;
        m_pkCurrentSequence = sequence;
        m_iNextID = 5;
        m_pkNextSequence = sequence;
        m_bChainActive = true;
        m_fChainStepEnd = 6.0f;
        m_kChainIDs.AddTail(5);
        m_kChainDurations.AddTail(-1.0f);
        m_kActiveSequences.Add(4);
    }

    void ExpectReset() const
    {
        // -2 is InvalidSequenceID, the ID for no sequence.
        EXPECT_EQ(m_iTargetID, -2);
        EXPECT_EQ(m_fCurrentTime, -FLT_MAX);
        EXPECT_FALSE(m_bQueueChanged);
        // A next event at FLT_MAX lies later than any ordinary time, so none is due.
        EXPECT_EQ(m_fNextEventTime, FLT_MAX);
        EXPECT_EQ(m_uiTransitionState, 0u);
        EXPECT_FALSE(m_bBlendPending);
        // The start lies after the end, so no time falls inside the transition.
        EXPECT_EQ(m_fTransitionStart, FLT_MAX);
        EXPECT_EQ(m_fTransitionEnd, -FLT_MAX);
        EXPECT_EQ(m_fSourceTimeAtStart, -FLT_MAX);
        EXPECT_EQ(m_pcDestinationKey, nullptr);
        EXPECT_EQ(m_iCurrentID, -2);
        EXPECT_EQ(m_pkCurrentSequence, nullptr);
        EXPECT_EQ(m_iNextID, -2);
        EXPECT_EQ(m_pkNextSequence, nullptr);
        EXPECT_FALSE(m_bChainActive);
        EXPECT_EQ(m_fChainStepEnd, -FLT_MAX);
        EXPECT_TRUE(m_kChainIDs.IsEmpty());
        EXPECT_TRUE(m_kChainDurations.IsEmpty());
        EXPECT_EQ(m_kActiveSequences.GetSize(), 0u);
    }
};
} // namespace

TEST(NiKfmAnimator, ConstructionStartsReset)
{
    NiRefPtr<OpenKfmAnimator> animator = new OpenKfmAnimator(new NiKfmData);
    animator->ExpectReset();
    EXPECT_NE(animator->GetKfmData(), nullptr);
}

TEST(NiKfmAnimator, GetSequenceAnswersTheMappedSequenceOrNull)
{
    NiRefPtr<OpenKfmAnimator> animator = new OpenKfmAnimator(nullptr);
    NiControllerSequencePtr walk = new NiControllerSequence;
    animator->m_kSequenceMap.SetAt(7, walk);
    EXPECT_EQ(animator->GetSequence(7), walk.Get());
    EXPECT_EQ(animator->GetSequence(8), nullptr);
    EXPECT_EQ(animator->GetSequence(InvalidSequenceID), nullptr);
}

TEST(NiKfmAnimator, SetTargetIDOfTheCurrentTargetChangesNothing)
{
    NiRefPtr<OpenKfmAnimator> animator = new OpenKfmAnimator(nullptr);
    // The target already is InvalidSequenceID after construction, so the call succeeds without
    // flagging the queue as changed.
    EXPECT_TRUE(animator->SetTargetID(InvalidSequenceID));
    EXPECT_FALSE(animator->m_bQueueChanged);
    EXPECT_EQ(animator->GetTargetID(), -2);
}

TEST(NiKfmAnimator, SetTargetIDNeedsALoadedSequenceExceptForNone)
{
    NiRefPtr<OpenKfmAnimator> animator = new OpenKfmAnimator(nullptr);
    NiControllerSequencePtr walk = new NiControllerSequence;
    animator->m_kSequenceMap.SetAt(7, walk);

    // A refused ID must leave both the target and the queue flag as they were.
    EXPECT_FALSE(animator->SetTargetID(9));
    EXPECT_EQ(animator->GetTargetID(), -2);
    EXPECT_FALSE(animator->m_bQueueChanged);

    EXPECT_TRUE(animator->SetTargetID(7));
    EXPECT_EQ(animator->GetTargetID(), 7);
    EXPECT_TRUE(animator->m_bQueueChanged);

    // Cleared by hand, since the successful change to 7 set it; otherwise the refused call below
    // could not be seen to leave it alone.
    animator->m_bQueueChanged = false;
    EXPECT_FALSE(animator->SetTargetID(9));
    EXPECT_EQ(animator->GetTargetID(), 7);
    EXPECT_FALSE(animator->m_bQueueChanged);

    // No sequence is mapped to -2, yet it always names "none".
    EXPECT_TRUE(animator->SetTargetID(InvalidSequenceID));
    EXPECT_EQ(animator->GetTargetID(), -2);
    EXPECT_TRUE(animator->m_bQueueChanged);
}

TEST(NiKfmAnimator, ResetWithoutControllerManagerResetsEveryField)
{
    NiRefPtr<OpenKfmAnimator> animator = new OpenKfmAnimator(nullptr);
    NiControllerSequencePtr walk = new NiControllerSequence;
    animator->Scramble(walk);
    animator->Reset();
    animator->ExpectReset();
}

TEST(NiKfmAnimator, ResetStopsEverySequenceOfTheManagerAtOnce)
{
    NiRefPtr<OpenKfmAnimator> animator = new OpenKfmAnimator(nullptr);
    NiControllerManagerPtr manager = new NiControllerManager;
    NiControllerSequencePtr first = new PlayingSequence;
    // The local pointer keeps this sequence alive after the manager drops it, so its state can
    // still be read.
    NiControllerSequencePtr removed = new PlayingSequence;
    NiControllerSequencePtr last = new PlayingSequence;
    manager->AddSequence(first);
    manager->AddSequence(removed);
    manager->AddSequence(last);
    manager->RemoveSequence(removed); // leaves an empty slot between the two
    // The gap must sit in the middle: Reset has to step over the null slot and still reach the
    // last sequence.
    ASSERT_EQ(manager->GetSequenceAt(1), nullptr);
    animator->m_spControllerManager = manager;
    animator->Scramble(first);

    animator->Reset();
    // Inactive rather than fading out shows a stop with no ease-out.
    EXPECT_EQ(first->GetState(), NiControllerSequence::SEQ_INACTIVE);
    EXPECT_EQ(last->GetState(), NiControllerSequence::SEQ_INACTIVE);
    // No longer in the manager, so Reset does not touch it.
    EXPECT_EQ(removed->GetState(), NiControllerSequence::SEQ_PLAYING);
    animator->ExpectReset();
}

TEST(NiControllerSequence, DeactivateStopsAtOnceOrEasesOut)
{
    struct Case
    {
        float m_fEaseOut;
        bool m_bTransition;
        NiControllerSequence::AnimState m_eState;
    };
    // A zero ease-out ends at once and ignores the transition flag; with 0.5 the flag picks
    // between a plain fade and serving as the source of a blend.
    const Case cases[] = {
        {0.0f, false, NiControllerSequence::SEQ_INACTIVE},
        {0.0f, true, NiControllerSequence::SEQ_INACTIVE},
        {0.5f, false, NiControllerSequence::SEQ_FADING_OUT},
        {0.5f, true, NiControllerSequence::SEQ_BLEND_SOURCE},
    };
    for (const Case& c : cases)
    {
        NiControllerSequencePtr sequence = new PlayingSequence;
        EXPECT_TRUE(sequence->Deactivate(c.m_fEaseOut, c.m_bTransition));
        EXPECT_EQ(sequence->GetState(), c.m_eState)
            << "ease-out " << c.m_fEaseOut << " transition " << c.m_bTransition;
        if (c.m_fEaseOut > 0.0f)
        {
            // Before any update the ease has no start time, and its end holds the bare duration,
            // 0.5.
            EXPECT_EQ(sequence->GetEaseEnd(), c.m_fEaseOut);
            EXPECT_EQ(sequence->GetEaseStart(), -FLT_MAX);
        }
    }
    NiControllerSequencePtr inactive = new NiControllerSequence;
    // A sequence that is already inactive has nothing to stop and answers false.
    EXPECT_FALSE(inactive->Deactivate(0.0f, false));
}
