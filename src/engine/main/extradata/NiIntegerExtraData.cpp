#include "engine/main/extradata/NiIntegerExtraData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiIntegerExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiIntegerExtraData)

template class NiFieldObject<NiIntegerExtraData, NiByValueExtraData>;
