/*
 * Holds the macro's class definitions; the behaviour comes from the template base.
 */
#include "engine/particle/fields/NiPSysAirFieldInheritVelocityCtlr.h"

NI_IMPLEMENT_CLASS(NiPSysAirFieldInheritVelocityCtlr, NiPSysModifierFloatCtlr);
