#include "engine/main/geometry/NiTriShapeDynamicData.h"

#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(NiTriShapeDynamicData, NiTriShapeData);
NI_IMPLEMENT_STREAM_CREATE(NiTriShapeDynamicData);

NiTriShapeDynamicData::NiTriShapeDynamicData(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                                             std::unique_ptr<NiPoint3[]> normal,
                                             std::unique_ptr<NiColorA[]> color,
                                             std::unique_ptr<NiTexCoordPair[]> texture,
                                             uint16_t sets, uint16_t method, uint16_t triangles,
                                             std::unique_ptr<uint16_t[]> triList,
                                             uint16_t activeVertices, uint16_t activeTriangles)
    // Built with the active counts so that the bound covers only the
    // vertices in use.
    : NiTriShapeData(std::min(activeVertices, vertices), std::move(vertex), std::move(normal),
                     std::move(color), std::move(texture), sets, method,
                     std::min(activeTriangles, triangles), std::move(triList))
{
    m_usVertices = vertices;
    m_usTriangles = triangles;
    m_uiTriListLength = 3u * triangles;
    m_usActiveVertices = std::min(activeVertices, vertices);
    m_usActiveTriangles = std::min(activeTriangles, triangles);
}

void NiTriShapeDynamicData::SetActiveVertexCount(uint16_t count)
{
    m_usActiveVertices = std::min(count, m_usVertices);
}

void NiTriShapeDynamicData::SetActiveTriangleCount(uint16_t count)
{
    m_usActiveTriangles = std::min(count, m_usTriangles);
}

void NiTriShapeDynamicData::LoadBinary(NiSceneStream& stream)
{
    NiTriShapeData::LoadBinary(stream);
    m_usActiveVertices = stream.ReadU16();
    m_usActiveTriangles = stream.ReadU16();
    if (m_usActiveVertices > m_usVertices || m_usActiveTriangles > m_usTriangles)
    {
        stream.SetDamaged("active counts exceed the data");
    }
}

void NiTriShapeDynamicData::SaveBinary(NiSceneStream& stream)
{
    NiTriShapeData::SaveBinary(stream);
    stream.WriteU16(m_usActiveVertices);
    stream.WriteU16(m_usActiveTriangles);
}

bool NiTriShapeDynamicData::IsEqual(const NiObject* other) const
{
    if (!NiTriShapeData::IsEqual(other))
    {
        return false;
    }
    const auto* data = static_cast<const NiTriShapeDynamicData*>(other);
    return m_usActiveVertices == data->m_usActiveVertices &&
           m_usActiveTriangles == data->m_usActiveTriangles;
}

void NiTriShapeDynamicData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiTriShapeData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiTriShapeDynamicData"));
    strings.push_back(NiDebugString("m_usActiveVertices", m_usActiveVertices));
    strings.push_back(NiDebugString("m_usActiveTriangles", m_usActiveTriangles));
}
