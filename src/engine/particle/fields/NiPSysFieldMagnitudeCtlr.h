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
    NI_DECLARE_STREAM_CREATE;

public:
    NiPSysFieldMagnitudeCtlr() = default;
};

using NiPSysFieldMagnitudeCtlrPtr = NiRefPtr<NiPSysFieldMagnitudeCtlr>;
