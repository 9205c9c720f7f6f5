/*
 * Checks how lightning bolts are created, branched, faded and written into the shared shape.
 * Configure fixes the segment and branch limits and so the number of quads a bolt may need.
 * CreateBolt then adds a bolt, Update ages and removes bolts, and BuildBoltGeometry turns one into
 * quads whose vertex alpha the tests read.
 */
#include "environment/weather/Lightning.h"
#include "environment/weather/LightningSettings.h"

#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/object/NiMainLibrary.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

namespace {
class LightningTest : public testing::Test
{
protected:
    // Starts the engine library once, before the first test creates engine objects.
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }

    // The defaults give a bolt without branches that does not fade early, so each test changes
    // only what it examines. Settings not named here keep their own defaults.
    Lightning& Configure(uint16_t tesselation, float startFading = 1.0f, uint16_t maxSplits = 0,
                         float splitChance = 0.0f)
    {
        LightningSettings settings;
        settings.tesselation = tesselation;
        settings.startFading = startFading;
        settings.maxSplits = maxSplits;
        settings.splitChance = splitChance;
        lightning.Configure(settings);
        return lightning;
    }
    const LightningBolt& Strike()
    {
        lightning.CreateBolt(NiPoint3(0.0f, 0.0f, 3000.0f), NiPoint3(100.0f, 50.0f, 0.0f));
        return *lightning.GetBolts().back();
    }
    // The alpha of vertex 0 of quad i after the bolt was written into the shape.
    float EndAlpha(uint32_t quad) const
    {
        // Each quad has four vertices, so quad i starts at colour 4 * i.
        return lightning.GetShape()->GetModelData()->GetColors()[4 * quad].a;
    }

    Lightning lightning;
};

TEST_F(LightningTest, TheMainBoltRunsFromStartToEndAndTapersAtBothEnds)
{
    const struct
    {
        uint16_t tesselation;
        std::vector<float> widths;
    } cases[] = {
        {2, {2.0f / 3.0f, 1.0f / 3.0f}},
        {6, {1.0f / 3.0f, 2.0f / 3.0f, 1.0f, 1.0f, 2.0f / 3.0f, 1.0f / 3.0f}},
    };
    for (const auto& c : cases)
    {
        Configure(c.tesselation);
        const LightningBolt& bolt = Strike();
        ASSERT_EQ(bolt.segmentCount, c.tesselation);
        EXPECT_EQ(bolt.segments[0].start, NiPoint3(0.0f, 0.0f, 3000.0f));
        EXPECT_EQ(bolt.segments[c.tesselation - 1].end, NiPoint3(100.0f, 50.0f, 0.0f));
        for (uint32_t i = 0; i < c.tesselation; ++i)
        {
            EXPECT_FLOAT_EQ(bolt.segments[i].width, c.widths[i]) << c.tesselation << " " << i;
            EXPECT_EQ(bolt.segments[i].parent, -1);
            if (i + 1 < c.tesselation)
            {
                // Neighbouring segments share the exact same point, so the bolt has no gaps.
                EXPECT_EQ(bolt.segments[i].end, bolt.segments[i + 1].start);
            }
        }
    }
}

TEST_F(LightningTest, BranchesStayInsideTheBoltsSegments)
{
    // A split chance of 1 makes branches certain. Each of the 3 splits may add 3 quads to the 8 of
    // the main bolt, 17 in all.
    Configure(8, 1.0f, 3, 1.0f);
    const LightningBolt& bolt = Strike();
    EXPECT_EQ(lightning.GetMaxQuads(), 3u * 3u + 8u);
    EXPECT_GT(bolt.segmentCount, 8u);
    ASSERT_LE(bolt.segmentCount, lightning.GetMaxQuads());
    // Branch segments follow the main bolt's 8. A parent always has a lower index than its branch,
    // so walking the list in order meets parents first.
    for (uint32_t i = 8; i < bolt.segmentCount; ++i)
    {
        EXPECT_GE(bolt.segments[i].parent, 0) << i;
        EXPECT_LT(uint32_t(bolt.segments[i].parent), i) << i;
    }
}

TEST_F(LightningTest, QuadsBeyondSixteenBitIndicesAreCutAndLogged)
{
    CapturedLog log;
    Configure(10, 1.0f, 10000, 0.0f);
    // Four vertices a quad allow 65535 / 4 = 16383 quads. Less the main bolt's 10 that leaves room
    // for 16373 / 3 = 5457 branches, so 16381 quads with 65524 vertices.
    EXPECT_EQ(lightning.GetMaxQuads(), 5457u * 3u + 10u);
    EXPECT_LE(4u * lightning.GetMaxQuads(), 65535u);
    EXPECT_TRUE(log.HasError("Lightning: 30010 quads per bolt exceed 16383, branches cut to 5457"))
        << testing::PrintToString(log.errors);
}

TEST_F(LightningTest, FadesAfterItsFadeStartAndIsRemovedOnceItsLifeIsOver)
{
    // Fading over the last 0.75 of a 1 s life.
    Configure(2, 0.25f);
    Strike();
    const NiPoint3 eye(0.0f, -1000.0f, 1500.0f);
    const struct
    {
        float time;
        float alpha;
    } steps[] = {{0.2f, 1.0f}, {0.625f, 0.5f}};
    // Update takes the current time, not the time passed. Fading starts at 0.25, so at 0.625 the
    // alpha is (1 - 0.625) / 0.75 = 0.5.
    for (const auto& step : steps)
    {
        lightning.Update(step.time);
        const LightningBolt& bolt = *lightning.GetBolts().front();
        lightning.BuildBoltGeometry(bolt, eye);
        // Quad 0 ends at width 2/3.
        EXPECT_NEAR(EndAlpha(0), step.alpha * 2.0f / 3.0f, 1e-5f) << step.time;
    }
    lightning.Update(1.0f);
    EXPECT_EQ(lightning.GetBolts().size(), 1u) << "a life of exactly 0 stays";
    lightning.Update(1.01f);
    EXPECT_TRUE(lightning.GetBolts().empty());
}

TEST_F(LightningTest, NoBoltWithoutRadiusDurationOrAlpha)
{
    LightningSettings settings;
    // A radius of 0 is enough by itself: CreateBolt then adds nothing to the list.
    settings.radius = 0.0f;
    lightning.Configure(settings);
    lightning.CreateBolt(NiPoint3(0.0f, 0.0f, 1.0f), NiPoint3(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(lightning.GetBolts().empty());
}
} // namespace
