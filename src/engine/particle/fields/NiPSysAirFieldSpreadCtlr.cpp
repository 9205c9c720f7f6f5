/*
 * Implements the spread controller's class support, naming NiPSysModifierFloatCtlr as the parent.
 */
#include "engine/particle/fields/NiPSysAirFieldSpreadCtlr.h"

NI_IMPLEMENT_CLASS(NiPSysAirFieldSpreadCtlr, NiPSysModifierFloatCtlr);
