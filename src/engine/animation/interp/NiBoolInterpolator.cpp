#include "engine/animation/interp/NiBoolInterpolator.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiBoolInterpolator, NiKeyBasedInterpolator);
NI_IMPLEMENT_STREAM_CREATE(NiBoolInterpolator)

template class NiFieldObject<NiBoolInterpolator, NiKeyBasedInterpolator>;
