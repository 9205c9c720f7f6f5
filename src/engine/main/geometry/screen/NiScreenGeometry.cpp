#include "engine/main/geometry/screen/NiScreenGeometry.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_STREAM_CREATE(NiScreenGeometry);

NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(NiScreenGeometry, NiTriShape);
