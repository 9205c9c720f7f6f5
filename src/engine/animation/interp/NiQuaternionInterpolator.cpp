#include "engine/animation/interp/NiQuaternionInterpolator.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiQuaternionInterpolator, NiKeyBasedInterpolator);
NI_IMPLEMENT_STREAM_CREATE(NiQuaternionInterpolator)

template class NiFieldObject<NiQuaternionInterpolator, NiKeyBasedInterpolator>;
