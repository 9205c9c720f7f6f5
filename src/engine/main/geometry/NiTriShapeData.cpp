/*
 * Keeps a flat list of vertex indices, three per triangle, and answers triangle queries, computes
 * vertex normals and streams itself from it. The list length is stored apart from the triangle
 * count, because the list may be longer than the triangles need, so readers check against both.
 * Queries go through GetActiveTriangleCount, which lets a derived class hide trailing triangles
 * without touching the list. Loading rejects indices beyond the vertex count, while
 * CalculateNormals checks them again because lists can also arrive through the constructor or
 * Replace.
 */
#include "engine/main/geometry/NiTriShapeData.h"

#include "engine/main/math/NiMath.h"
#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>
#include <cstring>

NI_IMPLEMENT_CLASS(NiTriShapeData, NiTriBasedGeomData);
NI_IMPLEMENT_STREAM_CREATE(NiTriShapeData);

// The list length is derived from the triangle count and not measured, so triList must hold at
// least that many entries: 4 triangles need 12 indices.
NiTriShapeData::NiTriShapeData(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                               std::unique_ptr<NiPoint3[]> normal,
                               std::unique_ptr<NiColorA[]> color,
                               std::unique_ptr<NiTexCoordPair[]> texture, uint16_t sets,
                               uint16_t method, uint16_t triangles,
                               std::unique_ptr<uint16_t[]> triList)
    : NiTriBasedGeomData(vertices, std::move(vertex), std::move(normal), std::move(color),
                         std::move(texture), sets, method, triangles),
      m_uiTriListLength(3u * triangles), m_pusTriList(std::move(triList))
{
}

// Takes ownership of the new list and frees the old one. Count, list and length change together,
// because the queries trust the length to describe the array. The shared-normal groups are left as
// they were.
void NiTriShapeData::Replace(uint16_t triangles, std::unique_ptr<uint16_t[]> triList)
{
    m_usTriangles = triangles;
    m_pusTriList = std::move(triList);
    m_uiTriListLength = 3u * triangles;
}

void NiTriShapeData::SetSharedNormals(std::vector<std::vector<uint16_t>> groups)
{
    m_kSharedNormals = std::move(groups);
}

void NiTriShapeData::ReserveTriList(uint32_t length)
{
    if (length > m_uiTriListLength || !m_pusTriList)
    {
        // make_unique zero-fills the array, so entries beyond the copied ones hold index 0 until
        // the caller writes them.
        auto grown = std::make_unique<uint16_t[]>(length);
        if (m_pusTriList)
        {
            std::copy_n(m_pusTriList.get(), std::min(length, m_uiTriListLength), grown.get());
        }
        m_pusTriList = std::move(grown);
        m_uiTriListLength = std::max(length, m_uiTriListLength);
    }
}

// Triangle i occupies entries 3i to 3i + 2: triangle 2 reads entries 6, 7 and 8 and so needs a
// list of at least 9. On failure the three outputs are left untouched.
bool NiTriShapeData::GetTriangleIndices(uint16_t i, uint16_t& i0, uint16_t& i1, uint16_t& i2) const
{
    const uint32_t first = 3u * i;
    if (i >= GetActiveTriangleCount() || !m_pusTriList || first + 3 > m_uiTriListLength)
    {
        return false;
    }
    i0 = m_pusTriList[first];
    i1 = m_pusTriList[first + 1];
    i2 = m_pusTriList[first + 2];
    return true;
}

void NiTriShapeData::GetPrimitiveIndices(uint16_t& count, const uint16_t*& lengths,
                                         const uint16_t*& list, uint16_t& indexCount) const
{
    count = GetActiveTriangleCount();
    // A plain list has no strips, so there are no lengths to hand out. The list pointer stays
    // owned by this object and is invalid once the list is replaced or grown.
    lengths = nullptr;
    list = m_pusTriList.get();
    indexCount = static_cast<uint16_t>(3u * count);
}

void NiTriShapeData::CalculateNormals()
{
    // Face normals are added up with += below, so the sums depend on the normals starting at zero
    // here.
    CreateNormals(true);
    NiPoint3* normals = m_pkNormal.Get();
    const NiPoint3* vertices = m_pkVertex.Get();
    if (!normals || !vertices || !m_pusTriList)
    {
        return;
    }
    // Groups are looked up by vertex index, so they are used only when there is exactly one per
    // vertex; otherwise each vertex is smoothed by its own triangles alone.
    const bool useGroups = m_kSharedNormals.size() == m_usVertices;
    // Bounded by what the list can hold: 5 active triangles with a list of 12 indices give 4.
    const uint16_t triangles = std::min<uint32_t>(GetActiveTriangleCount(), m_uiTriListLength / 3);
    for (uint32_t t = 0; t < triangles; ++t)
    {
        const uint16_t* corner = m_pusTriList.get() + 3 * t;
        if (corner[0] >= m_usVertices || corner[1] >= m_usVertices || corner[2] >= m_usVertices)
        {
            // One bad index drops the whole triangle, so no partial face normal is added.
            continue;
        }
        const NiPoint3& a = vertices[corner[0]];
        const NiPoint3& b = vertices[corner[1]];
        const NiPoint3& c = vertices[corner[2]];
        const NiPoint3 faceNormal = (b - a).UnitCross(c - b);
        for (int k = 0; k < 3; ++k)
        {
            normals[corner[k]] += faceNormal;
            if (useGroups)
            {
                // The corner already received this face above, so a group that names its own
                // vertex counts the face twice for it.
                for (uint16_t shared : m_kSharedNormals[corner[k]])
                {
                    if (shared < m_usVertices)
                    {
                        normals[shared] += faceNormal;
                    }
                }
            }
        }
    }
    // Scaling comes after all triangles are summed; doing it earlier would give later faces a
    // different weight.
    NiUnitizePoints(normals, std::min(GetActiveVertexCount(), m_usVertices), sizeof(NiPoint3));
    MarkAsChanged(NORMAL_MASK);
}

// The base part comes first because the checks below need its vertex and triangle counts.
void NiTriShapeData::LoadBinary(NiSceneStream& stream)
{
    NiTriBasedGeomData::LoadBinary(stream);
    m_uiTriListLength = stream.ReadU32();
    const bool hasList =
        stream.GetFileVersion() < NiSceneStream::GetVersion(10, 0, 1, 17) || stream.ReadBool();
    if (stream.IsDamaged())
    {
        return;
    }
    // The upper limit of 196605 indices is what 65535 triangles need, and it is checked before
    // allocating. A longer list than the triangles use is accepted: 4 triangles need at least 12
    // indices, and 15 pass.
    if (m_uiTriListLength > 3u * 0xFFFF || (hasList && m_uiTriListLength < 3u * m_usTriangles) ||
        (!hasList && m_usTriangles > 0))
    {
        stream.SetDamaged("a triangle list does not match its triangle count");
        return;
    }
    if (!hasList)
    {
        // Without an array the stored length must not promise entries.
        m_uiTriListLength = 0;
    }
    if (hasList && m_uiTriListLength > 0)
    {
        m_pusTriList = std::make_unique<uint16_t[]>(m_uiTriListLength);
        stream.ReadBytes(m_pusTriList.get(), 2u * m_uiTriListLength);
        for (uint32_t i = 0; i < m_uiTriListLength && !stream.IsDamaged(); ++i)
        {
            if (m_pusTriList[i] >= m_usVertices)
            {
                stream.SetDamaged("a triangle names a vertex beyond the vertex count");
            }
        }
    }
    const uint16_t groups = stream.ReadU16();
    m_kSharedNormals.clear();
    // Stops at the first damage, so a broken count does not go on creating groups.
    for (uint16_t g = 0; g < groups && !stream.IsDamaged(); ++g)
    {
        std::vector<uint16_t> group(stream.ReadU16());
        stream.ReadBytes(group.data(), static_cast<uint32_t>(2 * group.size()));
        if (std::any_of(group.begin(), group.end(), [&](uint16_t v) { return v >= m_usVertices; }))
        {
            stream.SetDamaged("a shared-normal group names a vertex beyond the vertex count");
        }
        m_kSharedNormals.push_back(std::move(group));
    }
}

// Writes in the order LoadBinary reads: length, presence flag, indices, then the groups, each
// preceded by its size. A missing list is written with length 0, whatever length is stored.
void NiTriShapeData::SaveBinary(NiSceneStream& stream)
{
    NiTriBasedGeomData::SaveBinary(stream);
    const uint32_t length = m_pusTriList ? m_uiTriListLength : 0;
    stream.WriteU32(length);
    stream.WriteBool(m_pusTriList != nullptr);
    for (uint32_t i = 0; i < length; ++i)
    {
        stream.WriteU16(m_pusTriList[i]);
    }
    stream.WriteU16(static_cast<uint16_t>(m_kSharedNormals.size()));
    for (const std::vector<uint16_t>& group : m_kSharedNormals)
    {
        stream.WriteU16(static_cast<uint16_t>(group.size()));
        for (uint16_t vertex : group)
        {
            stream.WriteU16(vertex);
        }
    }
}

bool NiTriShapeData::IsEqual(const NiObject* other) const
{
    if (!NiTriBasedGeomData::IsEqual(other))
    {
        return false;
    }
    // The cast relies on the base comparison having turned away objects of another class.
    const auto* data = static_cast<const NiTriShapeData*>(other);
    if (m_uiTriListLength != data->m_uiTriListLength ||
        static_cast<bool>(m_pusTriList) != static_cast<bool>(data->m_pusTriList))
    {
        return false;
    }
    // Equal lengths and equal presence were established above, so one length bounds both arrays.
    return !m_pusTriList || std::equal(m_pusTriList.get(), m_pusTriList.get() + m_uiTriListLength,
                                       data->m_pusTriList.get());
}

void NiTriShapeData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiTriBasedGeomData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiTriShapeData"));
    strings.push_back(NiDebugString("m_uiTriListLength", m_uiTriListLength));
    strings.push_back(NiDebugString("m_pusTriList", static_cast<const void*>(m_pusTriList.get())));
}
