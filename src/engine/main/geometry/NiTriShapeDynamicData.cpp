/*
 * Adds active counts on top of the full vertex and triangle counts. Lowering an active count
 * leaves the arrays and full counts alone, so it can be raised again without reallocating. The
 * constructor, the setters and LoadBinary all hold to active counts no larger than the full ones.
 */
#include "engine/main/geometry/NiTriShapeDynamicData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>

constexpr auto NiTriShapeDynamicData::Fields()
{
    return std::tuple{
        NiField(&Self::m_usActiveVertices, "m_usActiveVertices"),
        NiField(&Self::m_usActiveTriangles, "m_usActiveTriangles"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiTriShapeDynamicData, NiTriShapeData);

NiTriShapeDynamicData::NiTriShapeDynamicData(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                                             std::unique_ptr<NiPoint3[]> normal,
                                             std::unique_ptr<NiColorA[]> color,
                                             std::unique_ptr<NiTexCoordPair[]> texture,
                                             uint16_t sets, uint16_t method, uint16_t triangles,
                                             std::unique_ptr<uint16_t[]> triList,
                                             uint16_t activeVertices, uint16_t activeTriangles)
    // Built with the active counts so that the bound covers only the
    // vertices in use.
    : FieldObject(std::min(activeVertices, vertices), std::move(vertex), std::move(normal),
                  std::move(color), std::move(texture), sets, method,
                  std::min(activeTriangles, triangles), std::move(triList))
{
    // The base constructor recorded the active counts as the full ones, so the full sizes are put
    // back here. With 100 triangles of which 40 are active, the list length goes from 120 to 300.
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
    FieldObject::LoadBinary(stream);
    // Checked after the base has loaded, since both full and active counts must be known. Loaded
    // values are refused here, not clamped as in the setters.
    if (m_usActiveVertices > m_usVertices || m_usActiveTriangles > m_usTriangles)
    {
        stream.SetDamaged("active counts exceed the data");
    }
}
