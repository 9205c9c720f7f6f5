/*
 * Builds line data without normals and describes its flag array to the field-based streaming.
 */
#include "engine/main/geometry/NiLinesData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

#include <utility>

constexpr auto NiLinesData::Fields()
{
    // The array's length comes from the inherited vertex count, so supplied flags need one byte
    // per vertex.
    return std::tuple{
        NiArrayField(&NiLinesData::m_pkFlags, &NiLinesData::m_usVertices, "m_pkFlags")};
}

NI_IMPLEMENT_FIELD_CLASS(NiLinesData, NiGeometryData);

NiLinesData::NiLinesData(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                         std::unique_ptr<NiColorA[]> color,
                         std::unique_ptr<NiTexCoordPair[]> texture, uint16_t sets, uint16_t method,
                         std::unique_ptr<uint8_t[]> flags)
    : FieldObject(vertices, std::move(vertex), nullptr, std::move(color), std::move(texture), sets,
                  method),
      m_pkFlags(std::move(flags))
{
    if (!m_pkFlags)
    {
        m_pkFlags = std::make_unique<uint8_t[]>(vertices);
        for (uint32_t i = 0; i < vertices; ++i)
        {
            // Four vertices get 1, 0, 1, 0: the zero at vertex 1 keeps it apart from vertex 2.
            m_pkFlags[i] = (i % 2 == 0) ? 1 : 0;
        }
    }
}
