#pragma once
// Colours every particle from colour keys laid out over its normalised life
// (age / life span).

#include "engine/animation/data/NiColorData.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/modifiers/NiPSysModifier.h"

class NiPSysColorModifier : public NiFieldObject<NiPSysColorModifier, NiPSysModifier>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysColorModifier() = default;

    NiColorData* GetColorData() const { return m_spColorData; }
    // Also caches the times of the first and last keys.
    void SetColorData(NiColorData* data);

    void Update(float time, NiPSysData* data) override;

private:
    NiColorDataPtr m_spColorData;
    float m_fFirstKeyTime = 0.0f;
    float m_fLastKeyTime = 0.0f;
};

extern template class NiFieldObject<NiPSysColorModifier, NiPSysModifier>;

using NiPSysColorModifierPtr = NiRefPtr<NiPSysColorModifier>;
