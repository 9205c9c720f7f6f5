/*
 * Binds the vertex colour modes to the shared field machinery: the tuple in Fields() ties each
 * member to its label and name table, and the macro at the end builds the class's methods around
 * it.
 */
#include "engine/main/properties/NiVertexColorProperty.h"

#include "engine/main/properties/NiPropertyFields.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

namespace {
// Position matches the enumerator's value, so entry 2 names SOURCE_AMB_DIFF; a new mode needs its
// name at the same position.
const char* const SourceNames[] = {"SOURCE_IGNORE", "SOURCE_EMISSIVE", "SOURCE_AMB_DIFF"};
const char* const LightingNames[] = {"LIGHTING_E", "LIGHTING_E_A_D"};
} // namespace

constexpr auto NiVertexColorProperty::Fields()
{
    return std::tuple{
        NiLegacyFlagsField(&Self::m_usFlags, &NiLegacyPropertyFlags<7>),
        NiCheckedEnumField(&Self::m_eSource, "m_eSource", SourceNames, NiUnknownPropertyMode),
        NiCheckedEnumField(&Self::m_eLighting, "m_eLighting", LightingNames, NiUnknownPropertyMode),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiVertexColorProperty, NiProperty);
