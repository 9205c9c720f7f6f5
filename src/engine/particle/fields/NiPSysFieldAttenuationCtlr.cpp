/*
 * Implements the attenuation controller's class support, naming NiPSysModifierFloatCtlr as the
 * parent.
 */
#include "engine/particle/fields/NiPSysFieldAttenuationCtlr.h"

NI_IMPLEMENT_CLASS(NiPSysFieldAttenuationCtlr, NiPSysModifierFloatCtlr);
