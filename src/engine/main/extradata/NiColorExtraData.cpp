#include "engine/main/extradata/NiColorExtraData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiColorExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiColorExtraData)

namespace {
constexpr uint32_t AlphaVersion = NiSceneStream::GetVersion(5, 0, 0, 14);
} // namespace

constexpr auto NiColorExtraData::Fields()
{
    return std::tuple{NiField(&NiColorExtraData::m_kColor, "Color").Since(AlphaVersion)};
}

template class NiFieldObject<NiColorExtraData, NiByValueExtraData>;

void NiColorExtraData::LoadBinary(NiSceneStream& stream)
{
    FieldObject::LoadBinary(stream);
    if (stream.GetFileVersion() < AlphaVersion)
    {
        m_kColor.r = stream.ReadFloat();
        m_kColor.g = stream.ReadFloat();
        m_kColor.b = stream.ReadFloat();
        m_kColor.a = 1.0f;
    }
}
