#include "engine/main/extradata/NiBooleanExtraData.h"

NI_IMPLEMENT_CLASS(NiBooleanExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiBooleanExtraData)
