#pragma once
// Scales particles of one generation up from nothing after birth and down
// again before death.

#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/modifiers/NiPSysModifier.h"

class NiPSysGrowFadeModifier : public NiFieldObject<NiPSysGrowFadeModifier, NiPSysModifier>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysGrowFadeModifier() = default;

    float GetGrowTime() const { return m_fGrowTime; }
    void SetGrowTime(float time) { m_fGrowTime = time; }
    uint16_t GetGrowGeneration() const { return m_usGrowGeneration; }
    void SetGrowGeneration(uint16_t generation) { m_usGrowGeneration = generation; }
    float GetFadeTime() const { return m_fFadeTime; }
    void SetFadeTime(float time) { m_fFadeTime = time; }
    uint16_t GetFadeGeneration() const { return m_usFadeGeneration; }
    void SetFadeGeneration(uint16_t generation) { m_usFadeGeneration = generation; }

    void Update(float time, NiPSysData* data) override;

private:
    float m_fGrowTime = 0.0f;
    uint16_t m_usGrowGeneration = 0;
    float m_fFadeTime = 0.0f;
    uint16_t m_usFadeGeneration = 0;
};

extern template class NiFieldObject<NiPSysGrowFadeModifier, NiPSysModifier>;

using NiPSysGrowFadeModifierPtr = NiRefPtr<NiPSysGrowFadeModifier>;
