#include "engine/main/geometry/screen/NiScreenGeometry.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiScreenGeometry, NiTriShape);
NI_IMPLEMENT_STREAM_CREATE(NiScreenGeometry);

template class NiFieldObject<NiScreenGeometry, NiTriShape>;
