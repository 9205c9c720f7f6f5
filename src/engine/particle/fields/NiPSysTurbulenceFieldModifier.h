#pragma once
// Gives particles random velocity changes, at most once per period (the
// inverse of the frequency) rather than every frame.

#include "engine/particle/fields/NiPSysFieldModifier.h"

class NiPSysTurbulenceFieldModifier : public NiPSysFieldModifier
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiPSysTurbulenceFieldModifier();

    float GetFrequency() const { return m_fFrequency; }
    // Also derives the period.
    void SetFrequency(float frequency);

    void Update(float time, NiPSysData* data) override;

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    float m_fFrequency = 0.0f;
    float m_fFrequencyUpdatePeriod = 0.0f;
    float m_fLastUpdateTime;
};

using NiPSysTurbulenceFieldModifierPtr = NiRefPtr<NiPSysTurbulenceFieldModifier>;
