/*
 * Binds the shared float controller body to NiPSysEmitter's speed accessors.
 */
#pragma once
// Animates an emitter's speed.

#include "engine/particle/controllers/NiPSysModifierValueCtlr.h"
#include "engine/particle/emitters/NiPSysEmitter.h"

// Emit reads the speed at birth, so a change affects later particles.
class NiPSysEmitterSpeedCtlr
    : public NiPSysModifierValueCtlr<NiPSysEmitterSpeedCtlr, NiPSysEmitter,
                                     &NiPSysEmitter::GetSpeed, &NiPSysEmitter::SetSpeed>
{
    NI_DECLARE_CLASS;
};

using NiPSysEmitterSpeedCtlrPtr = NiRefPtr<NiPSysEmitterSpeedCtlr>;
