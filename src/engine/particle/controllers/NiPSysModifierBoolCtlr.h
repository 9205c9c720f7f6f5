/*
 * Fixes the value layer to bool, so that concrete controllers need only supply GetTargetValue and
 * SetTargetValue.
 */
#pragma once
// The modifier controllers that write one bool into their modifier.

#include "engine/animation/blend/NiBlendBoolInterpolator.h"
#include "engine/animation/interp/NiBoolInterpolator.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/controllers/NiPSysModifierValueLayer.h"

// Declared ahead because the alias below names the class as a template argument before its
// definition.
class NiPSysModifierBoolCtlr;
using NiPSysModifierBoolLayer =
    NiPSysModifierValueLayer<NiPSysModifierBoolCtlr, bool, NiBoolInterpolator,
                             NiBlendBoolInterpolator, &NiInterpolator::IsBoolValueSupported>;

class NiPSysModifierBoolCtlr : public NiFieldObject<NiPSysModifierBoolCtlr, NiPSysModifierBoolLayer>
{
    NI_DECLARE_ABSTRACT_FIELD_CLASS;

public:
    // Lists no debug header of its own.
    using UnlistedLayer = NiPSysModifierBoolCtlr;

protected:
    // Protected, since only derived controllers are meant to be constructed.
    NiPSysModifierBoolCtlr() = default;
};

// Fields is defined in the .cpp with a deduced return type, so including files must not
// instantiate this base themselves.
extern template class NiFieldObject<NiPSysModifierBoolCtlr, NiPSysModifierBoolLayer>;

using NiPSysModifierBoolCtlrPtr = NiRefPtr<NiPSysModifierBoolCtlr>;
