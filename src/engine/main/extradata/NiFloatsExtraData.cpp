/*
 * Supplies the definitions behind the float list's field methods and class record.
 */
#include "engine/main/extradata/NiFloatsExtraData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_FIELD_CLASS(NiFloatsExtraData, NiByValueExtraData);
