#pragma once
// The modifier controllers that write one bool into their modifier.

#include "engine/animation/blend/NiBlendBoolInterpolator.h"
#include "engine/animation/controllers/NiValueInterpController.h"
#include "engine/animation/interp/NiBoolInterpolator.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/controllers/NiPSysModifierCtlr.h"

class NiPSysModifierBoolCtlr;
// The value layer the bool modifier controllers build on.
using NiPSysModifierBoolLayer =
    NiValueInterpController<NiPSysModifierBoolCtlr, bool, NiBoolInterpolator,
                            NiBlendBoolInterpolator, &NiInterpolator::IsBoolValueSupported,
                            NiPSysModifierCtlr>;

class NiPSysModifierBoolCtlr : public NiFieldObject<NiPSysModifierBoolCtlr, NiPSysModifierBoolLayer>
{
    NI_DECLARE_ABSTRACT_FIELD_CLASS;

public:
    virtual void GetTargetBoolValue(bool& value) const = 0;
    virtual void SetTargetBoolValue(bool value) = 0;
    void ReadTargetValue(bool& value) const { GetTargetBoolValue(value); }

    void Update(float time) override;

    // Lists no debug header of its own.
    using UnlistedLayer = NiPSysModifierBoolCtlr;

protected:
    NiPSysModifierBoolCtlr() = default;
};

extern template class NiFieldObject<NiPSysModifierBoolCtlr, NiPSysModifierBoolLayer>;

using NiPSysModifierBoolCtlrPtr = NiRefPtr<NiPSysModifierBoolCtlr>;
