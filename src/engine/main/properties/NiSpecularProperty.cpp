#include "engine/main/properties/NiSpecularProperty.h"

NI_IMPLEMENT_CLASS(NiSpecularProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiSpecularProperty)

NiSpecularProperty* NiSpecularProperty::GetDefault()
{
    return static_cast<NiSpecularProperty*>(GetDefaultProperty(SPECULAR));
}

NiObject* NiSpecularProperty::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiSpecularProperty;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiSpecularProperty::GetDebugStrings(NiDebugStrings& strings) const
{
    AddDebugStrings(strings, "NiSpecularProperty", "m_bSpec");
}
