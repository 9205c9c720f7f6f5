/*
 * Streams the colour in two forms: four components through the field list, or three from files
 * before version 5.0.0.14.
 */
#include "engine/main/extradata/NiColorExtraData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

namespace {
constexpr uint32_t AlphaVersion = NiSceneStream::GetVersion(5, 0, 0, 14);
} // namespace

constexpr auto NiColorExtraData::Fields()
{
    return std::tuple{NiField(&NiColorExtraData::m_kColor, "Color").Since(AlphaVersion)};
}

NI_IMPLEMENT_FIELD_CLASS(NiColorExtraData, NiByValueExtraData);

void NiColorExtraData::LoadBinary(NiSceneStream& stream)
{
    // The base call skips the Color field in an older file, so its three floats are still unread
    // here.
    FieldObject::LoadBinary(stream);
    if (stream.GetFileVersion() < AlphaVersion)
    {
        m_kColor.r = stream.ReadFloat();
        m_kColor.g = stream.ReadFloat();
        m_kColor.b = stream.ReadFloat();
        m_kColor.a = 1.0f;
    }
}
