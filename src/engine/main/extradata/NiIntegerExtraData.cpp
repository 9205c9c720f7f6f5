#include "engine/main/extradata/NiIntegerExtraData.h"

NI_IMPLEMENT_CLASS(NiIntegerExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiIntegerExtraData)
