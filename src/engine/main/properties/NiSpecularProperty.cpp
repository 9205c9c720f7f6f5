#include "engine/main/properties/NiSpecularProperty.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiSpecularProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiSpecularProperty)

NiSpecularProperty* NiSpecularProperty::GetDefault()
{
    return static_cast<NiSpecularProperty*>(GetDefaultProperty(SPECULAR));
}

template class NiFieldObject<NiSpecularProperty, NiProperty>;
