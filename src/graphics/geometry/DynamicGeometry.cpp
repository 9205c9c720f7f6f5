/*
 * Keeps a set of dynamic triangle chunks and refills them when the dirty flag is set. Rebuild
 * makes the chunks once, zeroes their active counts and lets the subclass collect, which appends
 * triangles through GetChunkWithRoom and AppendTriangle; the data is then marked as changed and
 * given the shared bound. Colour and alpha live both in members and in each chunk's material, so
 * chunks made later start with the current values.
 */
#include "graphics/geometry/DynamicGeometry.h"

#include "engine/main/geometry/NiTriShapeDynamicData.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/main/properties/NiZBufferProperty.h"
#include "engine/main/scene/NiCamera.h"
#include "graphics/scene/GroundViewerLink.h"

#include <algorithm>
#include <memory>

namespace {
// Blending on, source alpha over inverse source alpha, never sorted.
constexpr uint16_t kDynamicGeometryAlphaFlags = 0x20ED;
// 65535 / 3 = 21845 exactly, so a full chunk leaves no vertex over.
constexpr uint32_t kFullChunkTriangles = DynamicGeometry::kChunkVertexLimit / 3;
// The chunks are drawn with the depth test on; without the lift they would lie at the same depth
// as the surface they copy and flicker against it.
constexpr float kDynamicGeometryLift = 10.0f;

// The unchecked cast holds because CreateChunk gives every chunk this data type. A chunk from
// elsewhere must not enter m_kChunks.
NiTriShapeDynamicData& ChunkData(const NiTriShape& chunk)
{
    return static_cast<NiTriShapeDynamicData&>(*chunk.GetModelData());
}

NiMaterialProperty* ChunkMaterial(const NiTriShape& chunk)
{
    return static_cast<NiMaterialProperty*>(chunk.GetProperty(NiProperty::MATERIAL));
}

// Changes every chunk's material and tells the renderer it changed.
template <typename Change>
void ChangeChunkMaterials(const std::vector<NiTriShapePtr>& chunks, const Change& change)
{
    for (const NiTriShapePtr& chunk : chunks)
    {
        if (NiMaterialProperty* material = ChunkMaterial(*chunk))
        {
            change(*material);
            material->SetRevisionID(material->GetRevisionID() + 1);
        }
    }
}

bool ChunkHasRoom(const NiTriShape& chunk)
{
    const NiTriShapeDynamicData& data = ChunkData(chunk);
    return data.GetActiveVertexCount() + 3u <= data.GetVertexCount() &&
           data.GetActiveTriangleCount() + 1u <= data.GetTriangleCount();
}
} // namespace

// Three vertices per triangle, since corners are not shared. Chunks are not built here because
// CreateChunk calls the pure virtual AttachProperties.
DynamicGeometry::DynamicGeometry(uint32_t maxTriangles)
    : m_uiMaxTriangles(maxTriangles), m_uiMaxVertices(3 * maxTriangles)
{
}

DynamicGeometry::~DynamicGeometry() = default;

void DynamicGeometry::SetColor(const NiColor& color)
{
    if (color == m_kColor)
    {
        return;
    }
    m_kColor = color;
    ChangeChunkMaterials(m_kChunks,
                         [&color](NiMaterialProperty& material) { material.SetEmittance(color); });
}

void DynamicGeometry::SetAlpha(float alpha)
{
    if (alpha == m_fAlpha)
    {
        return;
    }
    m_fAlpha = alpha;
    ChangeChunkMaterials(m_kChunks,
                         [alpha](NiMaterialProperty& material) { material.SetAlpha(alpha); });
}

void DynamicGeometry::SetSceneRoot(NiNode* root, const GroundViewerLink* ground)
{
    m_spSceneRoot = root;
    if (root && ground && root == ground->GetRootNode())
    {
        const auto side = uint32_t(std::max(ground->GetGroundVerticesPerTile(), 0));
        // A tile with 17 vertices per side gives 289, so indices 0 to 288 count. A negative side
        // is taken as 0, which leaves out every vertex.
        m_uiVertexLimit = side * side;
    }
    else
    {
        m_uiVertexLimit = kNoVertexLimit;
    }
}

void DynamicGeometry::BuildChunks()
{
    if (m_bChunksBuilt)
    {
        return;
    }
    uint32_t remaining = m_uiMaxVertices;
    while (remaining > 3)
    {
        // The odd-sized chunk comes first and full ones follow: 30000 triangles need 90000
        // vertices, giving a chunk of 24465 (8155 triangles) and then one of 65535 (21845
        // triangles).
        uint32_t vertices = remaining % kChunkVertexLimit;
        // An exact multiple of the limit has remainder 0, which CreateChunk refuses; the loop
        // would then end with full chunks still to be made.
        if (vertices == 0)
        {
            vertices = kChunkVertexLimit;
        }
        NiTriShapePtr chunk = CreateChunk(vertices / 3);
        if (!chunk)
        {
            break;
        }
        m_kChunks.push_back(chunk);
        remaining -= 3 * (vertices / 3);
    }
    m_bChunksBuilt = true;
}

NiTriShapePtr DynamicGeometry::CreateChunk(uint32_t triangles)
{
    // Above 21845 triangles the vertex count would no longer fit the 16-bit cast below.
    if (triangles == 0 || triangles > kFullChunkTriangles)
    {
        return nullptr;
    }
    const auto vertices = static_cast<uint16_t>(3 * triangles);
    auto* data = new NiTriShapeDynamicData(
        vertices, std::make_unique<NiPoint3[]>(vertices), nullptr, nullptr,
        std::make_unique<NiTexCoordPair[]>(vertices), 1, 0, static_cast<uint16_t>(triangles),
        std::make_unique<uint16_t[]>(vertices), 0, 0);
    NiTriShapePtr chunk = new NiTriShape(data);
    chunk->SetName("LayerGeometry");

    auto* depth = new NiZBufferProperty;
    depth->SetZBufferTest(true);
    // The blended overlay is tested against the scene's depth but leaves no depth of its own, so
    // it cannot hide what is drawn after it.
    depth->SetZBufferWrite(false);
    chunk->AttachProperty(depth);
    auto* alpha = new NiAlphaProperty;
    alpha->SetFlags(kDynamicGeometryAlphaFlags);
    alpha->SetTestRef(0);
    chunk->AttachProperty(alpha);
    auto* vertexColour = new NiVertexColorProperty;
    vertexColour->SetSourceMode(NiVertexColorProperty::SOURCE_IGNORE);
    // Only the emissive colour is used, which is why SetColor changes the emittance and the chunk
    // needs no normals or vertex colours.
    vertexColour->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
    chunk->AttachProperty(vertexColour);
    auto* material = new NiMaterialProperty;
    material->SetEmittance(m_kColor);
    material->SetAlpha(m_fAlpha);
    chunk->AttachProperty(material);
    AttachProperties(*chunk);
    // Comes after all properties are attached, the subclass's included, so that the chunk's state
    // takes them all in.
    chunk->RefreshPropertyStates();
    return chunk;
}

// The returned pointer is owned by m_kChunks. A later call with grow may replace that chunk, so
// don't keep the pointer across calls.
NiTriShape* DynamicGeometry::GetChunkWithRoom(bool grow)
{
    for (const NiTriShapePtr& chunk : m_kChunks)
    {
        if (ChunkHasRoom(*chunk))
        {
            return chunk;
        }
    }
    if (!grow)
    {
        return nullptr;
    }
    for (NiTriShapePtr& chunk : m_kChunks)
    {
        const NiTriShapeDynamicData& old = ChunkData(*chunk);
        const uint32_t limit = old.GetVertexCount();
        if (limit >= kChunkVertexLimit)
        {
            continue;
        }
        // Doubling 32768 or more would pass the 16-bit limit, so such chunks go straight to full
        // size. A limit of 300 becomes 600 vertices, or 200 triangles.
        const uint32_t vertices = limit >= 32768 ? kChunkVertexLimit : 2 * limit;
        NiTriShapePtr larger = CreateChunk(vertices / 3);
        if (!larger)
        {
            return nullptr;
        }
        NiTriShapeDynamicData& data = ChunkData(*larger);
        const uint16_t used = old.GetActiveVertexCount();
        std::copy_n(old.GetVertices(), used, data.GetVertices());
        std::copy_n(old.GetTextures(), used, data.GetTextures());
        // Indices can be copied unchanged because each vertex keeps its position in the larger
        // array.
        std::copy_n(old.GetTriList(), 3u * old.GetActiveTriangleCount(), data.GetTriList());
        data.SetActiveVertexCount(used);
        data.SetActiveTriangleCount(old.GetActiveTriangleCount());
        // Must follow the copying: this assignment drops the list's reference to the smaller
        // chunk, whose data old still refers to.
        chunk = larger;
        return chunk;
    }
    NiTriShapePtr added = CreateChunk(kFullChunkTriangles);
    if (!added)
    {
        return nullptr;
    }
    m_kChunks.push_back(added);
    return added;
}

// Checks no capacity itself, so the chunk must come from GetChunkWithRoom. With two triangles
// present, the new corners take vertices 6 to 8 and index slots 6 to 8. Concurrent callers need a
// lock, as the counts are read first and written last.
void DynamicGeometry::AppendTriangle(NiTriShape& chunk, const NiPoint3 (&points)[3],
                                     const NiTexCoordPair (&coordinates)[3])
{
    NiTriShapeDynamicData& data = ChunkData(chunk);
    const uint16_t first = data.GetActiveVertexCount();
    const uint16_t triangle = data.GetActiveTriangleCount();
    for (uint16_t k = 0; k < 3; ++k)
    {
        data.GetVertices()[first + k] =
            NiPoint3(points[k].x, points[k].y, points[k].z + kDynamicGeometryLift);
        data.GetTextures()[first + k] = coordinates[k];
        data.GetTriList()[3 * triangle + k] = static_cast<uint16_t>(first + k);
    }
    data.SetActiveVertexCount(static_cast<uint16_t>(first + 3));
    data.SetActiveTriangleCount(static_cast<uint16_t>(triangle + 1));
}

void DynamicGeometry::Rebuild()
{
    if (!m_bDirty)
    {
        return;
    }
    BuildChunks();
    for (const NiTriShapePtr& chunk : m_kChunks)
    {
        ChunkData(*chunk).SetActiveVertexCount(0);
        ChunkData(*chunk).SetActiveTriangleCount(0);
    }
    // When collection reports false, as for a layer without a scene root, the chunks stay at zero
    // triangles and the bound is left alone. The dirty flag is cleared either way.
    if (CollectTriangles())
    {
        for (const NiTriShapePtr& chunk : m_kChunks)
        {
            ChunkData(*chunk).MarkAsChanged(NiGeometryData::DIRTY_MASK);
        }
        UpdateBound();
    }
    m_bDirty = false;
}

void DynamicGeometry::Draw(NiCamera* culler)
{
    // Runs even without a culler, so a null culler refreshes the triangles without drawing them.
    Rebuild();
    if (!culler)
    {
        return;
    }
    for (const NiTriShapePtr& chunk : m_kChunks)
    {
        chunk->Cull(*culler);
    }
}

void DynamicGeometry::UpdateBound()
{
    for (const NiTriShapePtr& chunk : m_kChunks)
    {
        // Every chunk gets the whole overlay's sphere, whichever triangles it holds. Update then
        // carries this model bound into the world bound that culling reads.
        chunk->GetModelData()->SetBound(NiSphereBound(m_kCentre, m_fBoundRadius));
        chunk->Update(0.0f);
    }
}

uint32_t DynamicGeometry::GetActiveTriangleCount() const
{
    uint32_t count = 0;
    for (const NiTriShapePtr& chunk : m_kChunks)
    {
        count += ChunkData(*chunk).GetActiveTriangleCount();
    }
    return count;
}
