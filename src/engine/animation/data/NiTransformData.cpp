/*
 * Gives NiTransformData its runtime class and stream creation, naming NiObject as the parent.
 */
#include "engine/animation/data/NiTransformData.h"

NI_IMPLEMENT_CLASS(NiTransformData, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiTransformData)
