/*
 * Registers the declination controller's class record beneath the float modifier controller.
 */
#include "engine/particle/controllers/NiPSysEmitterDeclinationCtlr.h"

NI_IMPLEMENT_CLASS(NiPSysEmitterDeclinationCtlr, NiPSysModifierFloatCtlr);
