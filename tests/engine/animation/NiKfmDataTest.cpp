/*
 * Checks transition lookup in NiKfmData, by source sequence first and destination second, through
 * GetTransition and HasTransition. Both tests use the same small table, which has one transition
 * to find and several ways of finding none.
 */
#include "engine/animation/NiKfmData.h"

#include <gtest/gtest.h>

namespace {
// Sequence 1 leads to 2; sequence 3 is mapped to no entry; 1 -> 4 has a null
// transition.
NiKfmDataPtr MakeTestKfmData(NiKfmData::Transition*& oneToTwo)
{
    NiKfmDataPtr data = new NiKfmData;
    NiKfmData::SequencePtr one = new NiKfmData::Sequence;
    // The address goes back to the caller, so a test can check that the very same object is found.
    oneToTwo = new NiKfmData::Transition(1, 0.25f);
    one->SetTransition(2, oneToTwo);
    one->SetTransition(4, nullptr);
    data->SetSequence(1, one);
    data->SetSequence(2, new NiKfmData::Sequence);
    data->SetSequence(3, nullptr);
    return data;
}
} // namespace

TEST(NiKfmData, GetTransitionLooksUpSourceThenDestination)
{
    NiKfmData::Transition* oneToTwo = nullptr;
    NiKfmDataPtr data = MakeTestKfmData(oneToTwo);
    EXPECT_EQ(data->GetTransition(1, 2), oneToTwo);
    // Null for five different reasons: a stored null, an unlisted destination, a source without
    // transitions, a source mapped to null, and an unknown source.
    EXPECT_EQ(data->GetTransition(1, 4), nullptr);
    EXPECT_EQ(data->GetTransition(1, 5), nullptr);
    EXPECT_EQ(data->GetTransition(2, 1), nullptr);
    EXPECT_EQ(data->GetTransition(3, 2), nullptr);
    EXPECT_EQ(data->GetTransition(9, 2), nullptr);
}

TEST(NiKfmData, HasTransitionAnswersCodeAndFlag)
{
    NiKfmData::Transition* oneToTwo = nullptr;
    NiKfmDataPtr data = MakeTestKfmData(oneToTwo);
    struct Case
    {
        int32_t m_iSource;
        int32_t m_iDestination;
        NiKfmData::KFM_RC m_eResult;
        bool m_bFlag; // the flag starts out as the opposite of what is expected
    };
    const Case cases[] = {
        {1, 2, NiKfmData::KFM_SUCCESS, true},      {1, 4, NiKfmData::KFM_SUCCESS, false},
        {1, 5, NiKfmData::KFM_SUCCESS, false},     {2, 1, NiKfmData::KFM_SUCCESS, false},
        {3, 2, NiKfmData::KFM_ERR_SEQUENCE, true}, {9, 2, NiKfmData::KFM_ERR_SEQUENCE, false},
    };
    for (const Case& c : cases)
    {
        const bool unknownSource = c.m_eResult != NiKfmData::KFM_SUCCESS;
        // For a known source the flag starts wrong, so the call must write it; for an unknown one
        // it starts as expected, so a write of the other value shows. Sources 3 and 9 try both
        // starting values.
        bool flag = unknownSource ? c.m_bFlag : !c.m_bFlag;
        EXPECT_EQ(data->HasTransition(c.m_iSource, c.m_iDestination, flag), c.m_eResult)
            << c.m_iSource << " -> " << c.m_iDestination;
        // An unknown source leaves the flag untouched.
        EXPECT_EQ(flag, c.m_bFlag) << c.m_iSource << " -> " << c.m_iDestination;
    }
    EXPECT_EQ(NiKfmData::KFM_ERR_SEQUENCE, 2u);
}
