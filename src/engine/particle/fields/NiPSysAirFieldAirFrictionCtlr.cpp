/*
 * Holds the macro's class definitions; the behaviour comes from the template base.
 */
#include "engine/particle/fields/NiPSysAirFieldAirFrictionCtlr.h"

NI_IMPLEMENT_CLASS(NiPSysAirFieldAirFrictionCtlr, NiPSysModifierFloatCtlr);
