#pragma once
// Scales particles of one generation up from nothing after birth and down
// again before death.

#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/modifiers/NiPSysModifier.h"
#include "engine/particle/modifiers/NiPSysSizeRamp.h"

class NiPSysGrowFadeModifier : public NiFieldObject<NiPSysGrowFadeModifier, NiPSysModifier>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysGrowFadeModifier() = default;

    float GetGrowTime() const { return m_kGrow.m_fTime; }
    void SetGrowTime(float time) { m_kGrow.m_fTime = time; }
    uint16_t GetGrowGeneration() const { return m_kGrow.m_usGeneration; }
    void SetGrowGeneration(uint16_t generation) { m_kGrow.m_usGeneration = generation; }
    float GetFadeTime() const { return m_kFade.m_fTime; }
    void SetFadeTime(float time) { m_kFade.m_fTime = time; }
    uint16_t GetFadeGeneration() const { return m_kFade.m_usGeneration; }
    void SetFadeGeneration(uint16_t generation) { m_kFade.m_usGeneration = generation; }

    void Update(float time, NiPSysData* data) override;

private:
    // Over the age after birth, and over the life left before death.
    NiPSysSizeRamp m_kGrow;
    NiPSysSizeRamp m_kFade;
};

extern template class NiFieldObject<NiPSysGrowFadeModifier, NiPSysModifier>;

using NiPSysGrowFadeModifierPtr = NiRefPtr<NiPSysGrowFadeModifier>;
