/*
 * Tests deep-sea bubbles, the choice of deep water cells, and the fading and the limit of light
 * rays. The bubble tests call an emitter's Update with absolute times and count the particles that
 * reach the system's data, while a water service of constant depth makes the lifespans
 * predictable. The cell test uses a real terrain, and the ray tests call the fade functions
 * directly.
 */
#include "environment/water/DeepSeaBubbleEmitter.h"
#include "environment/water/DeepSeaVolumes.h"
#include "environment/water/DeepWaterCells.h"

#include "GroundFixture.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiParticleSystem.h"
#include "park/ParkServices.h"
#include "park/world/WaterQueries.h"
#include "support/CapturedLog.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Gives one depth for every position, so a bubble's lifespan does not depend on where it starts.
class EvenWater : public WaterQueries
{
public:
    float GetWaterLevel() const override { return depth; }
    float GetWaterDepth(float, float, bool) const override { return depth; }
    float depth = 10.0f;
};

class DeepSeaEffectsTest : public GroundFixture
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }
    // The service slot holds the address of a fixture member, so TearDown has to clear it before
    // the fixture is destroyed.
    void SetUp() override { PARKSERVICES().water = &water; }
    void TearDown() override { PARKSERVICES().water = nullptr; }

    // A bubble emitter of the rate and speed on a fresh system, last emitting at 0.
    DeepSeaBubbleEmitter& MakeEmitter(float rate, float speed)
    {
        // Each call replaces both pointers, so Emitted starts again from the new system, and a
        // reference returned by an earlier call must no longer be used.
        system = new NiParticleSystem(new NiPSysData(64));
        emitter = new DeepSeaBubbleEmitter(0, rate, 5.0f, speed, NiColorA(0, 0, 0, 0), 5.0f, 0.0f);
        system->AddModifier(emitter);
        return *emitter;
    }
    uint16_t Emitted() const { return system->GetPSysData()->GetNumAddedParticles(); }

    EvenWater water;
    NiParticleSystemPtr system;
    DeepSeaBubbleEmitterPtr emitter;
};

TEST_F(DeepSeaEffectsTest, BubblesComeAtTheirRateAndLiveUntilTheSurface)
{
    // A long frame emits at most one second's bubbles.
    DeepSeaBubbleEmitter& slow = MakeEmitter(5.0f, 5.0f);
    // Without the cap, 3 seconds at 5 a second would give 15 bubbles.
    slow.Update(3.0f, system->GetPSysData());
    EXPECT_EQ(Emitted(), 5);
    // Depth 10 at speed 5: two seconds up.
    EXPECT_FLOAT_EQ(system->GetPSysData()->GetParticleInfo()[0].m_fLifeSpan, 2.0f);

    // At 60 frames a second fractions add up to one bubble every 12 frames.
    DeepSeaBubbleEmitter& steady = MakeEmitter(5.0f, 5.0f);
    // Each frame adds only 5 / 60 of a bubble, so an emitter that dropped the fraction would never
    // make one. Frame numbers are kept instead of a total to check the spacing as well.
    std::vector<int> framesWithBubbles;
    for (int frame = 1; frame <= 24; ++frame)
    {
        const uint16_t before = Emitted();
        steady.Update(float(frame) / 60.0f, system->GetPSysData());
        if (Emitted() > before)
        {
            framesWithBubbles.push_back(frame);
        }
    }
    EXPECT_EQ(framesWithBubbles, (std::vector<int>{12, 24}));
}

TEST_F(DeepSeaEffectsTest, BubblesThatCannotRiseAreNeverMade)
{
    // The lifespan is depth over speed, so speed 0 would divide by zero and a negative speed would
    // give a negative life.
    for (const float speed : {0.0f, -5.0f})
    {
        DeepSeaBubbleEmitter& still = MakeEmitter(5.0f, speed);
        still.Update(2.0f, system->GetPSysData());
        EXPECT_EQ(Emitted(), 0) << speed;
    }
}

TEST_F(DeepSeaEffectsTest, DeepCellsAreDrawnOverTheWholeTerrain)
{
    // 257 x 257 vertices: more cells than one 15-bit draw reaches.
    std::unique_ptr<TerrainImpl> terrain = MakeTerrain(8, 33);
    // Neighbouring tiles share their edge vertices: 8 x 32 + 1 = 257 a side, or 66049 cells.
    ASSERT_EQ(terrain->GetVerticesPerSide(), 257);
    float depth = 0.0f;
    EXPECT_EQ(PickDeepWaterCell(*terrain, 1.0f, depth), -1) << "no water";
    terrain->SetWaterOn(true);
    terrain->SetWaterLevel(50.0f);
    int32_t highest = -1;
    // About half of the cells have an index of 32768 or more, so with even draws 200 of them
    // practically cannot all stay below it.
    for (int draw = 0; draw < 200; ++draw)
    {
        const int32_t cell = PickDeepWaterCell(*terrain, 1.0f, depth);
        ASSERT_GE(cell, 0);
        ASSERT_LT(cell, 257 * 257);
        highest = std::max(highest, cell);
    }
    EXPECT_GE(highest, 32768);
    EXPECT_FLOAT_EQ(depth, 50.0f);
    // The minimum is exclusive: a depth of exactly 50 does not count as deeper than 50.
    EXPECT_EQ(PickDeepWaterCell(*terrain, 50.0f, depth), -1) << "not deeper than the minimum";
}

TEST_F(DeepSeaEffectsTest, LightRaysFadeInAndOutOverTheirLifeAndWithDistance)
{
    DeepSeaVolumes rays;
    rays.fadeInOutFactor = 0.25f;
    // The factor is the share of the life spent fading in: 0.125 / 0.25 = 0.5, with full strength
    // at 0.25.
    EXPECT_FLOAT_EQ(rays.LifeFade(0.125f), 0.5f);
    EXPECT_FLOAT_EQ(rays.LifeFade(0.25f), 1.0f);
    EXPECT_FLOAT_EQ(rays.LifeFade(1.0f), 0.0f);
    // A share of 0 or 1 leaves out that phase and never divides by zero.
    rays.fadeInOutFactor = 0.0f;
    EXPECT_FLOAT_EQ(rays.LifeFade(0.0f), 1.0f);
    rays.fadeInOutFactor = 1.0f;
    EXPECT_FLOAT_EQ(rays.LifeFade(0.5f), 0.5f);

    rays.hideDistance = 1000.0f;
    EXPECT_FLOAT_EQ(rays.DistanceFade(800.0f), 1.0f);
    // The fade runs over the last fifth of the hide distance, from 800 to 1000: (1000 - 900) / 200
    // = 0.5. Beyond 1000 it stays at 0 and does not turn negative.
    EXPECT_FLOAT_EQ(rays.DistanceFade(900.0f), 0.5f);
    EXPECT_FLOAT_EQ(rays.DistanceFade(1000.0f), 0.0f);
    EXPECT_FLOAT_EQ(rays.DistanceFade(5000.0f), 0.0f);
}

TEST_F(DeepSeaEffectsTest, AHugeRayLimitFromTheSettingsIsHeldToTheMost)
{
    UseFixtureRecords();
    CapturedLog log;
    DeepSeaVolumes rays;
    // A limit that is too high does not fail the load; it is lowered to the maximum and logged as
    // an error.
    EXPECT_TRUE(rays.LoadSettings());
    EXPECT_EQ(rays.maxVolumes, DeepSeaVolumes::kMostVolumes);
    EXPECT_TRUE(log.HasError("maxnumvolumes 2000000000 is above 1000, 1000 used"))
        << testing::PrintToString(log.errors);
}
} // namespace
