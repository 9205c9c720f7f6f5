/*
 * Describes the property's data once, as a field list from which the field-class machinery derives
 * streaming, comparing, copying and debug text. The packed flags are one stored field, and the
 * views only name their parts.
 */
#include "engine/main/properties/NiAlphaProperty.h"

#include "engine/main/properties/NiPropertyFields.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

// Indexed by TestFunction, so both orders must change together.
const char* const NiAlphaProperty::ms_apcTestNames[TEST_MAX_MODES] = {
    "TEST_ALWAYS",  "TEST_LESS",     "TEST_EQUAL",        "TEST_LESSEQUAL",
    "TEST_GREATER", "TEST_NOTEQUAL", "TEST_GREATEREQUAL", "TEST_NEVER"};

namespace {
// Indexed by AlphaFunction in the same way.
const char* const BlendNames[] = {"ALPHA_ONE",          "ALPHA_ZERO",        "ALPHA_SRCCOLOR",
                                  "ALPHA_INVSRCCOLOR",  "ALPHA_DESTCOLOR",   "ALPHA_INVDESTCOLOR",
                                  "ALPHA_SRCALPHA",     "ALPHA_INVSRCALPHA", "ALPHA_DESTALPHA",
                                  "ALPHA_INVDESTALPHA", "ALPHA_SRCALPHASAT"};
} // namespace

// The return type is deduced, so this definition must precede its use by the macro at the end.
constexpr auto NiAlphaProperty::Fields()
{
    // m_ucTestRef is listed twice: first as data without debug text, then as debug text only,
    // which places it after the test mode.
    return std::tuple{
        NiLegacyFlagsField(&Self::m_usFlags, &NiLegacyPropertyFlags<0x3FFF>),
        NiField(&Self::m_ucTestRef, "m_ucTestRef")
            .Only(NI_FIELD_STREAM | NI_FIELD_COMPARE | NI_FIELD_COPY),
        NiViewField(&Self::GetAlphaBlending, "m_bAlpha"),
        NiViewField(&Self::GetSrcBlendMode, "m_eSrcBlend", BlendNames),
        NiViewField(&Self::GetDestBlendMode, "m_eDestBlend", BlendNames),
        NiViewField(&Self::GetAlphaTesting, "m_bAlphaTest"),
        NiViewField(&Self::GetTestMode, "m_eTestMode", ms_apcTestNames),
        NiField(&Self::m_ucTestRef, "m_ucTestRef").DebugOnly(),
        NiViewField(&Self::GetNoSorter, "m_bNoSorter"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiAlphaProperty, NiProperty);
