#pragma once
// One weather effect: a particle scene of the graphic data folder "particle"
// whose own emitters are replaced by a WeatherSysEmitter that spawns around
// the camera.

#include "environment/ParticleEffectScene.h"
#include "environment/weather/WeatherEffectSettings.h"
#include "environment/weather/WeatherSysEmitter.h"

class NiCamera;
class NiPSysModifier;

struct WeatherParticleEffect
{
    ParticleEffectScene particles;
    WeatherSysEmitterPtr emitter;
    // The record the effect was built from: where it shows and how weather and wind drive it.
    WeatherEffectSettings settings;
};

// Builds the effect from the scene of (folder, name); false when the resource
// is missing, does not load or holds no particle system.
bool CreateWeatherParticleEffect(std::u16string_view folder, std::u16string_view name,
                                 WeatherParticleEffect& effect,
                                 const WeatherEffectSettings& settings);
void AddWeatherModifier(NiPSysModifier* modifier, WeatherParticleEffect& effect);
// Moves the effect to the camera and runs its particle system to time.
void UpdateWeatherParticleEffect(NiCamera* camera, WeatherParticleEffect& effect, float rate,
                                 float time);
// Draws the effect when it holds particles; false when nothing was drawn.
bool DrawWeatherParticleEffect(NiCamera& camera, WeatherParticleEffect& effect);
void ReleaseWeatherParticleEffect(WeatherParticleEffect& effect);
