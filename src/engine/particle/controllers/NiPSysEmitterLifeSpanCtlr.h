/*
 * Binds the shared float controller body to NiPSysEmitter's life-span accessors.
 */
#pragma once
// Animates an emitter's life span (not its variation).

#include "engine/particle/controllers/NiPSysModifierValueCtlr.h"
#include "engine/particle/emitters/NiPSysEmitter.h"

// If the bound modifier is not an NiPSysEmitter, reads give 0 and writes do nothing.
class NiPSysEmitterLifeSpanCtlr
    : public NiPSysModifierValueCtlr<NiPSysEmitterLifeSpanCtlr, NiPSysEmitter,
                                     &NiPSysEmitter::GetLifeSpan, &NiPSysEmitter::SetLifeSpan>
{
    NI_DECLARE_CLASS;
};

using NiPSysEmitterLifeSpanCtlrPtr = NiRefPtr<NiPSysEmitterLifeSpanCtlr>;
