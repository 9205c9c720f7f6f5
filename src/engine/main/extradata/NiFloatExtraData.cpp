/*
 * Supplies the definitions that the single-float record's header leaves open.
 */
#include "engine/main/extradata/NiFloatExtraData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_FIELD_CLASS(NiFloatExtraData, NiByValueExtraData);
