#pragma once
// A light that reaches everything equally.

#include "engine/main/scene/lights/NiLight.h"

class NiAmbientLight : public NiLight
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiAmbientLight() = default;

    int32_t GetEffectType() const override { return EFFECT_AMBIENT; }
    NiObject* CreateCopy(NiCloneContext& context) override;
    void GetDebugStrings(NiDebugStrings& strings) const override;
};
