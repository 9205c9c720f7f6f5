#include "engine/animation/interp/NiBoolInterpolator.h"

NI_IMPLEMENT_CLASS(NiBoolInterpolator, NiKeyBasedInterpolator);
NI_IMPLEMENT_STREAM_CREATE(NiBoolInterpolator)
