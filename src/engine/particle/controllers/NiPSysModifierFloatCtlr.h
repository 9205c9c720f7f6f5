/*
 * Fixes the value layer to float, the base on which NiPSysModifierValueCtlr builds the concrete
 * controllers.
 */
#pragma once
// The modifier controllers that write one float into their modifier.

#include "engine/animation/blend/NiBlendFloatInterpolator.h"
#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/controllers/NiPSysModifierValueLayer.h"

// The alias below needs this name before the class is complete, as the layer takes its own derived
// class as an argument.
class NiPSysModifierFloatCtlr;
using NiPSysModifierFloatLayer =
    NiPSysModifierValueLayer<NiPSysModifierFloatCtlr, float, NiFloatInterpolator,
                             NiBlendFloatInterpolator, &NiInterpolator::IsFloatValueSupported>;

class NiPSysModifierFloatCtlr
    : public NiFieldObject<NiPSysModifierFloatCtlr, NiPSysModifierFloatLayer>
{
    NI_DECLARE_ABSTRACT_FIELD_CLASS;

public:
    // Lists no debug header of its own.
    using UnlistedLayer = NiPSysModifierFloatCtlr;

protected:
    // Protected, so the class serves only as a base.
    NiPSysModifierFloatCtlr() = default;
};

// Keeps including files from instantiating the base, whose Fields body is visible only in the
// .cpp.
extern template class NiFieldObject<NiPSysModifierFloatCtlr, NiPSysModifierFloatLayer>;

using NiPSysModifierFloatCtlrPtr = NiRefPtr<NiPSysModifierFloatCtlr>;
