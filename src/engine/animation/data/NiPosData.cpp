/*
 * Gives NiPosData its runtime class, naming NiObject as the parent, and its stream creation.
 */
#include "engine/animation/data/NiPosData.h"

NI_IMPLEMENT_CLASS(NiPosData, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiPosData)
