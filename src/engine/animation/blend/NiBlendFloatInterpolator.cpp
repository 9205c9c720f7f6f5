/*
 * Expands the class and stream-creation macros, naming NiBlendInterpolator, not the template, as
 * parent.
 */
#include "engine/animation/blend/NiBlendFloatInterpolator.h"

NI_IMPLEMENT_CLASS(NiBlendFloatInterpolator, NiBlendInterpolator);
NI_IMPLEMENT_STREAM_CREATE(NiBlendFloatInterpolator)
