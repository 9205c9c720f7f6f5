/*
 * Binds the shared value controller to an emitter's declination.
 */
#pragma once
// Animates an emitter's declination.

#include "engine/particle/NiPSysEmitter.h"
#include "engine/particle/NiPSysModifierValueCtlr.h"

// The getter and setter are template arguments, so the class needs no fields or update code of its
// own.
class NiPSysEmitterDeclinationCtlr
    : public NiPSysModifierValueCtlr<NiPSysEmitterDeclinationCtlr, NiPSysEmitter,
                                     &NiPSysEmitter::GetDeclination, &NiPSysEmitter::SetDeclination>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiPSysEmitterDeclinationCtlr() = default;
};

using NiPSysEmitterDeclinationCtlrPtr = NiRefPtr<NiPSysEmitterDeclinationCtlr>;
