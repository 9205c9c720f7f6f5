#pragma once
// Fades weather particles out during the last second of their life. It
// creates the colour array the fade writes when the effect's scene has none,
// and reports the base modifier's class.

#include "engine/particle/modifiers/NiPSysModifier.h"

class AlphaModifier : public NiPSysModifier
{
public:
    static constexpr uint32_t kOrder = 4000;

    AlphaModifier() : NiPSysModifier("AlphaModifier", kOrder) {}

    void Update(float time, NiPSysData* data) override;
    void InitializeNewParticle(NiPSysData* data, uint16_t index) override;
};

using AlphaModifierPtr = NiRefPtr<AlphaModifier>;
