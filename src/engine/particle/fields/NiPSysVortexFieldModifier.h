/*
 * Adds a single setting, the axis direction, to those of the field base class. It is kept in the
 * field object's own space and at the length given, as Update rotates and unitizes a copy.
 */
#pragma once
// Swirls particles around an axis through the field object.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/fields/NiPSysFieldModifier.h"

class NiPSysVortexFieldModifier
    : public NiFieldObject<NiPSysVortexFieldModifier, NiPSysFieldModifier>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysVortexFieldModifier();

    const NiPoint3& GetDirection() const { return m_kDirection; }
    void SetDirection(const NiPoint3& direction) { m_kDirection = direction; }

    void Update(float time, NiPSysData* data) override;

private:
    // Until this is set or loaded, the field moves nothing.
    NiPoint3 m_kDirection{0.0f, 0.0f, 0.0f};
};

extern template class NiFieldObject<NiPSysVortexFieldModifier, NiPSysFieldModifier>;

using NiPSysVortexFieldModifierPtr = NiRefPtr<NiPSysVortexFieldModifier>;
