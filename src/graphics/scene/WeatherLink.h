#pragma once
// What the graphic system switches of the weather system.

class NiCamera;

class WeatherLink
{
public:
    virtual ~WeatherLink() = default;
    virtual void SetFog(bool on) = 0;
    virtual void ClearFogLock() = 0;
    virtual float GetSunAttenuation() const = 0;
    virtual void DrawParticles(NiCamera& camera) = 0;
};
