/*
 * Checks the two steps of a path interpolator: percentage keys turn time into a share of the path,
 * and GetLoc turns that share into a segment and a parameter from 0 to 1 on it. Update writes the
 * point found there as the translation, and the follow rotation adds facing and banking. The
 * helper paths have straight segments and a percentage equal to time, so locations can be worked
 * out by hand. Paths without a segment, streaming and cloning are covered as well.
 */
#include "engine/animation/AnimationTestSupport.h"

#include "engine/animation/interp/NiPathInterpolator.h"
#include "engine/animation/keys/KeyPathFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
// Returns a new object that has no owner yet; callers pass it on to an interpolator's constructor.
NiPosData* LinearPath(std::initializer_list<std::pair<float, NiPoint3>> points)
{
    auto* path = new NiPosData;
    path->ReplaceKeys(KeysOf<LinearPoint3Key>(points), uint32_t(points.size()), KEY_LINEAR);
    return path;
}

// Percentage = time, from 0 at time 0 to 1 at time 1.
NiFloatData* IdentityPercentage()
{
    auto* percentage = new NiFloatData;
    percentage->ReplaceKeys(KeysOf<LinearFloatKey>({{0.0f, 0.0f}, {1.0f, 1.0f}}), 2, KEY_LINEAR);
    return percentage;
}

// An L of two segments, each 2 long. Each takes half of the time as well, so 0.25 is the middle of
// the first segment whether the path is measured by key time or by arc length.
NiPathInterpolatorPtr ThreeKeyPath()
{
    return new NiPathInterpolator(
        LinearPath({{0.0f, {0, 0, 0}}, {0.5f, {2, 0, 0}}, {1.0f, {2, 2, 0}}}),
        IdentityPercentage());
}

// The angle of a rotation from its trace.
float RotationAngle(const NiRotMatrix& m)
{
    // The trace is 1 + 2 * cos(angle). The clamp keeps a cosine that rounding has pushed just past
    // 1 from turning acos into NaN. The result runs from 0 to pi and has no sign.
    const float c = (m.GetEntry(0, 0) + m.GetEntry(1, 1) + m.GetEntry(2, 2) - 1.0f) / 2.0f;
    return std::acos(std::fmax(-1.0f, std::fmin(1.0f, c)));
}
} // namespace

TEST(PathInterpolatorTest, PercentageFindsTheSegmentAndPositionOnIt)
{
    NiPathInterpolatorPtr path = ThreeKeyPath();
    // 0.75 lies between the key times 0.5 and 1.0, so the parameter is (0.75 - 0.5) / 0.5 = 0.5.
    const NiPathInterpolator::Location location = path->GetLoc(0.75f);
    EXPECT_EQ(location.m_uiFirst, 1u);
    EXPECT_EQ(location.m_uiSecond, 2u);
    EXPECT_FLOAT_EQ(location.m_fParameter, 0.5f);

    NiQuatTransform value;
    // The update writes only the parts it controls: this scale survives, and the rotation stays
    // invalid because FOLLOW was not set.
    value.SetScale(3.0f);
    ASSERT_TRUE(path->Update(0.75f, nullptr, value));
    EXPECT_EQ(value.m_kTranslate, NiPoint3(2, 1, 0));
    EXPECT_EQ(value.m_fScale, 3.0f);
    EXPECT_FALSE(value.IsRotateValid());

    struct Case
    {
        float percentage;
        uint32_t first;
        float parameter;
    };
    // Percentages outside 0 to 1 are clamped. An inner key belongs to the segment it starts, so
    // 0.5 is segment 1 at 0. The last key starts none, so 1.0 is segment 1 at its end.
    for (const Case& c : {Case{-0.5f, 0, 0.0f}, Case{1.0f, 1, 1.0f}, Case{7.0f, 1, 1.0f},
                          Case{0.25f, 0, 0.5f}, Case{0.5f, 1, 0.0f}})
    {
        const NiPathInterpolator::Location found = path->GetLoc(c.percentage);
        EXPECT_EQ(found.m_uiFirst, c.first) << c.percentage;
        EXPECT_FLOAT_EQ(found.m_fParameter, c.parameter) << c.percentage;
    }
}

TEST(PathInterpolatorTest, ConstantVelocityWrapsPercentagesIntoOneLap)
{
    NiPathInterpolatorPtr path = ThreeKeyPath();
    path->SetFlag(NiPathInterpolator::CONSTANT_VELOCITY, true);
    // Constant velocity measures shares of the total length, so the length is refreshed before the
    // first GetLoc.
    path->RefreshTotalLength();
    EXPECT_NEAR(path->ComputeTotalLength(), 4.0f, 1e-4f);
    struct Case
    {
        float percentage;
        float same;
    };
    for (const Case& c : {Case{1.25f, 0.25f}, Case{-0.25f, 0.75f}})
    {
        const NiPathInterpolator::Location a = path->GetLoc(c.percentage);
        const NiPathInterpolator::Location b = path->GetLoc(c.same);
        EXPECT_EQ(a.m_uiFirst, b.m_uiFirst) << c.percentage;
        EXPECT_NEAR(a.m_fParameter, b.m_fParameter, 1e-5f) << c.percentage;
    }
    // Exactly one lap is not wrapped to 0; otherwise the end of the path could not be reached.
    const NiPathInterpolator::Location end = path->GetLoc(1.0f);
    EXPECT_EQ(end.m_uiFirst, 1u);
    EXPECT_EQ(end.m_fParameter, 1.0f);
    // A quarter of the arc is half of the first segment.
    const NiPathInterpolator::Location quarter = path->GetLoc(0.25f);
    EXPECT_EQ(quarter.m_uiFirst, 0u);
    EXPECT_NEAR(quarter.m_fParameter, 0.5f, 1e-4f);
    // NaN compares false with every number and so passes through ordinary range checks. It must
    // still end in a real segment, here the first.
    const NiPathInterpolator::Location odd = path->GetLoc(std::nanf(""));
    EXPECT_EQ(odd.m_uiFirst, 0u);
}

TEST(PathInterpolatorTest, PathsWithoutASegmentHaveNoValue)
{
    NiQuatTransform untouched;
    untouched.SetTranslate(NiPoint3(5, 5, 5));
    // No key and one key both leave the path without a segment. The two flags below bring in the
    // length and the follow rotation, which need a segment too.
    for (uint32_t keys : {0u, 1u})
    {
        NiPosData* data = keys ? LinearPath({{0.0f, {1, 1, 1}}}) : new NiPosData;
        NiPathInterpolatorPtr path = new NiPathInterpolator(data, IdentityPercentage());
        path->SetFlag(NiPathInterpolator::CONSTANT_VELOCITY, true);
        path->SetFlag(NiPathInterpolator::FOLLOW, true);
        NiQuatTransform value = untouched;
        EXPECT_FALSE(path->Update(0.5f, nullptr, value)) << keys;
        EXPECT_EQ(value, untouched) << keys;
    }
    // The path has a segment here, but without percentage keys there is no place on it to ask for.
    NiPathInterpolatorPtr noPercentage =
        new NiPathInterpolator(LinearPath({{0.0f, {0, 0, 0}}, {1.0f, {1, 0, 0}}}), nullptr);
    NiQuatTransform value = untouched;
    EXPECT_FALSE(noPercentage->Update(0.5f, nullptr, value));
    EXPECT_EQ(value, untouched);
}

TEST(PathInterpolatorTest, FollowerFacesAlongThePathOrBackwardsWhenFlipped)
{
    NiPathInterpolatorPtr path = new NiPathInterpolator(
        LinearPath({{0.0f, {0, 0, 0}}, {1.0f, {4, 0, 0}}}), IdentityPercentage());
    // First key, second key and parameter: halfway along the only segment.
    const NiPathInterpolator::Location middle{0, 1, 0.5f};
    NiRotMatrix identity;
    identity.MakeIdentity();
    EXPECT_EQ(path->ComputeFollowRotation(middle), identity);
    path->SetFlag(NiPathInterpolator::FLIP, true);
    EXPECT_EQ(path->ComputeFollowRotation(middle).GetColumn(0), NiPoint3(-1, 0, 0));
    // Switched off again, or column 1 below would point to -X.
    path->SetFlag(NiPathInterpolator::FLIP, false);
    path->SetFollowAxis(1);
    EXPECT_EQ(path->ComputeFollowRotation(middle).GetColumn(1), NiPoint3(1, 0, 0));

    // A straight path has curvature 0 everywhere, so it banks by the full
    // angle.
    path->SetFollowAxis(0);
    path->SetFlag(NiPathInterpolator::BANK, true);
    path->SetMaxBankAngle(0.5f);
    path->SetBankDirection(-1);
    // The unbanked rotation is the identity, so the whole angle is the bank. The direction of -1
    // does not show, because the measured angle has no sign.
    EXPECT_NEAR(RotationAngle(path->ComputeFollowRotation(middle)), 0.5f, 1e-5f);
}

TEST(PathInterpolatorTest, BankGrowsWithCurvatureUpToTheMaximum)
{
    auto* data = new NiPosData;
    data->ReplaceKeys(
        KeysOf<TcbPoint3Key>(
            {{0.0f, {0, 0, 0}}, {0.3f, {3, 1, 0}}, {0.6f, {4, 4, 0}}, {1.0f, {8, 5, 0}}}),
        4, KEY_TCB);
    NiPathInterpolatorPtr path = new NiPathInterpolator(data, IdentityPercentage());
    ASSERT_GT(path->GetMaxCurvature(), 0.0f);
    path->SetFlag(NiPathInterpolator::BANK, true);
    path->SetMaxBankAngle(0.8f);
    for (float t : {0.1f, 0.4f, 0.9f})
    {
        const NiPathInterpolator::Location location{1, 2, t};
        const float curvature =
            ComputePathFrame(t, KeyTypeOps::KeyAt(data->GetKeys(), 1, data->GetKeySize()),
                             KeyTypeOps::KeyAt(data->GetKeys(), 2, data->GetKeySize()), KEY_TCB)
                .m_fCurvature;
        // The same location is taken without and with banking. The transpose of a rotation is its
        // inverse, so banked * flat.Transpose() leaves only the bank.
        path->SetFlag(NiPathInterpolator::BANK, false);
        const NiRotMatrix flat = path->ComputeFollowRotation(location);
        path->SetFlag(NiPathInterpolator::BANK, true);
        const NiRotMatrix banked = path->ComputeFollowRotation(location);
        // The share of the maximum curvature goes through atan, and 4 / pi makes a share of 1 give
        // the full 0.8. A share of 0.5 gives 0.4636 * 4 / pi * 0.8 = 0.472, more than half the
        // angle. From the maximum on, the angle stays at 0.8.
        const float expected = curvature < path->GetMaxCurvature()
                                   ? std::atan(curvature / path->GetMaxCurvature()) * 4.0f /
                                         std::numbers::pi_v<float> * 0.8f
                                   : 0.8f;
        EXPECT_NEAR(RotationAngle(banked * flat.Transpose()), expected, 1e-4f) << t;
    }
}

TEST(PathInterpolatorTest, StreamKeepsFieldsAndLinkingComputesTheLength)
{
    EnsureAnimationStarted();
    NiPathInterpolatorPtr path = ThreeKeyPath();
    path->SetFlag(NiPathInterpolator::CONSTANT_VELOCITY, true);
    path->SetFlag(NiPathInterpolator::FOLLOW, true);
    path->SetBankDirection(-1);
    path->SetSmoothing(0.1f);
    path->SetFollowAxis(2);
    NiObjectPtr loaded = AnimationRoundTrip(path);
    auto* typed = NiDynamicCast<NiPathInterpolator>(loaded.Get());
    ASSERT_NE(typed, nullptr);
    // Linking has computed the length by the end of the load, so the flag is clear before anyone
    // asks for it.
    EXPECT_FALSE(typed->GetFlag(NiPathInterpolator::LENGTH_DIRTY));
    EXPECT_NEAR(typed->ComputeTotalLength(), 4.0f, 1e-4f);
    // Gives path a computed length too, so that it and the loaded object are in the same state
    // when compared.
    path->RefreshTotalLength();
    EXPECT_TRUE(path->IsEqual(typed));

    NiObjectPtr clone = path->Clone();
    auto* copy = NiDynamicCast<NiPathInterpolator>(clone.Get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(path->IsEqual(copy));
    // The clone has its own path keys, so editing them leaves the source alone.
    EXPECT_NE(copy->GetPathData(), path->GetPathData());

    NiQuatTransform a;
    NiQuatTransform b;
    ASSERT_TRUE(path->Update(0.3f, nullptr, a));
    ASSERT_TRUE(typed->Update(0.3f, nullptr, b));
    EXPECT_EQ(a, b);
    float begin = 0.0f;
    float end = 0.0f;
    path->GetActiveTimeRange(begin, end);
    // Path keys and percentage keys both run from 0 to 1, so the range is the same for either set.
    EXPECT_EQ(begin, 0.0f);
    EXPECT_EQ(end, 1.0f);
}
