#pragma once
// Switches a modifier on and off.

#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/controllers/NiPSysModifierBoolCtlr.h"

class NiPSysModifierActiveCtlr
    : public NiFieldObject<NiPSysModifierActiveCtlr, NiPSysModifierBoolCtlr>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiPSysModifierActiveCtlr() = default;

    void GetTargetBoolValue(bool& value) const override;
    // Calls the modifier's SetActive only for a change.
    void SetTargetBoolValue(bool value) override;

private:
    friend FieldObject;
    static constexpr auto Fields();
};

extern template class NiFieldObject<NiPSysModifierActiveCtlr, NiPSysModifierBoolCtlr>;

using NiPSysModifierActiveCtlrPtr = NiRefPtr<NiPSysModifierActiveCtlr>;
