/*
 * Expands the class and stream-creation macros, naming NiBlendInterpolator, not the template, as
 * parent.
 */
#include "engine/animation/blend/NiBlendBoolInterpolator.h"

NI_IMPLEMENT_CLASS(NiBlendBoolInterpolator, NiBlendInterpolator);
NI_IMPLEMENT_STREAM_CREATE(NiBlendBoolInterpolator)
