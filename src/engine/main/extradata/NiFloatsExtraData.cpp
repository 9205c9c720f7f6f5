#include "engine/main/extradata/NiFloatsExtraData.h"

NI_IMPLEMENT_CLASS(NiFloatsExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiFloatsExtraData)
