/*
 * Manages one camera-following particle effect from creation to release. Creation hands a
 * WeatherSysEmitter to the loaded scene, each update passes it the camera and rate before the
 * particles run, and release detaches the camera again.
 */
#include "environment/weather/WeatherParticleEffect.h"

#include "engine/main/scene/NiCamera.h"
#include "environment/weather/WeatherEffectSettings.h"

namespace {
// Where a new effect waits until the first frame moves it to the camera.
const NiPoint3 kParkedPosition(0.0f, 0.0f, -10000.0f);
} // namespace

bool CreateWeatherParticleEffect(std::u16string_view folder, std::u16string_view name,
                                 WeatherParticleEffect& effect,
                                 const WeatherEffectSettings& settings)
{
    effect.emitter = new WeatherSysEmitter(settings);
    // WeatherSysEmitter::Update returns early while inactive, so nothing spawns until the emitter
    // is switched on.
    effect.emitter->SetActive(false);
    if (!effect.particles.Load(folder, name, kParkedPosition, effect.emitter))
    {
        // On failure the effect keeps the new emitter, but its settings stay unchanged.
        return false;
    }
    effect.settings = settings;
    return true;
}

void AddWeatherModifier(NiPSysModifier* modifier, WeatherParticleEffect& effect)
{
    // The call does nothing when the modifier is null or the effect has no particle system.
    if (modifier && effect.particles.particleSystem)
    {
        effect.particles.particleSystem->AddModifier(modifier);
    }
}

void UpdateWeatherParticleEffect(NiCamera* camera, WeatherParticleEffect& effect, float rate,
                                 float time)
{
    NiNode* scene = effect.particles.scene;
    if (!camera || !scene || !effect.emitter)
    {
        return;
    }
    // Camera, rate and scene position must be set before particles.Update, because the emitter
    // uses the first two when it spawns during that update.
    effect.emitter->SetCamera(camera);
    effect.emitter->SetRateMultiplier(rate);
    scene->SetTranslate(camera->GetWorldLocation());
    effect.particles.Update(time);
}

bool DrawWeatherParticleEffect(NiCamera& camera, WeatherParticleEffect& effect)
{
    return effect.particles.Draw(camera);
}

void ReleaseWeatherParticleEffect(WeatherParticleEffect& effect)
{
    if (effect.emitter)
    {
        // The emitter holds the camera only for the frame it was given.
        effect.emitter->SetCamera(nullptr);
    }
    effect.emitter = nullptr;
    effect.particles.Release();
}
