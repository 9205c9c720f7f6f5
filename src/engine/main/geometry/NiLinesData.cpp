#include "engine/main/geometry/NiLinesData.h"

#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(NiLinesData, NiGeometryData);
NI_IMPLEMENT_STREAM_CREATE(NiLinesData);

NiLinesData::NiLinesData(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                         std::unique_ptr<NiColorA[]> color,
                         std::unique_ptr<NiTexCoordPair[]> texture, uint16_t sets, uint16_t method,
                         std::unique_ptr<uint8_t[]> flags)
    : NiGeometryData(vertices, std::move(vertex), nullptr, std::move(color), std::move(texture),
                     sets, method),
      m_pkFlags(std::move(flags))
{
    if (!m_pkFlags)
    {
        m_pkFlags = std::make_unique<uint8_t[]>(vertices);
        for (uint32_t i = 0; i < vertices; ++i)
        {
            m_pkFlags[i] = (i % 2 == 0) ? 1 : 0;
        }
    }
}

void NiLinesData::LoadBinary(NiSceneStream& stream)
{
    NiGeometryData::LoadBinary(stream);
    m_pkFlags = std::make_unique<uint8_t[]>(m_usVertices);
    stream.ReadBytes(m_pkFlags.get(), m_usVertices);
}

void NiLinesData::SaveBinary(NiSceneStream& stream)
{
    NiGeometryData::SaveBinary(stream);
    for (uint32_t i = 0; i < m_usVertices; ++i)
    {
        stream.WriteU8(m_pkFlags ? m_pkFlags[i] : 0);
    }
}

bool NiLinesData::IsEqual(const NiObject* other) const
{
    if (!NiGeometryData::IsEqual(other))
    {
        return false;
    }
    const auto* data = static_cast<const NiLinesData*>(other);
    if (!m_pkFlags || !data->m_pkFlags)
    {
        return !m_pkFlags && !data->m_pkFlags;
    }
    return std::equal(m_pkFlags.get(), m_pkFlags.get() + m_usVertices, data->m_pkFlags.get());
}

void NiLinesData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiGeometryData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiLinesData"));
    strings.push_back(NiDebugString("m_pkFlags", static_cast<const void*>(m_pkFlags.get())));
}
