#include "engine/animation/interp/NiColorInterpolator.h"

NI_IMPLEMENT_CLASS(NiColorInterpolator, NiKeyBasedInterpolator);
NI_IMPLEMENT_STREAM_CREATE(NiColorInterpolator)
