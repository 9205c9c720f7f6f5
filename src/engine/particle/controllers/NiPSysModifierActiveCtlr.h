#pragma once
// Switches a modifier on and off.

#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/controllers/NiPSysModifierBoolCtlr.h"

class NiPSysModifierActiveCtlr
    : public NiFieldObject<NiPSysModifierActiveCtlr, NiPSysModifierBoolCtlr>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysModifierActiveCtlr() = default;

    void GetTargetValue(bool& value) const override;
    // Calls the modifier's SetActive only for a change.
    void SetTargetValue(bool value) override;
};

extern template class NiFieldObject<NiPSysModifierActiveCtlr, NiPSysModifierBoolCtlr>;

using NiPSysModifierActiveCtlrPtr = NiRefPtr<NiPSysModifierActiveCtlr>;
