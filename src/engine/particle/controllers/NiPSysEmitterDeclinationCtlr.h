/*
 * Binds the shared float controller body to NiPSysEmitter's declination accessors.
 */
#pragma once
// Animates an emitter's declination.

#include "engine/particle/controllers/NiPSysModifierValueCtlr.h"
#include "engine/particle/emitters/NiPSysEmitter.h"

// Clamped stays at its default of false, so the animated value is written as it is.
class NiPSysEmitterDeclinationCtlr
    : public NiPSysModifierValueCtlr<NiPSysEmitterDeclinationCtlr, NiPSysEmitter,
                                     &NiPSysEmitter::GetDeclination, &NiPSysEmitter::SetDeclination>
{
    NI_DECLARE_CLASS;
};

using NiPSysEmitterDeclinationCtlrPtr = NiRefPtr<NiPSysEmitterDeclinationCtlr>;
