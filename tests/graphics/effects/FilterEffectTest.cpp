// The screen filters' kernels: the tap count's rounding and clamping, the
// Gaussian and edge taps for a target's size, and a filter without a target.
#include "graphics/effects/EdgeFilterEffect.h"
#include "graphics/effects/GaussianFilterEffect.h"
#include "graphics/shadow/ShadowGaussianFilterEffect.h"

#include "engine/main/object/NiMainLibrary.h"
#include "engine/renderer/NiDX9RendererMachine.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

// Gives the filters a recording renderer to draw with; DrawInto takes a filter through setup,
// target, camera and draw in the order the kernel needs.
class FilterEffectTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }

    // Sets the filter up with a target of the size and draws it once, which
    // computes its kernel.
    void DrawInto(FilterEffect& filter, uint32_t width, uint32_t height)
    {
        // A failed assertion leaves only this helper, not the test, so callers check IsKernelDirty
        // before they read the taps.
        ASSERT_TRUE(filter.Initialize());
        filter.SetTarget(NiRenderedTexture::Create(width, height, m_spRenderer));
        NiCameraPtr camera = new NiCamera;
        CopyCameraData(camera, filter);
        ExecuteScreenEffect(filter);
    }

    // The recording device has no shaders; their absence is logged.
    CapturedLog m_kLog;
    NiDX9RendererMachine m_kMachine;
    // Declared after the machine that creates it, so this reference is released first.
    NiDX9RendererPtr m_spRenderer = m_kMachine.Create();
};

TEST_F(FilterEffectTest, KernelSizeIsOddFromThreeToThirteen)
{
    GaussianFilterEffect filter(SHADER_BLURX);
    const struct
    {
        int32_t asked;
        // Even sizes go up to the next odd one, which keeps a middle tap: 4 becomes 5 and 12
        // becomes 13. The limits send 20 to 13 and -7 to 3.
        uint16_t used;
    } cases[] = {{0, 3}, {2, 3}, {4, 5}, {12, 13}, {13, 13}, {20, 13}, {-7, 3}, {7, 7}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(SetKernelSize(filter, c.asked), c.used) << c.asked;
        EXPECT_EQ(filter.GetKernelSize(), c.used) << c.asked;
    }
}

TEST_F(FilterEffectTest, GaussianTapsAreOneTexelApartAndSumToOne)
{
    GaussianFilterEffect filter(SHADER_BLURX);
    SetKernelSize(filter, 3);
    DrawInto(filter, 256, 4);
    ASSERT_FALSE(filter.IsKernelDirty());
    const auto& offsets = filter.GetPixelOffsets();
    const auto& weights = filter.GetPixelWeights();
    EXPECT_FLOAT_EQ(offsets[0], -1.0f / 256.0f);
    EXPECT_FLOAT_EQ(offsets[1], 0.0f);
    EXPECT_FLOAT_EQ(offsets[2], 1.0f / 256.0f);
    // A Gaussian exp(-x * x / (2 * s * s)) with x = 1 and s = 2 gives exp(-1/8). The ratio is
    // tested because scaling the weights to a sum of one does not change it.
    EXPECT_NEAR(weights[0] / weights[1], std::exp(-1.0f / 8.0f), 1e-6f);
    EXPECT_FLOAT_EQ(weights[2], weights[0]);
    EXPECT_NEAR(std::accumulate(weights.begin(), weights.end(), 0.0f), 1.0f, 1e-6f);
    // Taps beyond the kernel size must be zero, as the arrays are longer than three.
    for (size_t i = 3; i < weights.size(); ++i)
    {
        EXPECT_EQ(offsets[i], 0.0f);
        EXPECT_EQ(weights[i], 0.0f);
    }
}

TEST_F(FilterEffectTest, VerticalEdgeTapsSpreadByTheScaleWithOuterWeightsOnly)
{
    EdgeFilterEffect filter(SHADER_BLURYADD);
    filter.SetOffsetScale(2.0f);
    SetKernelSize(filter, 5);
    DrawInto(filter, 4, 512);
    ASSERT_FALSE(filter.IsHorizontal());
    // Five taps stand at -2 to 2 texels, times the scale of 2. The filter is vertical, so a texel
    // is 1/512 of the height, not 1/4 of the width.
    const float offsets[] = {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f};
    const float weights[] = {-1.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_FLOAT_EQ(filter.GetPixelOffsets()[i], offsets[i] / 512.0f) << i;
        EXPECT_EQ(filter.GetPixelWeights()[i], weights[i]) << i;
    }
}

TEST_F(FilterEffectTest, DirectionFollowsTheShader)
{
    EXPECT_TRUE(GaussianFilterEffect(SHADER_BLURX).IsHorizontal());
    EXPECT_FALSE(GaussianFilterEffect(SHADER_BLURY).IsHorizontal());
    EXPECT_TRUE(ShadowGaussianFilterEffect(SHADER_SHADOWMAPGENERATION_FILTERH).IsHorizontal());
    // The shadow filter knows its own horizontal shader only; the general blur counts as vertical
    // here.
    EXPECT_FALSE(ShadowGaussianFilterEffect(SHADER_BLURX).IsHorizontal());
    EXPECT_TRUE(EdgeFilterEffect(SHADER_BLURX).IsHorizontal());
}

TEST_F(FilterEffectTest, WithoutTargetNothingIsDrawnAndTheKernelWaits)
{
    GaussianFilterEffect filter(SHADER_BLURY);
    ASSERT_TRUE(filter.Initialize());
    NiCameraPtr camera = new NiCamera;
    CopyCameraData(camera, filter);
    EXPECT_FALSE(filter.IsReady());
    ExecuteScreenEffect(filter);
    // A draw without a target must leave the kernel dirty, or the later draw would use taps never
    // computed for its size.
    EXPECT_TRUE(filter.IsKernelDirty());

    filter.SetTarget(NiRenderedTexture::Create(64, 32, m_spRenderer));
    EXPECT_TRUE(filter.IsReady());
    ExecuteScreenEffect(filter);
    EXPECT_FALSE(filter.IsKernelDirty());
    // No size was set, so tap 2 lying one texel from the middle also shows that the default kernel
    // has three taps; with five it would be the middle one.
    EXPECT_FLOAT_EQ(filter.GetPixelOffsets()[2], 1.0f / 32.0f);
}

} // namespace
