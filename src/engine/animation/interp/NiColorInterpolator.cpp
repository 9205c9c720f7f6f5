#include "engine/animation/interp/NiColorInterpolator.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiColorInterpolator, NiKeyBasedInterpolator);
NI_IMPLEMENT_STREAM_CREATE(NiColorInterpolator)

template class NiFieldObject<NiColorInterpolator, NiKeyBasedInterpolator>;
