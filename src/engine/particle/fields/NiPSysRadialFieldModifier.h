#pragma once
// Pushes particles away from the field object (pulls them in with a negative
// magnitude) in proportion to their distance.

#include "engine/particle/fields/NiPSysFieldModifier.h"

class NiPSysRadialFieldModifier : public NiPSysFieldModifier
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiPSysRadialFieldModifier();

    float GetRadialType() const { return m_fRadialType; }
    void SetRadialType(float type) { m_fRadialType = type; }

    void Update(float time, NiPSysData* data) override;

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    float m_fRadialType = 0.0f;
};

using NiPSysRadialFieldModifierPtr = NiRefPtr<NiPSysRadialFieldModifier>;
