#include "engine/main/properties/NiShadeProperty.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiShadeProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiShadeProperty)

template class NiFieldObject<NiShadeProperty, NiProperty>;
