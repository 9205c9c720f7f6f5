/*
 * Supplies the point blend's class record and stream creation through macros.
 */
#include "engine/animation/blend/NiBlendPoint3Interpolator.h"

NI_IMPLEMENT_CLASS(NiBlendPoint3Interpolator, NiBlendInterpolator);
NI_IMPLEMENT_STREAM_CREATE(NiBlendPoint3Interpolator)
