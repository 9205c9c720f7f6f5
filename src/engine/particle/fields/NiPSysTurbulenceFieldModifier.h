#pragma once
// Gives particles random velocity changes, at most once per period (the
// inverse of the frequency) rather than every frame.

#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/fields/NiPSysFieldModifier.h"

class NiPSysTurbulenceFieldModifier
    : public NiFieldObject<NiPSysTurbulenceFieldModifier, NiPSysFieldModifier>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysTurbulenceFieldModifier();

    float GetFrequency() const { return m_fFrequency; }
    // Also derives the period.
    void SetFrequency(float frequency);

    void Update(float time, NiPSysData* data) override;

private:
    float m_fFrequency = 0.0f;
    float m_fFrequencyUpdatePeriod = 0.0f;
    float m_fLastUpdateTime;
};

extern template class NiFieldObject<NiPSysTurbulenceFieldModifier, NiPSysFieldModifier>;

using NiPSysTurbulenceFieldModifierPtr = NiRefPtr<NiPSysTurbulenceFieldModifier>;
