#include "engine/main/extradata/NiIntegersExtraData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiIntegersExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiIntegersExtraData)

template class NiFieldObject<NiIntegersExtraData, NiByValueExtraData>;
