#include "engine/main/properties/NiVertexColorProperty.h"

#include "engine/main/properties/NiPropertyFields.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiVertexColorProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiVertexColorProperty)

namespace {
const char* const SourceNames[] = {"SOURCE_IGNORE", "SOURCE_EMISSIVE", "SOURCE_AMB_DIFF"};
const char* const LightingNames[] = {"LIGHTING_E", "LIGHTING_E_A_D"};
} // namespace

constexpr auto NiVertexColorProperty::Fields()
{
    using Self = NiVertexColorProperty;
    return std::tuple{
        NiLegacyFlagsField(&Self::m_usFlags, &NiLegacyPropertyFlags<7>),
        NiCheckedEnumField(&Self::m_eSource, "m_eSource", SourceNames, NiUnknownPropertyMode),
        NiCheckedEnumField(&Self::m_eLighting, "m_eLighting", LightingNames, NiUnknownPropertyMode),
    };
}

template class NiFieldObject<NiVertexColorProperty, NiProperty>;
