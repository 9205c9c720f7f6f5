/*
 * Emits the quaternion interpolator's field-class implementation through a single macro.
 */
#include "engine/animation/interp/NiQuaternionInterpolator.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_FIELD_CLASS(NiQuaternionInterpolator, NiKeyBasedInterpolator);
