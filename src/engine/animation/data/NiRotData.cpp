/*
 * Gives NiRotData its runtime class and stream creation, naming NiObject as the parent.
 */
#include "engine/animation/data/NiRotData.h"

NI_IMPLEMENT_CLASS(NiRotData, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiRotData)
