/*
 * Binds the shared value controller to the spread getter and setter of NiPSysAirFieldModifier.
 */
#pragma once
// Animates an air field's spread, kept within [0, 1].

#include "engine/particle/NiPSysAirFieldModifier.h"
#include "engine/particle/NiPSysModifierValueCtlr.h"

// The class passes itself as the first template argument and adds no fields, so the animation
// itself is left to the base.
class NiPSysAirFieldSpreadCtlr
    : public NiPSysModifierValueCtlr<NiPSysAirFieldSpreadCtlr, NiPSysAirFieldModifier,
                                     &NiPSysAirFieldModifier::GetSpread,
                                     &NiPSysAirFieldModifier::SetSpread, true>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiPSysAirFieldSpreadCtlr() = default;
};

using NiPSysAirFieldSpreadCtlrPtr = NiRefPtr<NiPSysAirFieldSpreadCtlr>;
