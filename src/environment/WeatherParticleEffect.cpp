/*
 * Builds, moves, draws and releases a particle effect that follows the camera. Creation clones a
 * loaded scene and replaces its emitters with one driven by the weather settings; each update
 * hands that emitter the camera and moves the scene there before advancing it. Release clears the
 * pointers, after which updating and drawing do nothing.
 */
#include "environment/WeatherParticleEffect.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/particle/NiPSysData.h"
#include "environment/ParticleSceneHelpers.h"
#include "environment/WeatherEffectSettings.h"

namespace {
// Where a new effect waits until the first frame moves it to the camera.
const NiPoint3 kParkedPosition(0.0f, 0.0f, -10000.0f);
} // namespace

// On false the effect may be partly filled, for example with a scene but no particle system.
// ReleaseWeatherParticleEffect copes with that state.
bool CreateWeatherParticleEffect(std::u16string_view folder, std::u16string_view name,
                                 WeatherParticleEffect& effect,
                                 const WeatherEffectSettings& settings)
{
    NiNode* source = effect.resources.LoadScene(folder, name);
    if (!source)
    {
        return false;
    }
    NiCloneContext context;
    context.m_eNameCopyMode = NiCloneContext::COPY_EXACT;
    effect.scene = NiDynamicCast<NiNode>(source->Clone(context));
    if (!effect.scene)
    {
        return false;
    }
    effect.scene->SetTranslate(kParkedPosition);
    effect.particleSystem = FindParticleSystem(effect.scene);
    if (!effect.particleSystem)
    {
        return false;
    }
    // In world space, particles already emitted stay where they are when the scene is moved with
    // the camera.
    effect.particleSystem->SetWorldSpace(true);
    effect.emitter = new WeatherSysEmitter(settings);
    effect.emitter->SetActive(false);
    // The scene's own emitters must go before the new one is added, or the new one could be
    // removed with them.
    RemoveParticleEmitters(*effect.particleSystem);
    effect.particleSystem->AddModifier(effect.emitter);
    effect.particleSystem->SetResetSystem(true);
    effect.scene->Update(0.0f, true);
    effect.particleSystem->UpdateParticles(0.0f);
    effect.aboveWater = settings.aboveWater;
    effect.underWater = settings.underWater;
    effect.precipitation = settings.precipitation;
    effect.weatherFactor = settings.weatherFactor;
    effect.windMinFactor = settings.windMinFactor;
    effect.windMaxFactor = settings.windMaxFactor;
    return true;
}

void AddWeatherModifier(NiPSysModifier* modifier, WeatherParticleEffect& effect)
{
    if (modifier && effect.particleSystem)
    {
        effect.particleSystem->AddModifier(modifier);
    }
}

void UpdateWeatherParticleEffect(NiCamera* camera, WeatherParticleEffect& effect, float rate,
                                 float time)
{
    if (!camera || !effect.scene || !effect.emitter)
    {
        return;
    }
    // Camera and rate are set before the scene update below, so that this frame's update works
    // with them.
    effect.emitter->SetCamera(camera);
    effect.emitter->SetRateMultiplier(rate);
    if (effect.scene->GetTranslate() != camera->GetWorldLocation())
    {
        effect.scene->SetTranslate(camera->GetWorldLocation());
    }
    effect.scene->Update(time, true);
}

bool DrawWeatherParticleEffect(NiCamera& camera, WeatherParticleEffect& effect)
{
    const NiPSysData* data = effect.particleSystem ? effect.particleSystem->GetPSysData() : nullptr;
    // False means that nothing was culled for drawing, which includes an effect with no live
    // particles.
    if (!effect.scene || !data || data->GetActiveVertexCount() == 0)
    {
        return false;
    }
    effect.scene->Cull(camera);
    return true;
}

void ReleaseWeatherParticleEffect(WeatherParticleEffect& effect)
{
    if (effect.emitter)
    {
        // The emitter holds the camera only for the frame it was given.
        effect.emitter->SetCamera(nullptr);
    }
    effect.emitter = nullptr;
    effect.particleSystem = nullptr;
    effect.scene = nullptr;
    effect.resources.ReleaseAll();
}
