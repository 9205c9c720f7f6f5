/*
 * Binds the air field's spread getter and setter to the shared value controller at compile time,
 * so the class needs no update code; the trailing true requests the clamp.
 */
#pragma once
// Animates an air field's spread, kept within [0, 1].

#include "engine/particle/controllers/NiPSysModifierValueCtlr.h"
#include "engine/particle/fields/NiPSysAirFieldModifier.h"

class NiPSysAirFieldSpreadCtlr
    : public NiPSysModifierValueCtlr<NiPSysAirFieldSpreadCtlr, NiPSysAirFieldModifier,
                                     &NiPSysAirFieldModifier::GetSpread,
                                     &NiPSysAirFieldModifier::SetSpread, true>
{
    NI_DECLARE_CLASS;
};

using NiPSysAirFieldSpreadCtlrPtr = NiRefPtr<NiPSysAirFieldSpreadCtlr>;
