/*
 * Supplies the class and stream-creation definitions for the colour key data.
 */
#include "engine/animation/data/NiColorData.h"

NI_IMPLEMENT_CLASS(NiColorData, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiColorData)
