#pragma once
// A light from one direction: the x axis of its world rotation.

#include "engine/main/scene/lights/NiLight.h"
#include "engine/main/stream/NiFieldObject.h"

class NiDirectionalLight : public NiFieldObject<NiDirectionalLight, NiLight>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiDirectionalLight() = default;

    int32_t GetEffectType() const override { return EFFECT_DIRECTIONAL; }
    const NiPoint3& GetWorldDirection() const { return m_kWorldDir; }

    void ComputeWorldTransform() override;

private:
    NiPoint3 m_kWorldDir{1.0f, 0.0f, 0.0f};
};

extern template class NiFieldObject<NiDirectionalLight, NiLight>;
