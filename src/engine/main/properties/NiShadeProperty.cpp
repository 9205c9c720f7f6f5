#include "engine/main/properties/NiShadeProperty.h"

NI_IMPLEMENT_CLASS(NiShadeProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiShadeProperty)

NiShadeProperty* NiShadeProperty::GetDefault()
{
    return static_cast<NiShadeProperty*>(GetDefaultProperty(SHADE));
}

NiObject* NiShadeProperty::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiShadeProperty;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiShadeProperty::GetDebugStrings(NiDebugStrings& strings) const
{
    AddDebugStrings(strings, "NiShadeProperty", "m_bSmooth");
}
