/*
 * Registers the life-span controller with the float controller as its parent.
 */
#include "engine/particle/controllers/NiPSysEmitterLifeSpanCtlr.h"

NI_IMPLEMENT_CLASS(NiPSysEmitterLifeSpanCtlr, NiPSysModifierFloatCtlr);
