#pragma once
// A uniform pull along a direction turned with the field object, optionally
// weakened with distance.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/fields/NiPSysFieldModifier.h"

class NiPSysGravityFieldModifier
    : public NiFieldObject<NiPSysGravityFieldModifier, NiPSysFieldModifier>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysGravityFieldModifier();

    const NiPoint3& GetDirection() const { return m_kDirection; }
    // Also derives the unit direction (a zero direction stays zero).
    void SetDirection(const NiPoint3& direction);

    void Update(float time, NiPSysData* data) override;

private:
    NiPoint3 m_kDirection{0.0f, -1.0f, 0.0f};
    NiPoint3 m_kUnitDirection{0.0f, -1.0f, 0.0f};
};

extern template class NiFieldObject<NiPSysGravityFieldModifier, NiPSysFieldModifier>;

using NiPSysGravityFieldModifierPtr = NiRefPtr<NiPSysGravityFieldModifier>;
