/*
 * Implements the magnitude controller's class support, naming NiPSysModifierFloatCtlr as the
 * parent.
 */
#include "engine/particle/fields/NiPSysFieldMagnitudeCtlr.h"

NI_IMPLEMENT_CLASS(NiPSysFieldMagnitudeCtlr, NiPSysModifierFloatCtlr);
