/*
 * Builds the full index list and vertex arrays once, then fills them from the front as quads are
 * added. m_usQuads is the write position, and the active counts follow it, so just the quads added
 * since the last Clear are drawn.
 */
#include "graphicobjects/sprites/BillboardBatch.h"

#include "engine/main/geometry/NiTriShapeDynamicData.h"

#include <memory>

namespace {
// 8192 vertices and 4096 triangles, so each vertex index fits in 16 bits.
constexpr uint16_t kVertices = BillboardBatch::kMaxQuads * 4;
constexpr uint16_t kTriangles = BillboardBatch::kMaxQuads * 2;
} // namespace

BillboardBatch::BillboardBatch(uint16_t set, uint16_t texture) : m_usSet(set), m_usTexture(texture)
{
    auto positions = std::make_unique<NiPoint3[]>(kVertices);
    auto colors = std::make_unique<NiColorA[]>(kVertices);
    for (uint32_t i = 0; i < kVertices; ++i)
    {
        colors[i] = NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
    }
    auto coordinates = std::make_unique<NiTexCoordPair[]>(kVertices);
    auto triangles = std::make_unique<uint16_t[]>(kTriangles * 3);
    for (uint16_t quad = 0; quad < kMaxQuads; ++quad)
    {
        const uint16_t v = uint16_t(quad * 4);
        // Two triangles share the diagonal from bottom left to top right; quad 1 gets 4, 5, 6 and
        // 4, 6, 7.
        const uint16_t corners[6] = {v, uint16_t(v + 1), uint16_t(v + 2),
                                     v, uint16_t(v + 2), uint16_t(v + 3)};
        std::copy(std::begin(corners), std::end(corners), &triangles[quad * 6]);
    }
    auto* data = new NiTriShapeDynamicData(kVertices, std::move(positions), nullptr,
                                           std::move(colors), std::move(coordinates), 1, 0,
                                           kTriangles, std::move(triangles), 0, 0);
    data->SetConsistency(NiGeometryData::VOLATILE);
    m_spShape = new NiTriShape(data);
}

NiTriShapeDynamicData* BillboardBatch::GetData() const
{
    return static_cast<NiTriShapeDynamicData*>(m_spShape->GetData());
}

void BillboardBatch::Clear()
{
    // The arrays keep their old contents; the counts alone decide what is live.
    m_usQuads = 0;
    GetData()->SetActiveTriangleCount(0);
    GetData()->SetActiveVertexCount(0);
}

int32_t BillboardBatch::AddQuad(const NiPoint3 (&corners)[4], const NiColorA& color, float uMin,
                                float vMin, float uMax, float vMax)
{
    if (m_usQuads >= kMaxQuads)
    {
        return -1;
    }
    NiTriShapeDynamicData* data = GetData();
    const uint16_t v = uint16_t(m_usQuads * 4);
    // Texture v runs downward, so the bottom corners take vMax and the top corners vMin.
    const NiTexCoordPair cell[4] = {{uMin, vMax}, {uMax, vMax}, {uMax, vMin}, {uMin, vMin}};
    for (uint16_t i = 0; i < 4; ++i)
    {
        data->GetVertices()[v + i] = corners[i];
        data->GetColors()[v + i] = color;
        data->GetTextures()[v + i] = cell[i];
    }
    ++m_usQuads;
    data->SetActiveVertexCount(uint16_t(m_usQuads * 4));
    data->SetActiveTriangleCount(uint16_t(m_usQuads * 2));
    // This is a vertex index, not a quad index: the third quad returns 8.
    return v;
}
