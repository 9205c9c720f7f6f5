#include "engine/main/properties/NiShadeProperty.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiShadeProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiShadeProperty)

NiShadeProperty* NiShadeProperty::GetDefault()
{
    return static_cast<NiShadeProperty*>(GetDefaultProperty(SHADE));
}

template class NiFieldObject<NiShadeProperty, NiProperty>;
