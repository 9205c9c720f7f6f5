#include "engine/main/properties/NiWireframeProperty.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiWireframeProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiWireframeProperty)

NiWireframeProperty* NiWireframeProperty::GetDefault()
{
    return static_cast<NiWireframeProperty*>(GetDefaultProperty(WIREFRAME));
}

template class NiFieldObject<NiWireframeProperty, NiProperty>;
