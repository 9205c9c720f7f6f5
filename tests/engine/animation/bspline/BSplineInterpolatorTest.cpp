/*
 * Checks cubic B-spline interpolation from the basis weights up to saved and cloned interpolators.
 * A spline joins a data object holding the control points, a basis holding their number, and for
 * each channel a handle, the index of its first value in the data. Update maps the time to a
 * parameter from 0 to 1 over the time range, and the basis weights four neighbouring points. A
 * channel whose points do not fit falls back to its constant pose value.
 */
#include "engine/animation/AnimationTestSupport.h"

#include "engine/animation/bspline/NiBSplineCompFloatInterpolator.h"
#include "engine/animation/bspline/NiBSplineCompTransformInterpolator.h"
#include "engine/animation/bspline/NiBSplineFloatInterpolator.h"
#include "engine/animation/bspline/NiBSplinePoint3Interpolator.h"
#include "engine/animation/bspline/NiBSplineTransformInterpolator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
NiBSplineBasisData* MakeBasis(uint32_t quantity)
{
    auto* basis = new NiBSplineBasisData;
    basis->GetDegree3Basis().SetNumControlPoints(quantity);
    return basis;
}

// Control points 0, 1, 2, ... so a one-dimensional channel's value is the
// weighted index, and unit points pick out single weights.
NiBSplineData* MakeRampData(uint32_t count)
{
    std::vector<float> points(count);
    std::iota(points.begin(), points.end(), 0.0f);
    auto* data = new NiBSplineData;
    data->SetControlPoints(std::move(points));
    return data;
}

// Starts from -1, which lies below every ramp value, so an untouched result is noticed; a failed
// update is reported and the test goes on.
float FloatAt(NiInterpolator& interpolator, float time)
{
    float value = -1.0f;
    EXPECT_TRUE(interpolator.Update(time, nullptr, value));
    return value;
}
} // namespace

TEST(BSplineBasisTest, WeightsOfTheFourControlPointsAtAParameter)
{
    struct Case
    {
        uint32_t quantity;
        float u;
        int32_t first;
        float weights[4];
    };
    // The curve has quantity - 3 segments, and u times that number picks one. With 7 points, 0.5 *
    // 4 = 2 lies on a knot, so first is 2 and the fourth weight is 0; with 10, 0.5 * 7 = 3.5 lies
    // in the middle of segment 3, so the weights are symmetric.
    const Case cases[] = {
        {4, 0.5f, 0, {0.125f, 0.375f, 0.375f, 0.125f}},
        {7, 0.5f, 2, {1.0f / 6, 2.0f / 3, 1.0f / 6, 0.0f}},
        {10, 0.5f, 3, {1.0f / 48, 23.0f / 48, 23.0f / 48, 1.0f / 48}},
        {5, 0.25f, 0, {0.125f, 0.59375f, 0.25f, 0.03125f}},
        {6, 0.0f, 0, {1.0f, 0.0f, 0.0f, 0.0f}},
        {6, 1.0f, 2, {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases)
    {
        NiBSplineBasis basis;
        basis.SetNumControlPoints(c.quantity);
        int32_t first = -1;
        int32_t last = -1;
        basis.Compute(c.u, first, last);
        // At u = 1 with 6 points the product is 3, one past the last segment, so first stays at 2
        // and the last point gets all the weight.
        EXPECT_EQ(first, c.first) << "Q " << c.quantity << " u " << c.u;
        EXPECT_EQ(last, c.first + 3) << "Q " << c.quantity << " u " << c.u;
        for (uint32_t j = 0; j < 4; ++j)
        {
            EXPECT_NEAR(basis.GetValue(j), c.weights[j], 1e-6f)
                << "Q " << c.quantity << " u " << c.u << " weight " << j;
        }
    }
}

TEST(BSplineInterpolatorTest, CurveRunsFromTheFirstToTheLastControlPointOverTheTimeSpan)
{
    EnsureAnimationStarted();
    for (uint32_t quantity : {4u, 5u, 9u})
    {
        NiBSplineFloatInterpolatorPtr spline =
            new NiBSplineFloatInterpolator(MakeRampData(quantity), 0, MakeBasis(quantity));
        spline->SetTimeRange(2.0f, 5.0f);
        // Full weight falls on point 0 at the start and on point quantity - 1 at the end, so exact
        // comparison holds.
        EXPECT_EQ(FloatAt(*spline, 2.0f), 0.0f) << quantity;
        EXPECT_EQ(FloatAt(*spline, 5.0f), float(quantity - 1)) << quantity;
        // Times outside the span hold the ends instead of reaching control
        // points before the first or after the last.
        EXPECT_EQ(FloatAt(*spline, -40.0f), 0.0f) << quantity;
        EXPECT_EQ(FloatAt(*spline, 90.0f), float(quantity - 1)) << quantity;
        float begin = 0.0f;
        float end = 0.0f;
        spline->GetActiveTimeRange(begin, end);
        EXPECT_EQ(begin, 2.0f);
        EXPECT_EQ(end, 5.0f);
    }
    NiBSplineFloatInterpolatorPtr fresh = new NiBSplineFloatInterpolator;
    float begin = 1.0f;
    float end = 1.0f;
    fresh->GetActiveTimeRange(begin, end);
    EXPECT_EQ(begin, 0.0f);
    EXPECT_EQ(end, 0.0f);
    EXPECT_EQ(fresh->GetSequenceInterpolator(0.0f, 1.0f), nullptr);
}

TEST(BSplineInterpolatorTest, EqualStartAndEndTimeGiveTheStartOfTheCurve)
{
    NiBSplineFloatInterpolatorPtr spline =
        new NiBSplineFloatInterpolator(MakeRampData(6), 0, MakeBasis(6));
    // A span of zero cannot be divided by, so the parameter has to be fixed at 0, which gives
    // control point 0.
    spline->SetTimeRange(3.0f, 3.0f);
    EXPECT_EQ(FloatAt(*spline, 3.0f), 0.0f);
    EXPECT_EQ(FloatAt(*spline, 7.0f), 0.0f);
}

TEST(BSplineInterpolatorTest, ChannelsThatDoNotFitTheirDataGiveTheConstant)
{
    struct Case
    {
        const char* name;
        uint32_t dataCount;
        uint32_t quantity;
        uint32_t handle;
    };
    // A channel fits when it has at least four points and handle + count does not exceed the data:
    // 8 + 4 = 12 is past 10, and 0 + 6 is past 5.
    const Case cases[] = {
        {"no control points", 10, 4, NiBSplineInterpolator::InvalidHandle},
        {"fewer than four control points", 10, 3, 0},
        {"handle past the data", 10, 4, 8},
        {"count past the data", 5, 6, 0},
        {"huge handle", 10, 4, 0xFFFFFFF0u},
    };
    for (const Case& c : cases)
    {
        NiBSplineFloatInterpolatorPtr spline = new NiBSplineFloatInterpolator(
            MakeRampData(c.dataCount), c.handle, MakeBasis(c.quantity));
        spline->SetTimeRange(0.0f, 1.0f);
        spline->SetPoseValue(42.0f);
        EXPECT_EQ(spline->GetControlPointCount(0), 0u) << c.name;
        EXPECT_TRUE(spline->GetChannelPosed(0)) << c.name;
        EXPECT_EQ(FloatAt(*spline, 0.5f), 42.0f) << c.name;
    }
    // 6 + 4 = 10 just fits; the size is 4 points of 4 bytes, 16.
    NiBSplineFloatInterpolatorPtr fitting =
        new NiBSplineFloatInterpolator(MakeRampData(10), 6, MakeBasis(4));
    EXPECT_EQ(fitting->GetControlPointCount(0), 4u);
    EXPECT_EQ(fitting->GetAllocatedSize(0), 16u);
    EXPECT_FALSE(fitting->GetChannelPosed(0));
}

TEST(BSplineInterpolatorTest, CompactValuesScaleByOffsetAndHalfRange)
{
    auto* data = new NiBSplineData;
    // Three blocks of four equal values. The weights sum to 1, so each block gives the same result
    // at every time: 10 + 1 * 2 = 12, 10 - 1 * 2 = 8 and 10 + 0 * 2 = 10, with 32767 standing for
    // 1.
    data->SetCompactControlPoints(
        {32767, 32767, 32767, 32767, -32767, -32767, -32767, -32767, 0, 0, 0, 0});
    NiBSplineCompFloatInterpolatorPtr spline =
        new NiBSplineCompFloatInterpolator(data, 0, MakeBasis(4));
    spline->SetTimeRange(0.0f, 1.0f);
    spline->SetOffsetAndHalfRange(0, 10.0f, 2.0f);
    EXPECT_NEAR(FloatAt(*spline, 0.3f), 12.0f, 1e-5f);
    spline->SetControlHandle(4, 0);
    EXPECT_NEAR(FloatAt(*spline, 0.6f), 8.0f, 1e-5f);
    spline->SetControlHandle(8, 0);
    EXPECT_NEAR(FloatAt(*spline, 0.7f), 10.0f, 1e-5f);
    EXPECT_EQ(spline->GetAllocatedSize(0), 8u);
    // The compact array holds 12 values: a handle of 9 does not fit.
    spline->SetControlHandle(9, 0);
    EXPECT_EQ(spline->GetControlPointCount(0), 0u);
}

TEST(BSplineInterpolatorTest, TransformNormalisesRotationAndKeepsConstantParts)
{
    // Translation (4 points x 3), rotation (4 x 4, squared length 0.5).
    std::vector<float> points;
    for (int i = 0; i < 4; ++i)
    {
        points.insert(points.end(), {float(i), 0.0f, 0.0f});
    }
    for (int i = 0; i < 4; ++i)
    {
        points.insert(points.end(), {0.5f, 0.0f, 0.0f, 0.5f});
    }
    auto* data = new NiBSplineData;
    data->SetControlPoints(points);
    // Translation takes values 0 to 11, so rotation starts at handle 12; scale has no control
    // points.
    NiBSplineTransformInterpolatorPtr spline = new NiBSplineTransformInterpolator(
        data, 0, 12, NiBSplineInterpolator::InvalidHandle, MakeBasis(4));
    spline->SetTimeRange(0.0f, 2.0f);
    NiQuatTransform value;
    EXPECT_TRUE(spline->Update(2.0f, nullptr, value));
    EXPECT_FLOAT_EQ(value.m_kTranslate.x, 3.0f);
    // The stored length is sqrt(0.5), and 0.5 / sqrt(0.5) = sqrt(0.5), about 0.707.
    EXPECT_NEAR(value.m_kRotate.m_fW, std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(value.m_kRotate.m_fZ, std::sqrt(0.5f), 1e-3f);
    // Scale has neither points nor a pose, so it stays invalid without failing the update.
    EXPECT_FALSE(value.IsScaleValid());
    EXPECT_FALSE(spline->GetChannelPosed(NiBSplineTransformInterpolator::SCALE_CHANNEL));

    NiBSplineTransformInterpolatorPtr empty = new NiBSplineTransformInterpolator;
    // With no valid part at all the update fails; a pose for one part is enough to make it
    // succeed.
    EXPECT_FALSE(empty->Update(1.0f, nullptr, value));
    NiQuatTransform pose;
    pose.SetScale(2.0f);
    empty->SetPoseValue(pose);
    EXPECT_TRUE(empty->Update(1.0f, nullptr, value));
    EXPECT_EQ(value.m_fScale, 2.0f);
    EXPECT_TRUE(empty->GetChannelPosed(NiBSplineTransformInterpolator::SCALE_CHANNEL));
}

TEST(BSplineInterpolatorTest, StreamAndCloneKeepEveryField)
{
    EnsureAnimationStarted();
    auto* data = new NiBSplineData;
    // Both arrays are filled, so saving has to carry each; the spline reads the compact one.
    data->SetControlPoints({1.0f, 2.0f});
    data->SetCompactControlPoints({0, 100, 200, 300, 400, 500, 600, 700});
    NiBSplineBasisDataPtr basis = MakeBasis(4);
    NiBSplineCompTransformInterpolatorPtr spline = new NiBSplineCompTransformInterpolator(
        data, 0, NiBSplineInterpolator::InvalidHandle, 4, basis);
    spline->SetTimeRange(0.5f, 1.5f);
    spline->SetOffsetAndHalfRange(0, 1.0f, 2.0f);
    spline->SetOffsetAndHalfRange(2, 3.0f, 4.0f);

    NiObjectPtr loaded = AnimationRoundTrip(spline);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(spline->IsEqual(loaded));
    auto* typed = NiDynamicCast<NiBSplineCompTransformInterpolator>(loaded.Get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->GetOffset(2), 3.0f);
    EXPECT_EQ(typed->GetData()->GetCompactControlPointCount(), 8u);
    EXPECT_EQ(typed->GetControlHandle(2), 4u);

    NiObjectPtr clone = spline->Clone();
    auto* copy = NiDynamicCast<NiBSplineCompTransformInterpolator>(clone.Get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(spline->IsEqual(copy));
    // A clone shares the control points but gets a basis of its own.
    EXPECT_EQ(copy->GetData(), spline->GetData());
    EXPECT_NE(copy->GetBasisData(), spline->GetBasisData());
    EXPECT_EQ(copy->GetHalfRange(0), 2.0f);

    // The spline layer lists its times, then the data's and the basis' own
    // text.
    NiDebugStrings strings;
    spline->GetDebugStrings(strings);
    NiDebugStrings dataStrings;
    data->GetDebugStrings(dataStrings);
    basis->GetDebugStrings(dataStrings);
    const auto header =
        std::find(strings.begin(), strings.end(), NiDebugClassHeader("NiBSplineInterpolator"));
    // Must stop the test here: it also fails when the header was not found, and the lines below
    // index past the header.
    ASSERT_GE(std::distance(header, strings.end()), 3 + std::ssize(dataStrings));
    EXPECT_EQ(header[1], NiDebugString("m_fStartTime", 0.5f));
    EXPECT_EQ(header[2], NiDebugString("m_fEndTime", 1.5f));
    EXPECT_TRUE(std::equal(dataStrings.begin(), dataStrings.end(), header + 3));
}
