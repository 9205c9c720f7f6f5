#pragma once
// The modifier controllers that write one float into their modifier.

#include "engine/animation/blend/NiBlendFloatInterpolator.h"
#include "engine/animation/controllers/NiValueInterpController.h"
#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/controllers/NiPSysModifierCtlr.h"

class NiPSysModifierFloatCtlr;
// The value layer the float modifier controllers build on.
using NiPSysModifierFloatLayer =
    NiValueInterpController<NiPSysModifierFloatCtlr, float, NiFloatInterpolator,
                            NiBlendFloatInterpolator, &NiInterpolator::IsFloatValueSupported,
                            NiPSysModifierCtlr>;

class NiPSysModifierFloatCtlr
    : public NiFieldObject<NiPSysModifierFloatCtlr, NiPSysModifierFloatLayer>
{
    NI_DECLARE_ABSTRACT_FIELD_CLASS;

public:
    virtual void GetTargetFloatValue(float& value) const = 0;
    virtual void SetTargetFloatValue(float value) = 0;
    void ReadTargetValue(float& value) const { GetTargetFloatValue(value); }

    void Update(float time) override;

    // Lists no debug header of its own.
    using UnlistedLayer = NiPSysModifierFloatCtlr;

protected:
    NiPSysModifierFloatCtlr() = default;
};

extern template class NiFieldObject<NiPSysModifierFloatCtlr, NiPSysModifierFloatLayer>;

using NiPSysModifierFloatCtlrPtr = NiRefPtr<NiPSysModifierFloatCtlr>;
