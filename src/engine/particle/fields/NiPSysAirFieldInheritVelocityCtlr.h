#pragma once
// Animates how much of its object's motion an air field passes on, kept
// within [0, 1].

#include "engine/particle/controllers/NiPSysModifierValueCtlr.h"
#include "engine/particle/fields/NiPSysAirFieldModifier.h"

class NiPSysAirFieldInheritVelocityCtlr
    : public NiPSysModifierValueCtlr<NiPSysAirFieldInheritVelocityCtlr, NiPSysAirFieldModifier,
                                     &NiPSysAirFieldModifier::GetInheritVelocity,
                                     &NiPSysAirFieldModifier::SetInheritVelocity, true>
{
    NI_DECLARE_CLASS;
};

using NiPSysAirFieldInheritVelocityCtlrPtr = NiRefPtr<NiPSysAirFieldInheritVelocityCtlr>;
