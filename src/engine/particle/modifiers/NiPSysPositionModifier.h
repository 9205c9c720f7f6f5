#pragma once
// Moves every particle by its velocity over its elapsed time; the one
// modifier that advances the particles' last update times.

#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/modifiers/NiPSysModifier.h"

class NiPSysPositionModifier : public NiFieldObject<NiPSysPositionModifier, NiPSysModifier>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysPositionModifier() = default;

    void Update(float time, NiPSysData* data) override;
};

extern template class NiFieldObject<NiPSysPositionModifier, NiPSysModifier>;

using NiPSysPositionModifierPtr = NiRefPtr<NiPSysPositionModifier>;
