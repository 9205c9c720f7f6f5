/*
 * Supplies the field methods and class record of the integer list.
 */
#include "engine/main/extradata/NiIntegersExtraData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_FIELD_CLASS(NiIntegersExtraData, NiByValueExtraData);
