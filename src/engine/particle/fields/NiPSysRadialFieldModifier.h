#pragma once
// Pushes particles away from the field object (pulls them in with a negative
// magnitude) in proportion to their distance.

#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/fields/NiPSysFieldModifier.h"

class NiPSysRadialFieldModifier
    : public NiFieldObject<NiPSysRadialFieldModifier, NiPSysFieldModifier>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysRadialFieldModifier();

    float GetRadialType() const { return m_fRadialType; }
    void SetRadialType(float type) { m_fRadialType = type; }

    void Update(float time, NiPSysData* data) override;

private:
    float m_fRadialType = 0.0f;
};

extern template class NiFieldObject<NiPSysRadialFieldModifier, NiPSysFieldModifier>;

using NiPSysRadialFieldModifierPtr = NiRefPtr<NiPSysRadialFieldModifier>;
