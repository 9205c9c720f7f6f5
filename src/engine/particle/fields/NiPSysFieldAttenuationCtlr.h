/*
 * Binds the attenuation accessors of the field base class to the shared value controller, so one
 * controller class serves every kind of field derived from that base.
 */
#pragma once
// Animates a field's attenuation.

#include "engine/particle/controllers/NiPSysModifierValueCtlr.h"
#include "engine/particle/fields/NiPSysFieldModifier.h"

class NiPSysFieldAttenuationCtlr
    : public NiPSysModifierValueCtlr<NiPSysFieldAttenuationCtlr, NiPSysFieldModifier,
                                     &NiPSysFieldModifier::GetAttenuation,
                                     &NiPSysFieldModifier::SetAttenuation>
{
    NI_DECLARE_CLASS;
};

using NiPSysFieldAttenuationCtlrPtr = NiRefPtr<NiPSysFieldAttenuationCtlr>;
