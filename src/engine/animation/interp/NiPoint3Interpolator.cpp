#include "engine/animation/interp/NiPoint3Interpolator.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiPoint3Interpolator, NiKeyBasedInterpolator);
NI_IMPLEMENT_STREAM_CREATE(NiPoint3Interpolator)

template class NiFieldObject<NiPoint3Interpolator, NiKeyBasedInterpolator>;
