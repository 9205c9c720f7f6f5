/*
 * Adds three attenuation factors to a light and stores them as given.
 */
#pragma once
// A light from a point, with constant, linear and quadratic attenuation.

#include "engine/main/scene/lights/NiLight.h"
#include "engine/main/stream/NiFieldObject.h"

class NiPointLight : public NiFieldObject<NiPointLight, NiLight>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPointLight() = default;

    // NiEffectStateSet sorts by this value: anything but EFFECT_TEXTURE goes to its list of
    // lights.
    int32_t GetEffectType() const override { return EFFECT_POINT; }
    float GetConstantAttenuation() const { return m_fAtten0; }
    void SetConstantAttenuation(float value) { m_fAtten0 = value; }
    float GetLinearAttenuation() const { return m_fAtten1; }
    void SetLinearAttenuation(float value) { m_fAtten1 = value; }
    float GetQuadraticAttenuation() const { return m_fAtten2; }
    void SetQuadraticAttenuation(float value) { m_fAtten2 = value; }

    void ComputeWorldTransform() override;

private:
    // The defaults leave only the linear term: by the usual formula 1 / (c + l * d + q * d * d),
    // distance 4 gives 1/4.
    float m_fAtten0 = 0.0f;
    float m_fAtten1 = 1.0f;
    float m_fAtten2 = 0.0f;
};

extern template class NiFieldObject<NiPointLight, NiLight>;
