/*
 * Registers the initial-radius controller with the float controller as its parent.
 */
#include "engine/particle/controllers/NiPSysEmitterInitialRadiusCtlr.h"

NI_IMPLEMENT_CLASS(NiPSysEmitterInitialRadiusCtlr, NiPSysModifierFloatCtlr);
