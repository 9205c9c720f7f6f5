#pragma once
// The visual weather: what the AI weather hands it (temperature, weather,
// fog, wind, rain, lightning) and the fog and light settings stored with the
// AI weather.

#include "engine/main/math/NiPoint3.h"
#include "park/world/WeatherLightSettings.h"

class WeatherSystemLink
{
public:
    virtual ~WeatherSystemLink() = default;

    // Switches the precipitation between rain and snow when the sign changes.
    virtual void SetTemperature(float temperature) = 0;
    // Fog intensity, 0 to 1.
    virtual void SetIntensity(float intensity) = 0;
    // Applies the raining flag.
    virtual void UpdatePrecipitation() = 0;
    virtual void ResetDevice() = 0;

    virtual void SetWeather(float weather) = 0;
    virtual void SetWind(float wind) = 0;
    virtual void SetWindDirection(float direction) = 0;
    virtual void SetRaining(bool raining) = 0;
    virtual bool IsRaining() const = 0;
    // Set by the weather's reset; nothing is updated or drawn while false.
    virtual bool IsActive() const = 0;
    virtual float GetTemperature() const = 0;
    virtual void SetFlash(bool on) = 0;
    virtual void SetFlashBrightness(float brightness) = 0;

    virtual bool AreParticlesOn() const = 0;
    // Speed and direction of the precipitation emitter.
    virtual void SetPrecipitationWind(float speed, float direction) = 0;
    // Generates a bolt through the lightning emitter; false when there is none.
    virtual bool GenerateBolt(const NiPoint3& from, const NiPoint3& to) = 0;
    virtual float GetCloudHeight() const = 0;

    virtual WeatherLightSettings GetLightSettings() const = 0;
    virtual void SetLightSettings(const WeatherLightSettings& settings) = 0;
    // Applies the fog mode to the graphics device as its fog table mode
    // (linear when true, exponential when false) and records it with the
    // ground viewer.
    virtual void SetFogTableMode(bool linear) = 0;

    // The level editor's fog: the intensity in use; the edited settings taken
    // (the fog mode sent only while there is a device) with the intensity held
    // at the edited value, which the weather no longer changes until the hold
    // is cleared.
    virtual float GetIntensity() const = 0;
    virtual void HoldFog(const WeatherLightSettings& settings, float intensity) = 0;
    virtual void ClearFogLock() = 0;
};
