#pragma once
// The emitter of a weather effect: it spawns particles in front of the
// current camera, so that rain and snow fill the view wherever the camera
// goes. It emits from its own update at a running rate (birth rate × tick ×
// the weather's multiplier, the fraction carried to the next update) and
// reports the base emitter's class.

#include "engine/particle/emitters/NiPSysEmitter.h"

class NiCamera;
struct WeatherEffectSettings;

class WeatherSysEmitter : public NiPSysEmitter
{
public:
    static constexpr uint32_t kOrder = 1000;

    explicit WeatherSysEmitter(const WeatherEffectSettings& settings);

    void Update(float time, NiPSysData* data) override;

    // Not counted: the weather system sets it every frame.
    void SetCamera(NiCamera* camera) { m_pkCamera = camera; }
    void SetRateMultiplier(float rate) { m_fRateMultiplier = rate; }
    float GetRateMultiplier() const { return m_fRateMultiplier; }
    float GetEmissionCarry() const { return m_fEmissionCarry; }

protected:
    void PlaceNewParticle(NiPoint3& position, NiPoint3& velocity) override;

private:
    NiCamera* m_pkCamera = nullptr;
    float m_fEmitterRadius;
    float m_fBirthRate;
    float m_fRateMultiplier = 1.0f;
    bool m_bEmitOnGround;
    float m_fEmissionCarry = 0.0f;
};

using WeatherSysEmitterPtr = NiRefPtr<WeatherSysEmitter>;
