/*
 * Implements the NiScreenGeometry class plumbing on top of NiTriShape through one macro.
 */
#include "engine/main/geometry/screen/NiScreenGeometry.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_FIELD_CLASS(NiScreenGeometry, NiTriShape);
