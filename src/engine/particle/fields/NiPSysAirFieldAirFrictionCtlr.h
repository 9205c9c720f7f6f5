/*
 * Passes the getter and setter of the field's air friction to NiPSysModifierValueCtlr as template
 * arguments, so the class adds no state or logic of its own.
 */
#pragma once
// Animates an air field's friction, kept within [0, 1].

#include "engine/particle/controllers/NiPSysModifierValueCtlr.h"
#include "engine/particle/fields/NiPSysAirFieldModifier.h"

class NiPSysAirFieldAirFrictionCtlr
    : public NiPSysModifierValueCtlr<NiPSysAirFieldAirFrictionCtlr, NiPSysAirFieldModifier,
                                     &NiPSysAirFieldModifier::GetAirFriction,
                                     &NiPSysAirFieldModifier::SetAirFriction, true>
{
    NI_DECLARE_CLASS;
};

using NiPSysAirFieldAirFrictionCtlrPtr = NiRefPtr<NiPSysAirFieldAirFrictionCtlr>;
