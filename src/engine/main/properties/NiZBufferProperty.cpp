#include "engine/main/properties/NiZBufferProperty.h"

#include "engine/main/properties/NiPropertyFields.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiZBufferProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiZBufferProperty)

constexpr auto NiZBufferProperty::Fields()
{
    using Self = NiZBufferProperty;
    return std::tuple{
        NiLegacyFlagsField(&Self::m_usFlags, &NiLegacyPropertyFlags<3>),
        NiViewField(&Self::GetZBufferTest, "m_bZTest"),
        NiViewField(&Self::GetZBufferWrite, "m_bZWrite"),
        NiCheckedEnumField(&Self::m_eTest, "m_eTest", NiAlphaProperty::ms_apcTestNames,
                           NiUnknownPropertyMode)
            .Since(NiSceneStream::GetVersion(4, 1, 0, 5)),
    };
}

template class NiFieldObject<NiZBufferProperty, NiProperty>;
