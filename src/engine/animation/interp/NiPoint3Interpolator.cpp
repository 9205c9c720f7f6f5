#include "engine/animation/interp/NiPoint3Interpolator.h"

NI_IMPLEMENT_CLASS(NiPoint3Interpolator, NiKeyBasedInterpolator);
NI_IMPLEMENT_STREAM_CREATE(NiPoint3Interpolator)
