/*
 * Lists the depth state for the shared field handling. The flags word holds both switches, so the
 * two view entries go through the getters and have no storage of their own.
 */
#include "engine/main/properties/NiZBufferProperty.h"

#include "engine/main/properties/NiPropertyFields.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/main/stream/NiSceneStream.h"

constexpr auto NiZBufferProperty::Fields()
{
    return std::tuple{
        NiLegacyFlagsField(&Self::m_usFlags, &NiLegacyPropertyFlags<3>),
        NiViewField(&Self::GetZBufferTest, "m_bZTest"),
        NiViewField(&Self::GetZBufferWrite, "m_bZWrite"),
        NiCheckedEnumField(&Self::m_eTest, "m_eTest", NiAlphaProperty::ms_apcTestNames,
                           NiUnknownPropertyMode)
            .Since(NiSceneStream::GetVersion(4, 1, 0, 5)),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiZBufferProperty, NiProperty);
