#include "engine/main/extradata/NiFloatsExtraData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiFloatsExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiFloatsExtraData)

template class NiFieldObject<NiFloatsExtraData, NiByValueExtraData>;
