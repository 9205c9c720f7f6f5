/*
 * Expands the class and stream-creation macros, naming NiBlendInterpolator, not the template, as
 * parent.
 */
#include "engine/animation/blend/NiBlendColorInterpolator.h"

NI_IMPLEMENT_CLASS(NiBlendColorInterpolator, NiBlendInterpolator);
NI_IMPLEMENT_STREAM_CREATE(NiBlendColorInterpolator)
