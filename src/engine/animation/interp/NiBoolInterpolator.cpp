/*
 * Implements the streamed class NiBoolInterpolator with NiKeyBasedInterpolator as its parent.
 */
#include "engine/animation/interp/NiBoolInterpolator.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_FIELD_CLASS(NiBoolInterpolator, NiKeyBasedInterpolator);
