#include "engine/main/extradata/NiIntegersExtraData.h"

NI_IMPLEMENT_CLASS(NiIntegersExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiIntegersExtraData)
