/*
 * Checks a frame-rate meter from the times fed to AddFrame to the digits shown on a screen
 * overlay. The tests supply the times themselves, so rates, histogram counts and statistics do not
 * depend on a real clock. The meter must be enabled before it can be attached, and UpdateDigits
 * must run before the glyphs follow a new rate. Enabling again clears the measurements and
 * detaches the overlay.
 */
#include "graphicobjects/FrameRateMeter.h"

#include "engine/main/geometry/screen/NiScreenGeometryData.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/scene/NiScreenSpaceCamera.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numeric>

namespace {
class FrameRateMeterTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }

    // Samples whose 20 newest times span 19 frames of the rate.
    void Feed(uint32_t samples, float rate, float start = 0.0f)
    {
        for (uint32_t k = 0; k < samples; ++k)
        {
            meter.AddFrame(start + float(k) / rate);
        }
    }
    // The glyph each digit polygon shows, from its first texture coordinate.
    std::array<uint32_t, 3> Glyphs() const
    {
        std::array<uint32_t, 3> glyphs{};
        NiScreenGeometryData* data = meter.GetGeometry()->GetScreenData();
        for (uint32_t i = 0; i < 3; ++i)
        {
            // Glyphs are stacked vertically in the texture: a v of 0.3125 over a glyph height of
            // 0.0625 is glyph 5. Glyph 10 is the blank.
            const float v = data->GetPolygon(i)->m_pkTexture[0].v;
            glyphs[i] = uint32_t(std::lround(v / meter.GetGlyphHeight()));
        }
        return glyphs;
    }

    // The overlay children a screen holds; detached children leave empty slots.
    static uint32_t Shown(const NiScreenSpaceCamera& camera)
    {
        const NiNode* root = camera.GetScreenScene();
        uint32_t shown = 0;
        for (uint32_t i = 0; i < root->GetChildCount(); ++i)
        {
            // Empty slots still count in GetChildCount, so the pointers are tested instead.
            shown += root->GetAt(i) ? 1 : 0;
        }
        return shown;
    }

    FrameRateMeter meter;
    NiRefPtr<NiScreenSpaceCamera> screen = new NiScreenSpaceCamera;
};

TEST_F(FrameRateMeterTest, ShowsTheLastThreeDigitsWithLeadingBlanks)
{
    struct Case
    {
        float rate;
        std::array<uint32_t, 3> glyphs;
    };
    for (const Case& c : {Case{5.0f, {10, 10, 5}}, Case{40.0f, {10, 4, 0}}, Case{100.0f, {1, 0, 0}},
                          Case{1234.0f, {2, 3, 4}}})
    {
        // One meter serves all four cases; enabling it again clears the previous case's times,
        // after which the overlay has to be attached anew.
        meter.Enable(true);
        meter.AttachTo(screen);
        ASSERT_EQ(meter.GetScreen(), screen.Get());
        Feed(20, c.rate);
        meter.UpdateDigits();
        EXPECT_EQ(Glyphs(), (std::array<uint32_t, 3>{10, 10, 10}))
            << "before the twentieth frame the rate is 0";
        // With this 21st time the rate appears: 19 intervals over their span, for 40 a second 19 /
        // 0.475 s. A rate of 1234 shows as 234.
        meter.AddFrame(20.0f / c.rate);
        EXPECT_EQ(meter.GetFrameRate(), uint32_t(c.rate));
        meter.UpdateDigits();
        EXPECT_EQ(Glyphs(), c.glyphs) << c.rate;
        EXPECT_EQ(meter.GetGeometry()->GetTranslate(), NiPoint3(8.0f, 70.0f, 0.0f));
    }
    EXPECT_FLOAT_EQ(meter.GetGlyphHeight(), 0.0625f);
}

TEST_F(FrameRateMeterTest, EqualTimesMeasureNoRate)
{
    meter.SetHistogramSize(10);
    Feed(21, 50.0f);
    ASSERT_EQ(meter.GetFrameRate(), 50u);
    // The clock's resolution repeats one time for a while.
    const float last = 20.0f / 50.0f;
    for (int k = 0; k < 19; ++k)
    {
        meter.AddFrame(last);
    }
    // One interval of the ring is left: 19 / 0.02 s.
    const uint32_t measured = meter.GetFrameRate();
    EXPECT_NEAR(double(measured), 950.0, 1.0);
    // Now the ring spans 0 s, and dividing by that would give no usable rate.
    for (int k = 0; k < 6; ++k)
    {
        meter.AddFrame(last);
    }
    EXPECT_EQ(meter.GetFrameRate(), measured) << "a ring of equal times keeps the last rate";
    EXPECT_EQ(meter.GetHistogram()[9], 20u) << "50 frames a second count in the last bucket";
    EXPECT_EQ(std::accumulate(meter.GetHistogram(), meter.GetHistogram() + 10, 0u), 20u)
        << "frames of no time count nowhere";
    // maxRate comes from the shortest frame time, now 0, and minRate from the longest, 0.02 s.
    const FrameRateMeter::Statistics still = meter.GetStatistics();
    EXPECT_EQ(still.maxRate, 0.0f) << "no rate from a frame time of 0";
    EXPECT_NEAR(still.minRate, 50.0f, 0.01f);
    EXPECT_TRUE(std::isfinite(still.meanRate) && std::isfinite(still.spread));

    for (int k = 1; k <= 4; ++k)
    {
        // Each new frame lasts 0.25 s, a rate of 4, so all four land in bucket 4.
        meter.AddFrame(last + 0.25f * float(k));
    }
    EXPECT_EQ(meter.GetHistogram()[4], 4u);
}

TEST_F(FrameRateMeterTest, StatisticsDescribeTheFrameTimes)
{
    EXPECT_EQ(meter.GetStatistics().meanRate, 0.0f) << "no frames";
    // The first time is just the start; the second gives the first frame time, 0.5 s, and so a
    // rate of 2.
    meter.AddFrame(1.0f);
    meter.AddFrame(1.5f);
    FrameRateMeter::Statistics one = meter.GetStatistics();
    EXPECT_FLOAT_EQ(one.meanRate, 2.0f);
    EXPECT_EQ(one.spread, 0.0f) << "one sample after the start";

    meter.AddFrame(1.75f);
    meter.AddFrame(2.0f);
    // Frame times 0.5, 0.25, 0.25: mean 1/3 s, deviation sqrt(1/48).
    const FrameRateMeter::Statistics three = meter.GetStatistics();
    EXPECT_FLOAT_EQ(three.meanRate, 3.0f);
    EXPECT_FLOAT_EQ(three.minRate, 2.0f);
    EXPECT_FLOAT_EQ(three.maxRate, 4.0f);
    // The squared differences from the mean sum to 1/24 and are divided by 2, one less than the
    // number of frame times, which gives 1/48.
    const float deviation = std::sqrt(1.0f / 48.0f);
    const float frame = 1.0f / 3.0f;
    // The spread is the distance between the rates one deviation either side of the mean frame
    // time: 1 / (frame - deviation) - 1 / (frame + deviation), about 5.29 - 2.09 = 3.20.
    EXPECT_NEAR(three.spread, 2.0f * deviation / ((frame - deviation) * (frame + deviation)),
                1e-4f);
}

TEST_F(FrameRateMeterTest, EnablingAgainResetsAndRebuilds)
{
    meter.AttachTo(screen);
    EXPECT_EQ(meter.GetScreen(), nullptr) << "nothing to show while switched off";
    meter.Enable(true);
    meter.AttachTo(screen);
    NiScreenGeometry* built = meter.GetGeometry();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(Shown(*screen), 1u);
    meter.SetHistogramSize(4);
    Feed(21, 50.0f);
    ASSERT_EQ(meter.GetFrameRate(), 50u);

    // The histogram goes too, so its size must be set again after Enable.
    meter.Enable(true);
    EXPECT_EQ(meter.GetFrameRate(), 0u);
    EXPECT_EQ(meter.GetStatistics().meanRate, 0.0f);
    EXPECT_EQ(meter.GetHistogram(), nullptr);
    EXPECT_EQ(meter.GetScreen(), nullptr);
    EXPECT_EQ(Shown(*screen), 0u) << "detached by the reset";
    EXPECT_NE(meter.GetGeometry(), nullptr);

    NiRefPtr<NiScreenSpaceCamera> other = new NiScreenSpaceCamera;
    meter.AttachTo(screen);
    meter.AttachTo(other);
    EXPECT_EQ(Shown(*screen), 0u);
    EXPECT_EQ(Shown(*other), 1u) << "moved to the new screen";
    meter.Enable(false);
    EXPECT_EQ(Shown(*other), 0u);
    EXPECT_EQ(meter.GetGeometry(), nullptr);
}
} // namespace
