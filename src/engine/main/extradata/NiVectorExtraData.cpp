/*
 * Streams four floats as one field, or three from files before version 5.0.0.14. The field list
 * calls the load and save methods of Components, which must keep the same order.
 */
#include "engine/main/extradata/NiVectorExtraData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

namespace {
constexpr uint32_t WVersion = NiSceneStream::GetVersion(5, 0, 0, 14);
} // namespace

constexpr auto NiVectorExtraData::Fields()
{
    return std::tuple{NiField(&NiVectorExtraData::m_kVector, "Vector").Since(WVersion)};
}

NI_IMPLEMENT_FIELD_CLASS(NiVectorExtraData, NiByValueExtraData);

void NiVectorExtraData::SetValue(float x, float y, float z, float w)
{
    m_kVector = Components{{x, y, z, w}};
}

void NiVectorExtraData::LoadBinary(NiSceneStream& stream)
{
    // In an older file this leaves the vector unread, so the loop below finds x first.
    FieldObject::LoadBinary(stream);
    if (stream.GetFileVersion() < WVersion)
    {
        for (int i = 0; i < 3; ++i)
        {
            m_kVector.m_af[i] = stream.ReadFloat();
        }
        m_kVector.m_af[3] = 0.0f;
    }
}

// Reads 16 bytes, x first.
void NiVectorExtraData::Components::LoadBinary(NiSceneStream& stream)
{
    for (float& value : m_af)
    {
        value = stream.ReadFloat();
    }
}

void NiVectorExtraData::Components::SaveBinary(NiSceneStream& stream) const
{
    for (float value : m_af)
    {
        stream.WriteFloat(value);
    }
}
