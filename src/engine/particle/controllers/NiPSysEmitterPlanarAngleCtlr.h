/*
 * Binds the shared float controller body to NiPSysEmitter's planar-angle accessors.
 */
#pragma once
// Animates an emitter's planar angle.

#include "engine/particle/controllers/NiPSysModifierValueCtlr.h"
#include "engine/particle/emitters/NiPSysEmitter.h"

// The value is not wrapped or clamped here before it reaches the setter.
class NiPSysEmitterPlanarAngleCtlr
    : public NiPSysModifierValueCtlr<NiPSysEmitterPlanarAngleCtlr, NiPSysEmitter,
                                     &NiPSysEmitter::GetPlanarAngle, &NiPSysEmitter::SetPlanarAngle>
{
    NI_DECLARE_CLASS;
};

using NiPSysEmitterPlanarAngleCtlrPtr = NiRefPtr<NiPSysEmitterPlanarAngleCtlr>;
