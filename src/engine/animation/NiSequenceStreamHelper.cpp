/*
 * Registers the helper's run-time class and stream creation; NiObjectNET supplies the rest.
 */
#include "engine/animation/NiSequenceStreamHelper.h"

NI_IMPLEMENT_CLASS(NiSequenceStreamHelper, NiObjectNET);
NI_IMPLEMENT_STREAM_CREATE(NiSequenceStreamHelper)
