#pragma once
// Switches a modifier on and off.

#include "engine/particle/controllers/NiPSysModifierBoolCtlr.h"

class NiPSysModifierActiveCtlr : public NiPSysModifierBoolCtlr
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiPSysModifierActiveCtlr() = default;

    void GetTargetBoolValue(bool& value) const override;
    // Calls the modifier's SetActive only for a change.
    void SetTargetBoolValue(bool value) override;

    NiObject* CreateCopy(NiCloneContext& context) override;
    void GetDebugStrings(NiDebugStrings& strings) const override;
};

using NiPSysModifierActiveCtlrPtr = NiRefPtr<NiPSysModifierActiveCtlr>;
