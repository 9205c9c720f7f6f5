/*
 * Supplies the definitions that the boolean record's header only declares.
 */
#include "engine/main/extradata/NiBooleanExtraData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_FIELD_CLASS(NiBooleanExtraData, NiByValueExtraData);
