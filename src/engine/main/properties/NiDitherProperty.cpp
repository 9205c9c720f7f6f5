#include "engine/main/properties/NiDitherProperty.h"

NI_IMPLEMENT_CLASS(NiDitherProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiDitherProperty)

NiDitherProperty* NiDitherProperty::GetDefault()
{
    return static_cast<NiDitherProperty*>(GetDefaultProperty(DITHER));
}

NiObject* NiDitherProperty::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiDitherProperty;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiDitherProperty::GetDebugStrings(NiDebugStrings& strings) const
{
    AddDebugStrings(strings, "NiDitherProperty", "m_bDither");
}
