#pragma once
// The visible side of the weather: up to seven particle effects (rain, snow
// and others) around the camera, the lightning bolts, the Direct3D fog and
// the sun's colours. It simulates nothing: the AI weather writes the weather
// values into it every tick and calls its setters; the graphics options write
// some of its switches, which is why its state is public. The level editor's
// fog and colour dialogs reach it through its park link.

#include "engine/main/math/NiColor.h"
#include "environment/AlphaModifier.h"
#include "environment/TimerUpdate.h"
#include "environment/weather/Lightning.h"
#include "environment/weather/WeatherParticleEffect.h"
#include "environment/weather/WindModifier.h"
#include "graphics/scene/WeatherLink.h"
#include "park/world/WeatherLightSettings.h"
#include "park/world/WeatherSystemLink.h"

#include <array>
#include <cstdint>
#include <memory>

struct EventData;
class IDirect3DDevice9;
class NiColorA;

class CWeatherSystemImpl : public WeatherSystemLink, public WeatherLink
{
public:
    static constexpr uint32_t kEffectSlots = 7;
    // Effect slots with fixed roles: rain, snow, and the one that goes with rain.
    static constexpr uint32_t kRainSlot = 0;
    static constexpr uint32_t kSnowSlot = 1;
    static constexpr uint32_t kRainCompanionSlot = 5;

    CWeatherSystemImpl() = default;
    ~CWeatherSystemImpl() override;
    CWeatherSystemImpl(const CWeatherSystemImpl&) = delete;
    CWeatherSystemImpl& operator=(const CWeatherSystemImpl&) = delete;

    bool Initialize();
    void Shutdown();
    bool LoadSettings();
    // The light colours until a level gives its own: those of the sun's
    // record, so that the shaded sides of things differ from the lit ones.
    void TakeSunColors();
    bool Reset();
    // The timer callback: effects, then light and sky.
    bool Update(const EventData& event);
    void UpdateEmitters(float time);
    // The effects and bolts of one frame seen by that camera.
    void UpdateEffects(NiCamera& camera, float time);
    void UpdateLighting();
    bool Render(NiCamera& camera);
    void SetFogColor(const NiColorA& color);
    void SetFogEnabled(bool enabled);

    // What the AI weather calls.
    void SetTemperature(float temperature) override;
    void SetIntensity(float value) override;
    void UpdatePrecipitation() override;
    void ResetDevice() override { Reset(); }
    void SetWeather(float value) override { weather = value; }
    void SetWind(float value) override { wind = value; }
    void SetWindDirection(float direction) override { windDirection = direction; }
    void SetRaining(bool raining) override { precipitating = raining; }
    bool IsRaining() const override { return precipitating; }
    bool IsActive() const override { return active; }
    float GetTemperature() const override { return temperature; }
    void SetFlash(bool on) override { flashActive = on; }
    void SetFlashBrightness(float value) override { flashValue = value; }
    bool AreParticlesOn() const override { return particlesShown; }
    void SetPrecipitationWind(float speed, float direction) override;
    bool GenerateBolt(const NiPoint3& from, const NiPoint3& to) override;
    float GetCloudHeight() const override { return flashHeight; }
    WeatherLightSettings GetLightSettings() const override;
    void SetLightSettings(const WeatherLightSettings& settings) override;
    void SetFogTableMode(bool linear) override;
    float GetIntensity() const override { return intensity; }
    void HoldFog(const WeatherLightSettings& settings, float value) override;

    // What the graphic system switches around its passes; the lock is also the editor's hold.
    void SetFog(bool on) override { SetFogEnabled(on); }
    void ClearFogLock() override { intensityFrozen = false; }
    // The sun's specular colour already follows the weather (see
    // UpdateLighting), so the frame attenuates it no further.
    float GetSunAttenuation() const override { return 0.0f; }
    void DrawParticles(NiCamera& camera) override { Render(camera); }

    IDirect3DDevice9* device = nullptr;
    std::array<std::unique_ptr<WeatherParticleEffect>, kEffectSlots> effects;
    AlphaModifierPtr alphaModifier;
    WindModifierPtr windModifier;
    // The fog ranges, mode and colour, and the light colours of clear, middle and bad
    // weather; the colours stay white until the sun's or the stored ones arrive.
    WeatherLightSettings light = WhiteLight();
    float temperature = 20.0f;
    float intensity = 0.0f;
    float weather = 0.0f;
    float wind = 0.0f;
    float windDirection = 0.0f;
    bool precipitating = false;
    bool fogEnabled = false;
    bool underwater = false;
    bool fogControl = true;
    bool lightingControl = true;
    bool particlesShown = true;
    bool active = false;
    bool flashActive = false;
    float flashValue = 0.0f;
    uint8_t flashProbability = 1;
    std::unique_ptr<Lightning> lightning;
    float flashHeight = 3000.0f;
    bool intensityFrozen = false;

private:
    static WeatherLightSettings WhiteLight();
    void ReleaseEffects();
    void ApplyFogRange();
    void ApplyWeatherFogColor();
    void SetDeviceState(uint32_t state, uint32_t value);

    TimerUpdate<CWeatherSystemImpl> m_kTimerUpdate{"CWeatherSystemImpl::Update", this,
                                                   &CWeatherSystemImpl::Update};
};
