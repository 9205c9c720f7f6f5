#include "engine/main/properties/NiWireframeProperty.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiWireframeProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiWireframeProperty)

template class NiFieldObject<NiWireframeProperty, NiProperty>;
