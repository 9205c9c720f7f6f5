#pragma once
// A light that reaches everything equally.

#include "engine/main/scene/lights/NiLight.h"
#include "engine/main/stream/NiFieldObject.h"

class NiAmbientLight : public NiFieldObject<NiAmbientLight, NiLight>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiAmbientLight() = default;

    int32_t GetEffectType() const override { return EFFECT_AMBIENT; }
};

extern template class NiFieldObject<NiAmbientLight, NiLight>;
