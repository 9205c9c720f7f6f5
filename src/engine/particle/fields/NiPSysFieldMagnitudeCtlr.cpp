#include "engine/particle/fields/NiPSysFieldMagnitudeCtlr.h"

NI_IMPLEMENT_CLASS(NiPSysFieldMagnitudeCtlr, NiPSysModifierFloatCtlr);
NI_IMPLEMENT_STREAM_CREATE(NiPSysFieldMagnitudeCtlr)
