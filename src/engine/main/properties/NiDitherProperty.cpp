#include "engine/main/properties/NiDitherProperty.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiDitherProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiDitherProperty)

NiDitherProperty* NiDitherProperty::GetDefault()
{
    return static_cast<NiDitherProperty*>(GetDefaultProperty(DITHER));
}

template class NiFieldObject<NiDitherProperty, NiProperty>;
