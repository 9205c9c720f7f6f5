/*
 * Drives a weather emitter, a wind modifier and an alpha fade by hand on small particle systems,
 * then checks the numbers they leave in the particle data. The fixture starts the engine libraries
 * once for the suite, and MakeEmitter builds a system whose capacity sets how many particles can
 * be born. The times passed to Update are absolute, so a test has to pass a later time than before
 * for any time to go by.
 */
#include "environment/AlphaModifier.h"
#include "environment/weather/WeatherEffectSettings.h"
#include "environment/weather/WeatherSysEmitter.h"
#include "environment/weather/WindModifier.h"

#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiParticleLibrary.h"
#include "engine/particle/NiParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
class WeatherEffectsTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        NiMainLibrary::Startup();
        NiParticleLibrary::Startup();
    }

    // A world-space system of maxCount particles with the weather emitter.
    WeatherSysEmitter& MakeEmitter(const WeatherEffectSettings& settings, uint16_t maxCount)
    {
        // The fixture's smart pointers own the system and the emitter, so the returned reference
        // stays good until the next MakeEmitter call replaces them.
        system = new NiParticleSystem(new NiPSysData(maxCount));
        system->SetWorldSpace(true);
        emitter = new WeatherSysEmitter(settings);
        system->AddModifier(emitter);
        return *emitter;
    }
    // Counts particles added but not yet activated. The emitter tests never activate theirs, so
    // this is a running total over all updates so far.
    uint16_t Added() const { return system->GetPSysData()->GetNumAddedParticles(); }

    // A camera at the origin looking along +x with a 90-degree view.
    static NiCamera* ForwardCamera()
    {
        NiCamera* camera = new NiCamera;
        // The half width is 1 at depth 1, a slope of 1 or 45 degrees to each side.
        camera->SetViewFrustum(NiViewFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 5000.0f, false));
        camera->Update(0.0f, true);
        return camera;
    }

    NiParticleSystemPtr system;
    WeatherSysEmitterPtr emitter;
};

TEST_F(WeatherEffectsTest, EmitsARunningFractionOfTheBirthRate)
{
    WeatherEffectSettings settings;
    settings.birthRate = 100.0f;
    WeatherSysEmitter& rain = MakeEmitter(settings, 16);
    rain.SetRateMultiplier(0.25f);
    // 100/s at a quarter over 0.02 s: half a particle an update, carried on.
    std::vector<uint16_t> totals;
    // The running sum reads 0.5, 1.0, 1.5, 2.0 and only whole particles are born, so the totals go
    // 0, 1, 1, 2.
    for (int update = 1; update <= 4; ++update)
    {
        rain.Update(float(update) * 0.02f, system->GetPSysData());
        totals.push_back(Added());
    }
    EXPECT_EQ(totals, (std::vector<uint16_t>{0, 1, 1, 2}));

    // An inactive emitter emits nothing.
    rain.SetActive(false);
    rain.Update(0.1f, system->GetPSysData());
    EXPECT_EQ(Added(), 2);
}

TEST_F(WeatherEffectsTest, AHugeRateFillsOnlyTheFreeSlots)
{
    WeatherEffectSettings settings;
    // Over 0.02 s this asks for 20 million births, far past the 8 slots and past the range of a
    // uint16_t, so the count has to be limited before it is narrowed.
    settings.birthRate = 1.0e9f;
    WeatherSysEmitter& rain = MakeEmitter(settings, 8);
    rain.Update(0.02f, system->GetPSysData());
    EXPECT_EQ(Added(), 8);
    rain.Update(0.04f, system->GetPSysData());
    EXPECT_EQ(Added(), 8);
    // A rate that is not a number emits nothing.
    rain.SetRateMultiplier(std::nanf(""));
    rain.Update(0.06f, system->GetPSysData());
    // The system is already full, so the count could not show a difference. The carry can: a NaN
    // kept there would spoil every later sum.
    EXPECT_EQ(rain.GetEmissionCarry(), 0.0f);
}

TEST_F(WeatherEffectsTest, SpawnsInTheUpperHalfOfTheViewBetweenNearMarginAndRadius)
{
    WeatherEffectSettings settings;
    settings.birthRate = 1000.0f;
    settings.emitterRadius = 1000.0f;
    settings.lifeSpan.value = 100.0f;
    WeatherSysEmitter& rain = MakeEmitter(settings, 64);
    NiRefPtr<NiCamera> camera = ForwardCamera();
    rain.SetCamera(camera);
    rain.Update(0.02f, system->GetPSysData());
    ASSERT_EQ(Added(), 20);
    const NiPSysData& data = *system->GetPSysData();
    // New particles lie behind the active ones, so the walk starts at the added base instead of 0.
    for (uint16_t i = data.GetAddedParticlesBase(); i < data.GetAddedParticlesBase() + Added(); ++i)
    {
        const NiPoint3& p = data.GetVertices()[i];
        // The camera sits at the origin, so the position is also the vector from the camera, and
        // its dot product with an axis is the distance along that axis.
        const float depth = p * camera->GetWorldDirection();
        const float side = p * camera->GetWorldRightVector();
        const float up = p * camera->GetWorldUpVector();
        EXPECT_GE(depth, 201.0f - 1e-3f) << i;
        EXPECT_LE(depth, 1000.0f + 1e-3f) << i;
        // The view's own slope is 1, so 1.2 allows births a little outside its edges: at depth 500
        // a particle may be 600 to the side.
        EXPECT_LE(std::fabs(side), depth * 1.2f + 1e-3f) << i;
        EXPECT_GE(up, -1e-3f) << i;
        EXPECT_LE(up, depth * 1.2f + 1e-3f) << i;
    }
}

TEST_F(WeatherEffectsTest, WindTurnsTheHorizontalMotionAndKeepsTheFall)
{
    WeatherEffectSettings settings;
    MakeEmitter(settings, 4);
    NiPSysData& data = *system->GetPSysData();
    data.AddParticle();
    data.AddParticle();
    data.ActivateAddedParticles();
    data.GetParticleInfo()[0].m_kVelocity = NiPoint3(0.0f, 0.0f, -5.0f);
    data.GetParticleInfo()[1].m_kVelocity = NiPoint3(3.0f, 4.0f, -2.0f);

    NiRefPtr<WindModifier> wind = new WindModifier;
    wind->SetWind(0.0f, 10.0f);
    wind->Update(1.0f, &data);
    const NiPoint3& falling = data.GetParticleInfo()[0].m_kVelocity;
    // The motion's direction is (10, 0, -5), about 11.18 long. Its unit vector scaled by the
    // wind's 10 gives x of about 8.94, while z is left at exactly -5.
    const float length = std::sqrt(100.0f + 25.0f);
    EXPECT_NEAR(falling.x, 10.0f / length * 10.0f, 1e-4f);
    EXPECT_NEAR(falling.y, 0.0f, 1e-6f);
    EXPECT_EQ(falling.z, -5.0f);

    // No wind stops the horizontal motion; the fall stays.
    wind->SetWind(0.0f, 0.0f);
    wind->Update(2.0f, &data);
    EXPECT_EQ(data.GetParticleInfo()[1].m_kVelocity, NiPoint3(0.0f, 0.0f, -2.0f));
}

TEST_F(WeatherEffectsTest, AlphaFadesTheLastSecondAndCreatesTheColoursItNeeds)
{
    // A scene without vertex colours: the fade makes them and lets them light
    // the particles.
    system = new NiParticleSystem(new NiPSysData(4, false));
    NiRefPtr<NiVertexColorProperty> vertexColors = new NiVertexColorProperty;
    system->AttachProperty(vertexColors);
    NiPSysData& data = *system->GetPSysData();
    ASSERT_EQ(data.GetColors(), nullptr);
    NiRefPtr<AlphaModifier> fade = new AlphaModifier;
    system->AddModifier(fade);
    for (uint16_t i = 0; i < 3; ++i)
    {
        data.AddParticle();
    }
    data.ActivateAddedParticles();
    fade->InitializeNewParticle(&data, 2);
    ASSERT_NE(data.GetColors(), nullptr);
    // Only particle 2 was initialized, so white at index 1 shows that the whole new array is
    // filled, not just one entry.
    EXPECT_EQ(data.GetColors()[1], NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(vertexColors->GetSourceMode(), NiVertexColorProperty::SOURCE_AMB_DIFF);

    // With a life of 2, the time left is 1.5, 0.5 and 0. The first is outside the last second and
    // keeps 0.9; the others take the time left as their alpha. Getting 0.5 and not 0.45 shows that
    // the fade sets the alpha and does not scale it.
    const float ages[3] = {0.5f, 1.5f, 2.0f};
    for (uint16_t i = 0; i < 3; ++i)
    {
        data.GetParticleInfo()[i].m_fLifeSpan = 2.0f;
        data.GetParticleInfo()[i].m_fAge = ages[i];
        data.GetColors()[i].a = 0.9f;
    }
    fade->Update(0.0f, &data);
    EXPECT_EQ(data.GetColors()[0].a, 0.9f);
    EXPECT_FLOAT_EQ(data.GetColors()[1].a, 0.5f);
    EXPECT_EQ(data.GetColors()[2].a, 0.0f);
}
} // namespace
