/*
 * Implements the maximum distance controller's class support, naming NiPSysModifierFloatCtlr as
 * the parent.
 */
#include "engine/particle/fields/NiPSysFieldMaxDistanceCtlr.h"

NI_IMPLEMENT_CLASS(NiPSysFieldMaxDistanceCtlr, NiPSysModifierFloatCtlr);
