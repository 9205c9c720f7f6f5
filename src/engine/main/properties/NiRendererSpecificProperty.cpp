/*
 * Defines a property whose payload is opaque to the engine and is duplicated through its own Copy
 * method.
 */
#include "engine/main/properties/NiRendererSpecificProperty.h"

NI_IMPLEMENT_CLASS(NiRendererSpecificProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiRendererSpecificProperty)

NiRendererSpecificProperty* NiRendererSpecificProperty::GetDefault()
{
    // The cast is unchecked, so the default slot for this type must hold this class or null.
    return static_cast<NiRendererSpecificProperty*>(GetDefaultProperty(RENDERER_SPECIFIC));
}

NiObject* NiRendererSpecificProperty::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiRendererSpecificProperty;
    NiProperty::CopyFieldsTo(copy, context);
    // The payload has a single owner, so the copy needs a duplicate; without data the copy's
    // pointer stays null.
    if (m_pkData)
    {
        copy->m_pkData = m_pkData->Copy();
    }
    return copy;
}

void NiRendererSpecificProperty::GetDebugStrings(NiDebugStrings& strings) const
{
    NiProperty::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiRendererSpecificProperty"));
}
