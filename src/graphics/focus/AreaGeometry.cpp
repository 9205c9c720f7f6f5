/*
 * Turns squares on the ground into overlay triangles. AddArea records a square and merges its
 * cells into one shared set; CollectTriangles then walks the scene from its root, using the
 * squares to skip distant branches and the cells to pick triangles. Each picked triangle gets mask
 * coordinates from a table and goes to a chunk of the base class. Changing the areas sets the
 * dirty flag.
 */
#include "graphics/focus/AreaGeometry.h"

#include "ai/terrain/TerrainImpl.h"
#include "engine/main/extradata/NiIntegersExtraData.h"
#include "engine/main/geometry/NiTriBasedGeom.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/scene/NiNode.h"
#include "graphicobjects/data/GraphicDataEntry.h"
#include "graphicobjects/data/InstalledGraphicData.h"
#include "graphics/geometry/LeafTriangles.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {
constexpr char kAreaCellIndicesName[] = "keyTerrainCellIdxs";
constexpr char16_t kAreaMaskCast[] = u"special";
constexpr char16_t kAreaMaskName[] = u"layer_mask";

// One table row: the corners are stored as u0, v0, u1, v1, u2, v2, in the order of the triangle's
// corners.
struct AreaMaskRow
{
    float corners[6];
    float centre[2];
    float offset[2];
};

// Per code (outside-orientation × 8 + inside corners 0, 1, 2 as bits 4, 2, 1):
// the corners' coordinates into the mask, and the centre and offset that halve
// them onto a mask of half the cell.
constexpr AreaMaskRow kAreaMask[16] = {
    {{0, 0, 0, 0, 0, 0}, {0, 0}, {0.25f, 0.25f}},
    {{0.95f, 0.05f, 0.55f, 0.05f, 0.95f, 0.45f}, {0.75f, 0.25f}, {-0.25f, -0.25f}},
    {{0.05f, 0.95f, 0.45f, 0.95f, 0.05f, 0.55f}, {0.25f, 0.75f}, {0.25f, 0.25f}},
    {{0.95f, 0.95f, 0.95f, 0.55f, 0.55f, 0.95f}, {0.75f, 0.75f}, {0.25f, 0.25f}},
    {{0.45f, 0.45f, 0.45f, 0.05f, 0.05f, 0.45f}, {0.25f, 0.25f}, {0.25f, 0.25f}},
    {{0.45f, 0.55f, 0.05f, 0.55f, 0.45f, 0.95f}, {0.25f, 0.75f}, {-0.25f, -0.25f}},
    {{0.55f, 0.45f, 0.95f, 0.45f, 0.55f, 0.05f}, {0.75f, 0.25f}, {0.25f, 0.25f}},
    {{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}},
    {{0, 0, 0, 0, 0, 0}, {0, 0}, {0.25f, 0.25f}},
    {{0.45f, 0.05f, 0.05f, 0.45f, 0.45f, 0.45f}, {0.25f, 0.25f}, {0.25f, 0.25f}},
    {{0.55f, 0.05f, 0.95f, 0.45f, 0.95f, 0.05f}, {0.75f, 0.25f}, {0.25f, 0.25f}},
    {{0.05f, 0.55f, 0.45f, 0.95f, 0.45f, 0.55f}, {0.25f, 0.75f}, {0.25f, 0.25f}},
    {{0.45f, 0.95f, 0.05f, 0.55f, 0.05f, 0.95f}, {0.25f, 0.75f}, {-0.25f, -0.25f}},
    {{0.95f, 0.45f, 0.55f, 0.05f, 0.55f, 0.45f}, {0.75f, 0.25f}, {-0.25f, -0.25f}},
    {{0.95f, 0.55f, 0.55f, 0.95f, 0.95f, 0.95f}, {0.75f, 0.75f}, {0.25f, 0.25f}},
    {{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}},
};

void TerrainCellsInSquare(float halfSize, const NiPoint3& centre, std::set<int32_t>& cells)
{
    TERRAIN().GetCellsInBox(halfSize, halfSize, centre.x, centre.y, cells);
}

// The mask texture, loaded into the graphic registry the first time.
NiTexture* AreaMaskTexture()
{
    GraphicDataLink* data = InstalledGraphicData(u"Source\\AreaGeometry", __LINE__);
    // LoadResource is tried only when the resource is not loaded yet; a failure gives null, and
    // the caller then builds its map without a texture.
    if (!data || (!data->IsResourceLoaded(kAreaMaskCast, kAreaMaskName, true) &&
                  !data->LoadResource(kAreaMaskCast, kAreaMaskName, true)))
    {
        return nullptr;
    }
    const GraphicDataEntry* entry = data->LookupTextureEntry(kAreaMaskCast, kAreaMaskName);
    return entry ? entry->GetTexture() : nullptr;
}
} // namespace

// Only x and y of the corners are tested, edges included, so a triangle that spans the square with
// its corners outside gives false.
bool AreaGeometry::Square::ContainsAnyPoint(const NiPoint3 (&points)[3]) const
{
    return std::any_of(std::begin(points), std::end(points), [this](const NiPoint3& point) {
        return std::fabs(point.x - centre.x) <= halfX && std::fabs(point.y - centre.y) <= halfY;
    });
}

// Treats the bound as a square too, so it may accept a near miss at a corner but does not reject a
// real overlap. With half-size 10 at (0, 0) and radius 5 at (14, 14), 14 <= 15 passes on both axes
// although the circle ends short of the square. Height is ignored.
bool AreaGeometry::Square::OverlapsBound(const NiSphereBound& bound) const
{
    return std::fabs(centre.x - bound.m_kCenter.x) <= bound.m_fRadius + halfX &&
           std::fabs(centre.y - bound.m_kCenter.y) <= bound.m_fRadius + halfY;
}

AreaGeometry::AreaGeometry(uint32_t maxTriangles, CellSource cells)
    : DynamicGeometry(maxTriangles),
      m_kCellSource(cells ? std::move(cells) : CellSource(&TerrainCellsInSquare))
{
    m_fAlpha = 0.5f;
    // Called from this constructor's body, where virtual calls already reach this class's
    // AttachProperties.
    BuildChunks();
}

void AreaGeometry::AttachProperties(NiTriShape& chunk)
{
    auto* texturing = new NiTexturingProperty;
    texturing->SetMap(NiTexturingProperty::BASE_INDEX,
                      std::make_unique<NiTexturingProperty::Map>(AreaMaskTexture(), 0));
    chunk.AttachProperty(texturing);
}

// Cells of overlapping areas merge in the set, so a cell covered twice counts once and no border
// appears between the areas.
void AreaGeometry::AddArea(float radius, const NiPoint3& centre)
{
    m_kSquares.push_front(Square{centre, radius, radius});
    m_kCellSource(radius, centre, m_kCells);
    m_bDirty = true;
}

// Squares and cells must be emptied together: the squares decide which nodes are visited, the
// cells which corners count as inside.
void AreaGeometry::ClearAreas()
{
    m_kSquares.clear();
    m_kCells.clear();
    m_bDirty = true;
}

bool AreaGeometry::CollectTriangles()
{
    CollectNode(m_spSceneRoot);
    return true;
}

void AreaGeometry::CollectNode(NiAVObject* object)
{
    // With no squares none_of is true, so the walk ends at the root and nothing is collected.
    if (!object || std::none_of(m_kSquares.begin(), m_kSquares.end(), [object](const Square& s) {
            return s.OverlapsBound(object->GetWorldBound());
        }))
    {
        return;
    }
    if (auto* node = NiDynamicCast<NiNode>(object))
    {
        for (uint32_t c = 0; c < node->GetArrayCount(); ++c)
        {
            CollectNode(node->GetAt(c));
        }
    }
    else if (auto* leaf = NiDynamicCast<NiTriBasedGeom>(object))
    {
        ProcessLeaf(*leaf);
    }
}

// The extra data gives a terrain cell index for each vertex of the leaf; a leaf without it is not
// ground and is skipped.
void AreaGeometry::ProcessLeaf(NiTriBasedGeom& leaf)
{
    const auto* cells = NiDynamicCast<NiIntegersExtraData>(leaf.GetExtraData(kAreaCellIndicesName));
    const auto* data = static_cast<const NiTriBasedGeomData*>(leaf.GetModelData());
    const NiPoint3* vertices = data ? data->GetVertices() : nullptr;
    if (!cells || !vertices)
    {
        return;
    }
    const uint32_t limit = std::min<uint32_t>(m_uiVertexLimit, data->GetVertexCount());
    // Only the translation is applied, so the vertices are taken as neither rotated nor scaled
    // against the world.
    const NiPoint3& offset = leaf.GetWorldTranslate();
    ForEachLeafTriangle(*data, [&](uint16_t i0, uint16_t i1, uint16_t i2) {
        // Drops triangles that repeat a vertex and have no surface, and indices beyond the usable
        // vertices.
        if (i0 == i1 || i1 == i2 || i0 == i2 || i0 >= limit || i1 >= limit || i2 >= limit)
        {
            return;
        }
        const uint16_t corner[3] = {i0, i1, i2};
        NiPoint3 points[3];
        bool inside[3];
        for (int k = 0; k < 3; ++k)
        {
            points[k] = vertices[corner[k]] + offset;
            inside[k] = m_kCells.contains(cells->GetValue(corner[k]));
        }
        if (inside[0] || inside[1] || inside[2])
        {
            // The index pattern tells the two triangle layouts apart: (4, 9, 5) gives true because
            // 4 + 1 == 5, (4, 5, 9) gives false.
            AddCellTriangle(points, inside, i0 + 1 == i2);
        }
    });
}

void AreaGeometry::AddCellTriangle(const NiPoint3 (&points)[3], const bool (&inside)[3],
                                   bool orientation)
{
    // When no chunk has room the triangle is left out.
    NiTriShape* chunk = GetChunkWithRoom(true);
    if (!chunk)
    {
        return;
    }
    // For example, orientation false with corners 0 and 2 inside gives 8 + 4 + 1 = 13. Codes 0 and
    // 8 do not arise, as ProcessLeaf passes on only triangles with a corner inside. Codes 7 and 15
    // put all corners on the mask's middle point.
    const uint32_t code = (orientation ? 0u : 8u) + (inside[0] ? 4u : 0u) + (inside[1] ? 2u : 0u) +
                          (inside[2] ? 1u : 0u);
    const AreaMaskRow& row = kAreaMask[code];
    // True for an even number of tiles a side: 10 gives 9 % 2 == 1, while 9 gives 0. A size of 0,
    // meaning none was set, leaves the coordinates whole.
    const bool halved = m_iGridSize > 0 && (m_iGridSize - 1) % 2 == 1;
    NiTexCoordPair coordinates[3];
    for (int k = 0; k < 3; ++k)
    {
        float u = row.corners[2 * k];
        float v = row.corners[2 * k + 1];
        if (halved)
        {
            // Shrinks the corner towards the row's centre by half, then shifts it by half the
            // offset. Row 4, corner 0: 0.25 + 0.5 * 0.2 - 0.125 = 0.225 in both u and v.
            u = row.centre[0] + 0.5f * (u - row.centre[0]) - 0.5f * row.offset[0];
            v = row.centre[1] + 0.5f * (v - row.centre[1]) - 0.5f * row.offset[1];
        }
        coordinates[k] = NiTexCoordPair(u, v);
    }
    AppendTriangle(*chunk, points, coordinates);
}
