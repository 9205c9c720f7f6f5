#include "engine/main/properties/NiWireframeProperty.h"

NI_IMPLEMENT_CLASS(NiWireframeProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiWireframeProperty)

NiWireframeProperty* NiWireframeProperty::GetDefault()
{
    return static_cast<NiWireframeProperty*>(GetDefaultProperty(WIREFRAME));
}

NiObject* NiWireframeProperty::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiWireframeProperty;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiWireframeProperty::GetDebugStrings(NiDebugStrings& strings) const
{
    AddDebugStrings(strings, "NiWireframeProperty", "m_bWireframe");
}
