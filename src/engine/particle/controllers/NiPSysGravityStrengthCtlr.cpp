/*
 * Registers the gravity-strength controller with the float controller as its parent.
 */
#include "engine/particle/controllers/NiPSysGravityStrengthCtlr.h"

NI_IMPLEMENT_CLASS(NiPSysGravityStrengthCtlr, NiPSysModifierFloatCtlr);
