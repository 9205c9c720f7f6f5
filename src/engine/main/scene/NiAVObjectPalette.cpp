/*
 * Registers the abstract palette class with NiObject as its base.
 */
#include "engine/main/scene/NiAVObjectPalette.h"

NI_IMPLEMENT_CLASS(NiAVObjectPalette, NiObject);
