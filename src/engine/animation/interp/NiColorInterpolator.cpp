/*
 * Implements the streamed class NiColorInterpolator with NiKeyBasedInterpolator as its parent.
 */
#include "engine/animation/interp/NiColorInterpolator.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_FIELD_CLASS(NiColorInterpolator, NiKeyBasedInterpolator);
