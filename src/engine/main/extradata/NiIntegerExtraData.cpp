/*
 * Supplies the field methods and class record of the integer record.
 */
#include "engine/main/extradata/NiIntegerExtraData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_FIELD_CLASS(NiIntegerExtraData, NiByValueExtraData);
