/*
 * Binds the magnitude accessors of the field base class to the shared value controller; without
 * the clamp argument, negative magnitudes, which reverse a field, stay possible.
 */
#pragma once
// Animates a field's magnitude.

#include "engine/particle/controllers/NiPSysModifierValueCtlr.h"
#include "engine/particle/fields/NiPSysFieldModifier.h"

class NiPSysFieldMagnitudeCtlr
    : public NiPSysModifierValueCtlr<NiPSysFieldMagnitudeCtlr, NiPSysFieldModifier,
                                     &NiPSysFieldModifier::GetMagnitude,
                                     &NiPSysFieldModifier::SetMagnitude>
{
    NI_DECLARE_CLASS;
};

using NiPSysFieldMagnitudeCtlrPtr = NiRefPtr<NiPSysFieldMagnitudeCtlr>;
