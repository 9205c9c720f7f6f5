// One frame (0.02 s) of the weather's seven particle effects around a moving
// camera: each system has the weather emitter (400 drops a second, 1.5 s
// lives), age and death, the shared wind and alpha modifiers and the position
// update, as rain and snow have. Drops are born with ages drawn over their
// life, so the counts settle at about 300 particles an effect.

#include "engine/main/scene/NiCamera.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiParticleSystem.h"
#include "engine/particle/modifiers/NiPSysAgeDeathModifier.h"
#include "engine/particle/modifiers/NiPSysPositionModifier.h"
#include "environment/AlphaModifier.h"
#include "environment/weather/WeatherEffectSettings.h"
#include "environment/weather/WeatherSysEmitter.h"
#include "environment/weather/WindModifier.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {
constexpr float kWeatherFrame = 0.02f;
constexpr size_t kEffects = 7;

struct WeatherFrame
{
    WeatherFrame()
    {
        camera = new NiCamera;
        camera->SetViewFrustum(NiViewFrustum(-0.5f, 0.5f, 0.4f, -0.4f, 1.0f, 20000.0f, false));
        alpha = new AlphaModifier;
        wind = new WindModifier;
        wind->SetWind(0.7f, 80.0f);
        WeatherEffectSettings settings;
        settings.birthRate = 400.0f;
        settings.lifeSpan.value = 1.5f;
        settings.speed.value = 900.0f;
        settings.declination.value = 3.14159f;
        settings.emitterRadius = 3000.0f;
        for (size_t i = 0; i < kEffects; ++i)
        {
            Effect& effect = effects[i];
            effect.system = new NiParticleSystem(new NiPSysData(4000));
            effect.system->SetWorldSpace(true);
            effect.emitter = new WeatherSysEmitter(settings);
            effect.system->AddModifier(effect.emitter);
            auto* age = new NiPSysAgeDeathModifier;
            age->SetName("age");
            age->SetOrder(1100);
            effect.system->AddModifier(age);
            effect.system->AddModifier(wind);
            effect.system->AddModifier(alpha);
            auto* position = new NiPSysPositionModifier;
            position->SetName("position");
            position->SetOrder(5000);
            effect.system->AddModifier(position);
            effect.emitter->SetCamera(camera);
        }
        // Three seconds bring every effect to its steady count.
        for (int frame = 0; frame < 150; ++frame)
        {
            Step();
        }
    }

    void Step()
    {
        time += kWeatherFrame;
        camera->SetTranslate(NiPoint3(time * 100.0f, 0.0f, 500.0f));
        camera->Update(time, false);
        for (Effect& effect : effects)
        {
            effect.system->UpdateParticles(time);
        }
    }

    uint32_t Particles() const
    {
        uint32_t count = 0;
        for (const Effect& effect : effects)
        {
            count += effect.system->GetPSysData()->GetActiveVertexCount();
        }
        return count;
    }

    struct Effect
    {
        NiRefPtr<NiParticleSystem> system;
        WeatherSysEmitterPtr emitter;
    };
    NiRefPtr<NiCamera> camera;
    NiRefPtr<AlphaModifier> alpha;
    NiRefPtr<WindModifier> wind;
    std::array<Effect, kEffects> effects;
    float time = 0.0f;
};

void BM_SevenWeatherEffects(benchmark::State& state)
{
    WeatherFrame weather;
    for (auto _ : state)
    {
        weather.Step();
    }
    const uint32_t particles = weather.Particles();
    state.counters["particles"] = particles;
    state.SetItemsProcessed(int64_t(state.iterations()) * particles);
}
BENCHMARK(BM_SevenWeatherEffects);
} // namespace
