#include "engine/particle/controllers/NiPSysEmitterSpeedCtlr.h"

NI_IMPLEMENT_CLASS(NiPSysEmitterSpeedCtlr, NiPSysModifierFloatCtlr);
NI_IMPLEMENT_STREAM_CREATE(NiPSysEmitterSpeedCtlr)
