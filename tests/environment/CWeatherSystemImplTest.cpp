/*
 * Checks the weather system: particle effects, rain and snow, fog, light colours and lightning.
 * The fixture writes three particle scenes into a cast, and Initialize loads them into numbered
 * effect slots, where slot 0 is rain, slot 1 snow and slot 4 mist. Setters store the weather
 * values, while UpdatePrecipitation and UpdateEffects carry them over to the emitters. Fog goes to
 * the device as render states, which the tests read back from the fake renderer's call log.
 * Initialize needs a device, so a renderer is created first in the tests that expect it to
 * succeed.
 */
#include "environment/weather/CWeatherSystemImpl.h"

#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiParticleLibrary.h"
#include "engine/particle/controllers/NiPSysEmitterCtlr.h"
#include "engine/particle/controllers/NiPSysUpdateCtlr.h"
#include "engine/particle/emitters/NiPSysBoxEmitter.h"
#include "engine/renderer/FakeDX9Renderer.h"
#include "graphicobjects/CastFolder.h"
#include "park/world/WeatherLightSettings.h"
#include "support/CapturedLog.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

#include <bit>
#include <optional>

namespace {
// A particle scene as an effect file holds it: a system with its own emitter,
// the controller that drives that emitter and the update controller.
NiNode* EffectScene()
{
    // The root is returned without a reference of its own, so the caller has to take it into a
    // smart pointer at once.
    auto* system = new NiParticleSystem(new NiPSysData(32));
    NiRefPtr<NiPSysBoxEmitter> emitter =
        new NiPSysBoxEmitter("emitter", 10, nullptr, 1.0f, 1.0f, 1.0f);
    system->AddModifier(emitter);
    NiRefPtr<NiPSysEmitterCtlr> driver = new NiPSysEmitterCtlr;
    // The controller finds its emitter by name, so this string must match the name given to the
    // emitter above.
    driver->SetModifierName("emitter");
    driver->SetTarget(system);
    NiRefPtr<NiPSysUpdateCtlr> update = new NiPSysUpdateCtlr;
    update->SetTarget(system);
    auto* root = new NiNode;
    root->AttachChild(system);
    return root;
}

class CWeatherSystemImplTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        NiMainLibrary::Startup();
        NiParticleLibrary::Startup();
    }
    void SetUp() override
    {
        UseFixtureRecords();
        for (const char* name : {"rain", "snow", "mist"})
        {
            m_kCast.WriteModel(std::string("particle/") + name + ".nif",
                               NiRefPtr<NiNode>(EffectScene()));
        }
        m_kCast.Scan();
    }
    void TearDown() override { m_kCast.Registry().Clear(); }

    bool Active(uint32_t slot) const { return weather.effects[slot]->emitter->GetActive(); }
    float Rate(uint32_t slot) const { return weather.effects[slot]->emitter->GetRateMultiplier(); }
    // The values the device last received for a render state, in order.
    std::vector<std::string> StateCalls(FakeDX9Renderer& renderer, int state) const
    {
        // The comma and space end the number, so a search for state 3 does not also match state
        // 34. What remains after the prefix, less the closing bracket, is the value:
        // "SetRenderState(28, 1)" yields "1".
        const std::string prefix = "SetRenderState(" + std::to_string(state) + ", ";
        std::vector<std::string> calls;
        for (const std::string& call :
             static_cast<RecordingDevice9*>(renderer.GetD3DDevice())->GetLog().GetCalls())
        {
            if (call.rfind(prefix, 0) == 0)
            {
                calls.push_back(call.substr(prefix.size(), call.size() - prefix.size() - 1));
            }
        }
        return calls;
    }
    // Direct3D takes float render states as the raw bits in an integer, so 1.0f appears in the log
    // as 1065353216.
    static std::string Bits(float value) { return std::to_string(std::bit_cast<uint32_t>(value)); }

    CastFolder m_kCast;
    CWeatherSystemImpl weather;
};

TEST_F(CWeatherSystemImplTest, FillsTheSlotsInListOrderAndTakesOverTheEffectsEmitters)
{
    FakeDX9Renderer renderer;
    ASSERT_TRUE(weather.Initialize());
    EXPECT_TRUE(weather.IsActive());
    const bool filled[CWeatherSystemImpl::kEffectSlots] = {true, true,  false, false,
                                                           true, false, false};
    for (uint32_t slot = 0; slot < CWeatherSystemImpl::kEffectSlots; ++slot)
    {
        EXPECT_EQ(weather.effects[slot] != nullptr, filled[slot]) << slot;
    }
    const NiParticleSystem& rain = *weather.effects[0]->particles.particleSystem;
    // The effect's own emitter is replaced by the weather system's, so the emission can be
    // controlled here. Rain gets a wind modifier but no alpha modifier, which the snow in slot 1
    // does have.
    EXPECT_EQ(rain.GetModifierByName("emitter"), nullptr);
    EXPECT_NE(rain.GetModifierByName("WeatherSysEmitter"), nullptr);
    EXPECT_NE(rain.GetModifierByName("WindModifier"), nullptr);
    EXPECT_EQ(rain.GetModifierByName("AlphaModifier"), nullptr);
    EXPECT_NE(weather.effects[1]->particles.particleSystem->GetModifierByName("AlphaModifier"),
              nullptr);
    // The old emitter's controller has to go as well, since the emitter it refers to by name is no
    // longer in the system.
    for (NiTimeController* c = rain.GetControllers(); c; c = c->GetNext())
    {
        EXPECT_EQ(NiDynamicCast<NiPSysEmitterCtlr>(c), nullptr);
    }
    // The registry's own scene keeps its emitter.
    EXPECT_NE(weather.effects[0]->particles.scene, nullptr);
    EXPECT_EQ(weather.flashProbability, 100);
    ASSERT_NE(weather.lightning, nullptr);
    EXPECT_EQ(weather.GetCloudHeight(), 2500.0f);
    // The bolt starts at the cloud height checked above and ends on the ground; one successful
    // call must leave exactly one bolt in the list.
    EXPECT_TRUE(weather.GenerateBolt(NiPoint3(0, 0, 2500), NiPoint3(10, 0, 0)));
    EXPECT_EQ(weather.lightning->GetBolts().size(), 1u);
}

TEST_F(CWeatherSystemImplTest, PrecipitationFallsAsRainFromZeroDegreesAndAsSnowBelow)
{
    FakeDX9Renderer renderer;
    ASSERT_TRUE(weather.Initialize());
    weather.SetRaining(true);
    weather.SetTemperature(0.0f);
    weather.UpdatePrecipitation();
    EXPECT_TRUE(Active(0));
    EXPECT_FALSE(Active(1));
    EXPECT_TRUE(Active(4)) << "a free effect follows its above-water flag";
    // The change of temperature swaps rain for snow by itself, without another
    // UpdatePrecipitation. Zero degrees still counts as rain.
    weather.SetTemperature(-1.0f);
    EXPECT_FALSE(Active(0));
    EXPECT_TRUE(Active(1));
    weather.SetRaining(false);
    weather.UpdatePrecipitation();
    EXPECT_FALSE(Active(1));
    // Under water only the effects made for it run.
    weather.underwater = true;
    weather.UpdatePrecipitation();
    EXPECT_TRUE(Active(4));
}

TEST_F(CWeatherSystemImplTest, EffectRatesFollowWeatherAndWind)
{
    FakeDX9Renderer renderer;
    ASSERT_TRUE(weather.Initialize());
    NiRefPtr<NiCamera> camera = new NiCamera;
    const struct
    {
        float weather;
        float wind;
        float rain;
        float mist;
    } cases[] = {
        {0.75f, 1.0f, 0.25f, 0.25f},
        {1.0f, 1.0f, 1.0f, 0.25f},
        {0.0f, 0.6f, 0.25f, 0.6f},
    };
    for (const auto& c : cases)
    {
        weather.SetWeather(c.weather);
        weather.SetWind(c.wind);
        // The setters alone are not enough for this check; the rates are read after UpdateEffects
        // has run with the new values.
        weather.UpdateEffects(*camera, 0.0f);
        EXPECT_FLOAT_EQ(Rate(0), c.rain) << c.weather;
        EXPECT_FLOAT_EQ(Rate(4), c.mist) << c.weather;
    }
    // Under water an effect made for it runs at the full rate.
    weather.underwater = true;
    weather.UpdateEffects(*camera, 0.0f);
    EXPECT_FLOAT_EQ(Rate(4), 1.0f);
}

TEST_F(CWeatherSystemImplTest, IntensitySetsTheFogRangeAndSwitch)
{
    FakeDX9Renderer renderer;
    ASSERT_TRUE(weather.Initialize());
    weather.SetIntensity(0.5f);
    EXPECT_EQ(StateCalls(renderer, D3DRS_FOGSTART).back(), Bits(10000.0f));
    EXPECT_EQ(StateCalls(renderer, D3DRS_FOGEND).back(), Bits(22000.0f));
    EXPECT_EQ(StateCalls(renderer, D3DRS_FOGDENSITY).back(), Bits(0.5f * 0.001f));
    // The log holds the states since the device was made, so a list with one entry also shows that
    // Initialize did not touch the fog switch. Intensity 0 then adds the "0" that turns the fog
    // off.
    EXPECT_EQ(StateCalls(renderer, D3DRS_FOGENABLE), std::vector<std::string>{"1"});
    weather.SetIntensity(0.0f);
    EXPECT_EQ(StateCalls(renderer, D3DRS_FOGENABLE), (std::vector<std::string>{"1", "0"}));

    // A frozen intensity ignores the new value and applies the stored one.
    weather.intensityFrozen = true;
    // The stored intensity is still 0 from the call above, so 0.9 must not replace it until the
    // lock is cleared.
    weather.SetIntensity(0.9f);
    EXPECT_EQ(weather.intensity, 0.0f);
    weather.ClearFogLock();
    weather.SetIntensity(0.9f);
    EXPECT_EQ(weather.intensity, 0.9f);

    weather.SetWeather(1.0f);
    weather.SetFogColor(NiColorA(1.0f, 0.5f, 0.25f, 1.0f));
    // The channels are packed as alpha, red, green, blue and cut down to whole numbers: 0.5 x 255
    // = 127.5 becomes 7F and 0.25 x 255 = 63.75 becomes 3F.
    EXPECT_EQ(StateCalls(renderer, D3DRS_FOGCOLOR).back(), std::to_string(0xFFFF7F3Fu));
}

// Without a level's colours the weather lights the park with the sun
// record's, not white ones, dimming them towards bad weather; a level's
// colours replace them.
TEST_F(CWeatherSystemImplTest, TheSunRecordsColoursLightTheParkUntilALevelGivesItsOwn)
{
    FakeDX9Renderer renderer;
    ASSERT_TRUE(weather.Initialize());
    const WeatherLightSettings taken = weather.GetLightSettings();
    const auto expectColour = [](const NiColor& colour, float r, float g, float b) {
        EXPECT_FLOAT_EQ(colour.r, r);
        EXPECT_FLOAT_EQ(colour.g, g);
        EXPECT_FLOAT_EQ(colour.b, b);
    };
    expectColour(taken.ambient[0], 0.2f, 0.3f, 0.4f);
    expectColour(taken.diffuse[0], 0.9f, 0.8f, 0.7f);
    // The first entry keeps the record's colour, the second is scaled by 191/255, about 0.75, and
    // the third by 127/255, about 0.5. An ambient red of 0.2 therefore ends near 0.1.
    const float bad = 127.0f / 255.0f;
    expectColour(taken.ambient[2], 0.2f * bad, 0.3f * bad, 0.4f * bad);
    expectColour(taken.diffuse[1], 0.9f * 191.0f / 255.0f, 0.8f * 191.0f / 255.0f,
                 0.7f * 191.0f / 255.0f);

    // Default settings are white, so they stand out from the sun record's colours once they have
    // replaced them.
    WeatherLightSettings level;
    weather.SetLightSettings(level);
    expectColour(weather.GetLightSettings().ambient[0], 1.0f, 1.0f, 1.0f);
}

TEST_F(CWeatherSystemImplTest, WithoutADeviceNothingIsUpdatedOrDrawn)
{
    CapturedLog log;
    // No renderer exists here, so Initialize has to report the missing device and leave the system
    // inactive; a later Render must then return false instead of using a device.
    EXPECT_FALSE(weather.Initialize());
    EXPECT_TRUE(log.HasError("WEATHERSYSTEM: GetD3DDevice9() failed!"));
    EXPECT_FALSE(weather.IsActive());
    NiRefPtr<NiCamera> camera = new NiCamera;
    EXPECT_FALSE(weather.Render(*camera));
}
} // namespace
