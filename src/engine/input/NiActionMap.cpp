/*
 * Defines the class record that names NiObject as NiActionMap's base.
 */
#include "engine/input/NiActionMap.h"

NI_IMPLEMENT_CLASS(NiActionMap, NiObject);
