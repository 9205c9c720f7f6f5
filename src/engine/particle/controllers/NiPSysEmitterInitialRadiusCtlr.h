/*
 * Binds the shared float controller body to NiPSysEmitter's initial-radius accessors.
 */
#pragma once
// Animates the radius an emitter gives new particles.

#include "engine/particle/controllers/NiPSysModifierValueCtlr.h"
#include "engine/particle/emitters/NiPSysEmitter.h"

// NiPSysEmitter::Emit copies the radius into a particle at birth, so this does not resize living
// ones.
class NiPSysEmitterInitialRadiusCtlr
    : public NiPSysModifierValueCtlr<NiPSysEmitterInitialRadiusCtlr, NiPSysEmitter,
                                     &NiPSysEmitter::GetInitialRadius,
                                     &NiPSysEmitter::SetInitialRadius>
{
    NI_DECLARE_CLASS;
};

using NiPSysEmitterInitialRadiusCtlrPtr = NiRefPtr<NiPSysEmitterInitialRadiusCtlr>;
