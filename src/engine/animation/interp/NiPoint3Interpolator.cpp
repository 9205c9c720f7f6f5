/*
 * Emits the point interpolator's field-class implementation through a single macro.
 */
#include "engine/animation/interp/NiPoint3Interpolator.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_FIELD_CLASS(NiPoint3Interpolator, NiKeyBasedInterpolator);
