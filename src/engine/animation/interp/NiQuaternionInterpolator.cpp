#include "engine/animation/interp/NiQuaternionInterpolator.h"

NI_IMPLEMENT_CLASS(NiQuaternionInterpolator, NiKeyBasedInterpolator);
NI_IMPLEMENT_STREAM_CREATE(NiQuaternionInterpolator)
