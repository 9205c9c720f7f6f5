#include "engine/main/properties/NiFogProperty.h"

#include "engine/main/properties/NiPropertyFields.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/main/stream/NiSceneStream.h"

namespace {
const char* const FunctionNames[] = {"FOG_Z_LINEAR", "FOG_RANGE_SQ", "FOG_VERTEX_ALPHA"};

// Files from 5.0.0.22 on keep the fog flags as they are now; older ones keep
// the on bit at bit 1 and the function at bits 3 and 4.
uint16_t LegacyFogFlags(const NiSceneStream& stream)
{
    const uint16_t legacy = stream.GetLegacyPropertyFlags();
    if (stream.GetFileVersion() >= NiSceneStream::GetVersion(5, 0, 0, 22))
    {
        return legacy & 7;
    }
    return static_cast<uint16_t>(((legacy >> 1) & 1) | (((legacy >> 3) & 3) << 1));
}
} // namespace

constexpr auto NiFogProperty::Fields()
{
    return std::tuple{
        NiLegacyFlagsField(&Self::m_usFlags, LegacyFogFlags),
        NiViewField(&Self::GetFog, "Enable"),
        NiField(&Self::m_fDepth, "Depth"),
        NiViewField(&Self::GetFogFunction, "Function", FunctionNames),
        NiField(&Self::m_kColor, "Color"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiFogProperty, NiProperty);
