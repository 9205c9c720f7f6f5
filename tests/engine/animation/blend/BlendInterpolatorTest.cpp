/*
 * Checks how blend interpolators turn several entries into one value: how weight, priority and
 * ease factor become normalized weights, how the entry array grows, and how lone entries, votes,
 * rotations and root motion are treated. AddEntry takes an interpolator, a weight, a priority and
 * an ease factor, in that order. Normalized weights are read after Update or
 * ComputeNormalizedWeights has worked them out. Tests that update a blend built with true as its
 * first argument set the entry times first. The last tests cover saving, cloning and the refusal
 * of damaged stored counts.
 */
#include "engine/animation/AnimationTestSupport.h"

#include "engine/animation/blend/NiBlendAccumTransformInterpolator.h"
#include "engine/animation/blend/NiBlendBoolInterpolator.h"
#include "engine/animation/blend/NiBlendColorInterpolator.h"
#include "engine/animation/blend/NiBlendFloatInterpolator.h"
#include "engine/animation/blend/NiBlendPoint3Interpolator.h"
#include "engine/animation/blend/NiBlendQuaternionInterpolator.h"
#include "engine/animation/blend/NiBlendTransformInterpolator.h"
#include "engine/animation/interp/NiBoolInterpolator.h"
#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/animation/interp/NiQuaternionInterpolator.h"
#include "engine/animation/interp/NiTransformInterpolator.h"

#include <gtest/gtest.h>

namespace {
// Gives the same value at every time, so a blend result depends on the weights alone.
NiInterpolatorPtr Constant(float value)
{
    return NiInterpolatorPtr(new NiFloatInterpolator(value));
}

// A translation along z from 0 at time 0 to 10 at time 1.
NiInterpolatorPtr Walk()
{
    auto* keys = new LinearPoint3Key[2];
    keys[0].m_kValue = NiPoint3(0.0f, 0.0f, 0.0f);
    keys[1].m_fTime = 1.0f;
    keys[1].m_kValue = NiPoint3(0.0f, 0.0f, 10.0f);
    NiRefPtr<NiTransformData> data = new NiTransformData;
    data->GetPositions().ReplaceKeys(keys, 2, KEY_LINEAR);
    return NiInterpolatorPtr(new NiTransformInterpolator(data));
}

class BlendInterpolatorTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureAnimationStarted(); }
};
} // namespace

TEST_F(BlendInterpolatorTest, EqualPrioritiesShareByWeight)
{
    NiBlendFloatInterpolator blend(false, 0.0f, 2);
    EXPECT_EQ(blend.AddEntry(Constant(0.0f), 1.0f, 0, 1.0f), 0);
    EXPECT_EQ(blend.AddEntry(Constant(4.0f), 3.0f, 0, 1.0f), 1);
    float value = 0.0f;
    ASSERT_TRUE(blend.Update(0.0f, nullptr, value));
    // Shares are 1 / (1 + 3) and 3 / (1 + 3), so the value is 0 * 0.25 + 4 * 0.75 = 3.
    EXPECT_FLOAT_EQ(blend.GetNormalizedWeight(0), 0.25f);
    EXPECT_FLOAT_EQ(blend.GetNormalizedWeight(1), 0.75f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(blend.GetHighestWeightedIndex(), 1);

    // An entry without a value gives its weight away.
    NiBlendFloatInterpolator failing(false, 0.0f, 2);
    failing.AddEntry(Constant(2.0f), 1.0f, 0, 1.0f);
    // Built without a value, this interpolator yields none, so the other entry's 2 comes through
    // whole instead of as 1.
    failing.AddEntry(NiInterpolatorPtr(new NiFloatInterpolator), 1.0f, 0, 1.0f);
    ASSERT_TRUE(failing.Update(0.0f, nullptr, value));
    EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(BlendInterpolatorTest, AHigherPriorityEasesInOverALowerOne)
{
    NiBlendFloatInterpolator blend(false, 0.0f, 2);
    // At ease 0.5 the higher priority has half the share of the lower one, 1/3 to 2/3; once eased
    // in fully it takes everything.
    blend.AddEntry(Constant(0.0f), 1.0f, 5, 0.5f);
    blend.AddEntry(Constant(3.0f), 1.0f, 0, 1.0f);
    blend.ComputeNormalizedWeights();
    EXPECT_FLOAT_EQ(blend.GetNormalizedWeight(0), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(blend.GetNormalizedWeight(1), 2.0f / 3.0f);
    blend.SetEntryEaseFactor(1.0f, 0);
    blend.ComputeNormalizedWeights();
    EXPECT_EQ(blend.GetNormalizedWeight(0), 1.0f);
    EXPECT_EQ(blend.GetNormalizedWeight(1), 0.0f);

    // Priorities below the two highest never count.
    NiBlendFloatInterpolator many(false, 0.0f, 4);
    many.AddEntry(Constant(1.0f), 1.0f, 5, 1.0f);
    many.AddEntry(Constant(1.0f), 1.0f, 5, 1.0f);
    many.AddEntry(Constant(1.0f), 1.0f, 0, 1.0f);
    many.AddEntry(Constant(1.0f), 1.0f, -3, 1.0f);
    many.ComputeNormalizedWeights();
    // The two entries of priority 5 are fully eased in and split the whole weight, leaving nothing
    // for the rest.
    EXPECT_FLOAT_EQ(many.GetNormalizedWeight(0), 0.5f);
    EXPECT_EQ(many.GetNormalizedWeight(3), 0.0f);
}

TEST_F(BlendInterpolatorTest, TheThresholdDropsSmallWeightsAndRenormalises)
{
    NiBlendFloatInterpolator blend(false, 0.3f, 3);
    // The weights sum to 1, so 0.2 falls below the threshold while 0.3 just meets it; the rest
    // divide by 0.8: 0.3 / 0.8 = 0.375 and 0.5 / 0.8 = 0.625.
    for (float weight : {0.2f, 0.3f, 0.5f})
    {
        blend.AddEntry(Constant(weight), weight, 0, 1.0f);
    }
    blend.ComputeNormalizedWeights();
    EXPECT_EQ(blend.GetNormalizedWeight(0), 0.0f);
    EXPECT_FLOAT_EQ(blend.GetNormalizedWeight(1), 0.375f);
    EXPECT_FLOAT_EQ(blend.GetNormalizedWeight(2), 0.625f);
    blend.SetOnlyUseHighestWeight(true);
    blend.ComputeNormalizedWeights();
    EXPECT_EQ(blend.GetNormalizedWeight(2), 1.0f);
    EXPECT_EQ(blend.GetNormalizedWeight(1), 0.0f);
}

TEST_F(BlendInterpolatorTest, ArraysGrowByTwoAndStopShortOfTheNoneIndex)
{
    NiBlendFloatInterpolator blend(false, 0.0f, 2);
    std::vector<uint8_t> sizes;
    for (int i = 0; i < 6; ++i)
    {
        blend.AddEntry(Constant(1.0f), 1.0f, 0, 1.0f);
        sizes.push_back(blend.GetArraySize());
    }
    // A full array grows by two: the third and the fifth entry cause the growth.
    EXPECT_EQ(sizes, (std::vector<uint8_t>{2, 2, 4, 4, 6, 6}));
    uint8_t last = 0;
    // Ends once AddEntry refuses: growing from 254 to 256 would no longer fit a uint8_t.
    while (last != NiBlendInterpolator::InvalidIndex)
    {
        last = blend.AddEntry(Constant(1.0f), 1.0f, 0, 1.0f);
    }
    EXPECT_EQ(blend.GetArraySize(), 254);
    EXPECT_EQ(blend.GetInterpCount(), 254);
    // Index 254 is one past the last slot, which is 253.
    EXPECT_EQ(blend.GetInterpolator(254), nullptr);
}

TEST_F(BlendInterpolatorTest, RemovingLeavesTheOtherEntryAlone)
{
    NiBlendFloatInterpolator blend(true, 0.0f, 2);
    blend.AddEntry(Constant(1.0f), 0.0f, 0, 0.0f);
    float value = 0.0f;
    blend.SetEntryTime(0.0f, 0);
    ASSERT_TRUE(blend.Update(0.0f, nullptr, value));
    EXPECT_EQ(value, 1.0f); // a lone entry passes through whatever its weight
    blend.AddEntry(Constant(2.0f), 1.0f, 0, 1.0f);
    blend.SetEntryTime(0.75f, 1);
    // Entry 1 keeps its index when entry 0 goes, and as the sole entry left it becomes the single
    // one.
    EXPECT_NE(blend.RemoveEntry(0), nullptr);
    EXPECT_EQ(blend.GetSingleIdx(), 1);
    ASSERT_TRUE(blend.Update(9.0f, nullptr, value));
    EXPECT_EQ(value, 2.0f);
    // The slot is already empty, so there is nothing to hand back.
    EXPECT_EQ(blend.RemoveEntry(0), nullptr);
    EXPECT_NE(blend.RemoveEntry(1), nullptr);
    EXPECT_FALSE(blend.Update(9.5f, nullptr, value));
}

TEST_F(BlendInterpolatorTest, BoolsVoteAndRotationsStayInOneHemisphere)
{
    NiBlendBoolInterpolator vote(false, 0.0f, 2);
    // The votes tie at 0.5 * 1 + 0.5 * 0 = 0.5, and a tie counts as true.
    vote.AddEntry(NiInterpolatorPtr(new NiBoolInterpolator(uint8_t(1))), 0.5f, 0, 1.0f);
    vote.AddEntry(NiInterpolatorPtr(new NiBoolInterpolator(uint8_t(0))), 0.5f, 0, 1.0f);
    bool on = false;
    ASSERT_TRUE(vote.Update(0.0f, nullptr, on));
    EXPECT_TRUE(on);

    const NiRotQuat q(0.5f, 0.5f, 0.5f, 0.5f);
    NiBlendQuaternionInterpolator rotation(false, 0.0f, 2);
    rotation.AddEntry(NiInterpolatorPtr(new NiQuaternionInterpolator(q)), 1.0f, 0, 1.0f);
    // q and -q are the same rotation, but added as they stand they cancel to zero; the result has
    // to come out as q.
    rotation.AddEntry(NiInterpolatorPtr(new NiQuaternionInterpolator(-q)), 1.0f, 0, 1.0f);
    NiRotQuat result;
    ASSERT_TRUE(rotation.Update(0.0f, nullptr, result));
    EXPECT_NEAR(result.m_fW, 0.5f, 1e-6f);
    EXPECT_NEAR(result.m_fZ, 0.5f, 1e-6f);
}

TEST_F(BlendInterpolatorTest, AccumulationCarriesTheRootAcrossALoop)
{
    NiBlendAccumTransformInterpolator accum(true, 0.0f, 2);
    const uint8_t index = accum.AddEntry(Walk(), 1.0f, 0, 1.0f);
    std::vector<float> z;
    for (float time : {0.5f, 0.9f, 0.1f})
    {
        accum.SetEntryTime(time, index);
        NiQuatTransform value;
        ASSERT_TRUE(accum.Update(time, nullptr, value));
        z.push_back(value.m_kTranslate.z);
    }
    // z is 10 times the entry time. The first update only sets the reference, 0.5 to 0.9 adds 4,
    // and wrapping from 0.9 to 0.1 adds 1 up to the end and 1 from the start, giving 6.
    EXPECT_NEAR(z[0], 0.0f, 1e-5f);
    EXPECT_NEAR(z[1], 4.0f, 1e-5f);
    EXPECT_NEAR(z[2], 6.0f, 1e-5f);
    NiQuatTransform accumulated;
    ASSERT_TRUE(accum.GetAccumulatedTransform(accumulated));
    EXPECT_NEAR(accumulated.m_kTranslate.z, 6.0f, 1e-5f);

    // A second entry blends motion, not position: the root does not jump.
    const uint8_t second = accum.AddEntry(Walk(), 1.0f, 0, 1.0f);
    accum.SetEntryTime(0.2f, index);
    accum.SetEntryTime(0.2f, second);
    NiQuatTransform value;
    ASSERT_TRUE(accum.Update(0.2f, nullptr, value));
    ASSERT_TRUE(accum.Update(0.3f, nullptr, value));
    EXPECT_TRUE(value.IsTranslateValid());
}

TEST_F(BlendInterpolatorTest, EveryBlendInterpolatorSurvivesASaveAndLoad)
{
    NiRefPtr<NiBlendFloatInterpolator> floats = new NiBlendFloatInterpolator(false, 0.25f, 2);
    floats->AddEntry(Constant(1.0f), 1.0f, 2, 1.0f);
    floats->AddEntry(Constant(5.0f), 2.0f, 0, 0.5f);
    NiRefPtr<NiBlendTransformInterpolator> single =
        new NiBlendTransformInterpolator(false, 0.0f, 4);
    // One used slot of four, so free slots go through saving as well.
    single->AddEntry(Walk(), 1.0f, 0, 1.0f);
    const NiObjectPtr objects[] = {
        floats,
        single,
        NiObjectPtr(new NiBlendAccumTransformInterpolator(true, 0.0f, 2)),
        NiObjectPtr(new NiBlendBoolInterpolator(true, 0.0f, 2)),
        NiObjectPtr(new NiBlendColorInterpolator(false, 0.0f, 2)),
        NiObjectPtr(new NiBlendPoint3Interpolator(false, 0.0f, 2)),
        NiObjectPtr(new NiBlendQuaternionInterpolator(false, 0.0f, 2)),
    };
    for (const NiObjectPtr& object : objects)
    {
        SCOPED_TRACE(object->GetClassName());
        NiObjectPtr loaded = AnimationRoundTrip(object);
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(loaded->IsEqual(object));
        // Comparing bytes too catches a stored field that IsEqual might pass over.
        EXPECT_EQ(AnimationSaveBytes(loaded), AnimationSaveBytes(object));
        EXPECT_TRUE(NiObjectPtr(object->Clone())->IsEqual(object));
    }
}

TEST_F(BlendInterpolatorTest, StoredCountsAndIndicesBeyondTheEntriesAreRefused)
{
    // A float blend of two free entries, not manager-controlled.
    auto blend = [](uint8_t count, uint8_t single) {
        AnimNifBytes bytes(AnimVersion(10, 2, 0, 0), "NiBlendFloatInterpolator");
        bytes.U8(0).U8(2).Float(0.0f).U8(count).U8(single).U8(0x80).U8(0x80);
        bytes.Float(0).Float(0).Float(0).Float(0);
        for (int i = 0; i < 2; ++i)
        {
            bytes.U32(0xFFFFFFFF).Float(0).Float(0).U8(0).Float(0);
        }
        // The chained call refers to the local builder; the lambda's deduced return type is a
        // value, so it is copied before the builder goes away.
        return bytes.U32(0xFFFFFFFF).Float(1.0f);
    };
    NiSceneStream good;
    EXPECT_TRUE(blend(0, 255).Load(good)) << good.GetLastErrorMessage();
    // Each pair claims something the two free entries do not bear out: one used entry, a single
    // index of 7, and a count of 9.
    for (auto [count, single] : {std::pair<uint8_t, uint8_t>{1, 0}, {0, 7}, {9, 255}})
    {
        // Labels a failure with both numbers: 9 and 255 give 9255.
        SCOPED_TRACE(int(count) * 1000 + single);
        NiSceneStream stream;
        EXPECT_FALSE(blend(count, single).Load(stream));
        EXPECT_EQ(stream.GetLastError(), NiSceneStream::DAMAGED_FILE);
    }
}
