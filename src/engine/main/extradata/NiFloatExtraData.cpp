#include "engine/main/extradata/NiFloatExtraData.h"

NI_IMPLEMENT_CLASS(NiFloatExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiFloatExtraData)
