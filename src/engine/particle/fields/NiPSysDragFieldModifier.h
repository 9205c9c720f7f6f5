#pragma once
// Slows particles down, in every direction or only along a direction turned
// with the field object, less so farther away.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/fields/NiPSysFieldModifier.h"

class NiPSysDragFieldModifier : public NiFieldObject<NiPSysDragFieldModifier, NiPSysFieldModifier>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysDragFieldModifier();

    bool GetUseDirection() const { return m_bUseDirection; }
    void SetUseDirection(bool use) { m_bUseDirection = use; }
    const NiPoint3& GetDirection() const { return m_kDirection; }
    void SetDirection(const NiPoint3& direction) { m_kDirection = direction; }

    void Update(float time, NiPSysData* data) override;

private:
    bool m_bUseDirection = false;
    NiPoint3 m_kDirection{0.0f, 0.0f, 0.0f};
};

extern template class NiFieldObject<NiPSysDragFieldModifier, NiPSysFieldModifier>;

using NiPSysDragFieldModifierPtr = NiRefPtr<NiPSysDragFieldModifier>;
