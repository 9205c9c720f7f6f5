#include "engine/main/properties/NiSpecularProperty.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiSpecularProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiSpecularProperty)

template class NiFieldObject<NiSpecularProperty, NiProperty>;
