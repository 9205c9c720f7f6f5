#include "engine/main/extradata/NiFloatExtraData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiFloatExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiFloatExtraData)

template class NiFieldObject<NiFloatExtraData, NiByValueExtraData>;
