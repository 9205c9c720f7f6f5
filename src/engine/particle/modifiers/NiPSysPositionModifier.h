#pragma once
// Moves every particle by its velocity over its elapsed time; the one
// modifier that advances the particles' last update times.

#include "engine/particle/modifiers/NiPSysModifier.h"

class NiPSysPositionModifier : public NiPSysModifier
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiPSysPositionModifier() = default;

    void Update(float time, NiPSysData* data) override;

    NiObject* CreateCopy(NiCloneContext& context) override;
    void GetDebugStrings(NiDebugStrings& strings) const override;
};

using NiPSysPositionModifierPtr = NiRefPtr<NiPSysPositionModifier>;
