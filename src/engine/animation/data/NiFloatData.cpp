/*
 * Supplies the class and stream-creation definitions for the float key data.
 */
#include "engine/animation/data/NiFloatData.h"

NI_IMPLEMENT_CLASS(NiFloatData, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiFloatData)
