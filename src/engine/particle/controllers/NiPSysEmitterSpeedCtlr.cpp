/*
 * Registers the speed controller with the float controller as its parent.
 */
#include "engine/particle/controllers/NiPSysEmitterSpeedCtlr.h"

NI_IMPLEMENT_CLASS(NiPSysEmitterSpeedCtlr, NiPSysModifierFloatCtlr);
