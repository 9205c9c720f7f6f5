/*
 * Enters NiAVObjectPalette in the class table under its base, NiObject.
 */
#include "engine/main/NiAVObjectPalette.h"

NI_IMPLEMENT_CLASS(NiAVObjectPalette, NiObject);
