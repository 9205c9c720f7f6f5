/*
 * Adds a cone angle and exponent to the point light, with a direction that has a getter but no
 * setter because it follows the world rotation.
 */
#pragma once
// A point light limited to a cone along the x axis of its world rotation.

#include "engine/main/scene/lights/NiPointLight.h"
#include "engine/main/stream/NiFieldObject.h"

class NiSpotLight : public NiFieldObject<NiSpotLight, NiPointLight>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiSpotLight() = default;

    int32_t GetEffectType() const override { return EFFECT_SPOT; }
    const NiPoint3& GetWorldDirection() const { return m_kWorldDir; }
    float GetSpotAngle() const { return m_fSpotAngle; }
    void SetSpotAngle(float angle) { m_fSpotAngle = angle; }
    float GetSpotExponent() const { return m_fSpotExponent; }
    void SetSpotExponent(float exponent) { m_fSpotExponent = exponent; }

    void ComputeWorldTransform() override;

private:
    // Out of date after a change of rotation until ComputeWorldTransform runs again.
    NiPoint3 m_kWorldDir{1.0f, 0.0f, 0.0f};
    float m_fSpotAngle = 0.0f;
    float m_fSpotExponent = 1.0f;
};

extern template class NiFieldObject<NiSpotLight, NiPointLight>;
