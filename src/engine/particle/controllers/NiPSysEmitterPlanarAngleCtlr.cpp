/*
 * Registers the planar-angle controller with the float controller as its parent.
 */
#include "engine/particle/controllers/NiPSysEmitterPlanarAngleCtlr.h"

NI_IMPLEMENT_CLASS(NiPSysEmitterPlanarAngleCtlr, NiPSysModifierFloatCtlr);
