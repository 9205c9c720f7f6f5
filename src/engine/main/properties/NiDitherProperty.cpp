#include "engine/main/properties/NiDitherProperty.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiDitherProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiDitherProperty)

template class NiFieldObject<NiDitherProperty, NiProperty>;
