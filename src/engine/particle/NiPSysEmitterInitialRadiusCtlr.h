/*
 * Binds the shared value controller to the initial radius of an emitter.
 */
#pragma once
// Animates the radius an emitter gives new particles.

#include "engine/particle/NiPSysEmitter.h"
#include "engine/particle/NiPSysModifierValueCtlr.h"

// Values go through the emitter's own getter and setter, named as template arguments; the class
// holds no state itself.
class NiPSysEmitterInitialRadiusCtlr
    : public NiPSysModifierValueCtlr<NiPSysEmitterInitialRadiusCtlr, NiPSysEmitter,
                                     &NiPSysEmitter::GetInitialRadius,
                                     &NiPSysEmitter::SetInitialRadius>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiPSysEmitterInitialRadiusCtlr() = default;
};

using NiPSysEmitterInitialRadiusCtlrPtr = NiRefPtr<NiPSysEmitterInitialRadiusCtlr>;
