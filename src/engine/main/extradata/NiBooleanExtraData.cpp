#include "engine/main/extradata/NiBooleanExtraData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiBooleanExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiBooleanExtraData)

template class NiFieldObject<NiBooleanExtraData, NiByValueExtraData>;
