/*
 * Stores polygons in numbered slots and turns them into one triangle list on request. Adding or
 * removing a polygon changes just the slots; RebuildBuffers must run afterwards to bring the
 * vertex, colour, texture and index arrays up to date. Polygon records are owned by a slot or by a
 * shared pool of free records, and move between the two as polygons come and go. Removal leaves an
 * empty slot, so the indexes handed out for other polygons stay valid, and saving and loading
 * preserve these gaps.
 */
#include "engine/main/geometry/screen/NiScreenGeometryData.h"
#include "engine/main/geometry/SameArrays.h"

#include "engine/main/render/NiRenderer.h"
#include "engine/main/stream/NiSceneStream.h"
#include "platform/win32/DebugOutput.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(NiScreenGeometryData, NiTriShapeData);
NI_IMPLEMENT_STREAM_CREATE(NiScreenGeometryData);

namespace {
// Records given back wait here for the next polygon; the pool holds only
// free records, so data objects never point into it.
std::unique_ptr<std::vector<std::unique_ptr<NiScreenGeometryData::ScreenPolygon>>> g_pkPool;

// More slots than a 16-bit vertex count can fill with triangles.
constexpr uint32_t MaxPolygonSlots = 0xFFFF / 3;

// Reads raw bytes straight into the elements, so the memory layout of T must match the file
// exactly.
template <class T> std::unique_ptr<T[]> ReadBlock(NiSceneStream& stream, uint32_t count)
{
    auto values = std::make_unique<T[]>(count);
    stream.ReadBytes(values.get(), static_cast<uint32_t>(sizeof(T)) * count);
    return values;
}
} // namespace

void NiScreenGeometryData::ScreenPolygon::Set(uint16_t vertices, std::unique_ptr<Point[]> positions,
                                              std::unique_ptr<NiColorA[]> colors,
                                              std::unique_ptr<NiTexCoordPair[]> textures,
                                              uint16_t sets)
{
    // The existing arrays are sized for the old vertex count, so a different count drops them all.
    // With the same count, a null positions or colors argument keeps the present array.
    if (vertices != m_usVertices)
    {
        Clear();
        m_usVertices = vertices;
    }
    if (positions)
    {
        m_pkVertex = std::move(positions);
    }
    if (colors)
    {
        m_pkColor = std::move(colors);
    }
    // Null textures with an unchanged set count keep the old coordinates. With a different count
    // they are dropped: a record with 2 sets, given null and 1, ends with no texture and 0 sets.
    if (textures || sets != m_usNumTextureSets)
    {
        m_pkTexture = std::move(textures);
        m_usNumTextureSets = m_pkTexture ? sets : 0;
    }
}

void NiScreenGeometryData::ScreenPolygon::Clear()
{
    m_usVertices = 0;
    m_usNumTextureSets = 0;
    m_pkVertex.reset();
    m_pkColor.reset();
    m_pkTexture.reset();
}

bool NiScreenGeometryData::ScreenPolygon::operator==(const ScreenPolygon& o) const
{
    // The counts are compared first, so the array lengths used below hold for both records.
    return m_usVertices == o.m_usVertices && m_usNumTextureSets == o.m_usNumTextureSets &&
           SameArrays(m_pkVertex.get(), o.m_pkVertex.get(), m_usVertices) &&
           SameArrays(m_pkColor.get(), o.m_pkColor.get(), m_usVertices) &&
           SameArrays(m_pkTexture.get(), o.m_pkTexture.get(),
                      static_cast<uint32_t>(m_usVertices) * m_usNumTextureSets);
}

void NiScreenGeometryData::CreatePolygonPool()
{
    // A repeated call keeps the existing pool and its records.
    if (!g_pkPool)
    {
        g_pkPool = std::make_unique<std::vector<std::unique_ptr<ScreenPolygon>>>();
    }
}

void NiScreenGeometryData::DestroyPolygonPool()
{
    // Frees just the unused records. Polygons in use belong to their data objects, and later
    // TakeRecord calls allocate new records.
    g_pkPool.reset();
}

std::unique_ptr<NiScreenGeometryData::ScreenPolygon> NiScreenGeometryData::TakeRecord()
{
    if (!g_pkPool || g_pkPool->empty())
    {
        return std::make_unique<ScreenPolygon>();
    }
    // The front record; the last free one moves into its place.
    std::unique_ptr<ScreenPolygon> record = std::move(g_pkPool->front());
    // With a single free record this moves an already empty pointer onto itself, which is
    // harmless, and pop_back then removes the slot.
    g_pkPool->front() = std::move(g_pkPool->back());
    g_pkPool->pop_back();
    return record;
}

void NiScreenGeometryData::GiveBack(std::unique_ptr<ScreenPolygon> record)
{
    if (record)
    {
        // Releases the arrays, so a waiting record holds no vertex memory and its next user starts
        // from zero counts. Without a pool, the record is destroyed on return.
        record->Clear();
        if (g_pkPool)
        {
            g_pkPool->push_back(std::move(record));
        }
    }
}

NiScreenGeometryData::NiScreenGeometryData()
{
    m_kPolygons.reserve(4);
}

NiScreenGeometryData::~NiScreenGeometryData()
{
    // Hands the records to the pool, if there is one, for other data objects to use.
    RemoveAllPolygons();
}

int32_t NiScreenGeometryData::Store(std::unique_ptr<ScreenPolygon> record)
{
    // The returned index is the slot number. With slots A, empty, C, a new polygon gets 1 when
    // free slots are reused and 3 otherwise.
    if (m_bReuseFreeSlots)
    {
        auto empty = std::find(m_kPolygons.begin(), m_kPolygons.end(), nullptr);
        if (empty != m_kPolygons.end())
        {
            *empty = std::move(record);
            return static_cast<int32_t>(empty - m_kPolygons.begin());
        }
    }
    m_kPolygons.push_back(std::move(record));
    return static_cast<int32_t>(m_kPolygons.size() - 1);
}

int32_t NiScreenGeometryData::AddPolygon(uint16_t vertices, std::unique_ptr<Point[]> positions,
                                         std::unique_ptr<NiColorA[]> colors,
                                         std::unique_ptr<NiTexCoordPair[]> textures, uint16_t sets)
{
    // The slot limit is 65,535 / 3 = 21,845. The arrays are passed by value, so a refused call
    // still consumes and frees them.
    if (vertices < 3 || !positions || GetPolygonSlotCount() >= MaxPolygonSlots)
    {
        OutputDebugStringA("NiScreenGeometryData: refused a polygon with fewer than three "
                           "vertices or beyond the slot limit\n");
        return InvalidPolygon;
    }
    std::unique_ptr<ScreenPolygon> record = TakeRecord();
    record->Set(vertices, std::move(positions), std::move(colors), std::move(textures), sets);
    return Store(std::move(record));
}

int32_t NiScreenGeometryData::AddRectangle(float x, float y, float width, float height,
                                           std::unique_ptr<NiColorA[]> colors,
                                           std::unique_ptr<NiTexCoordPair[]> textures,
                                           uint16_t sets)
{
    auto corners = std::make_unique<Point[]>(4);
    // Colours and texture coordinates must follow this corner order. For x 10, y 20, width 30 and
    // height 40 the corners are (10, 20), (10, 60), (40, 60) and (40, 20).
    corners[0] = {x, y};
    corners[1] = {x, y + height};
    corners[2] = {x + width, y + height};
    corners[3] = {x + width, y};
    return AddPolygon(4, std::move(corners), std::move(colors), std::move(textures), sets);
}

NiScreenGeometryData::ScreenPolygon* NiScreenGeometryData::GetPolygon(uint32_t index) const
{
    // Null means either an index out of range or an empty slot.
    return index < m_kPolygons.size() ? m_kPolygons[index].get() : nullptr;
}

bool NiScreenGeometryData::RemovePolygon(uint32_t index)
{
    if (index >= m_kPolygons.size() || !m_kPolygons[index])
    {
        return false;
    }
    // The move leaves null in the slot; erasing it would shift the indexes of later polygons.
    GiveBack(std::move(m_kPolygons[index]));
    return true;
}

void NiScreenGeometryData::RemoveAllPolygons()
{
    for (std::unique_ptr<ScreenPolygon>& record : m_kPolygons)
    {
        GiveBack(std::move(record));
    }
    // Also drops the empty slots, so numbering starts again at 0 and old indexes become invalid.
    m_kPolygons.clear();
}

// Counts filled slots by walking the list, so the result can be smaller than the slot count.
uint32_t NiScreenGeometryData::GetPolygonCount() const
{
    return static_cast<uint32_t>(std::count_if(m_kPolygons.begin(), m_kPolygons.end(),
                                               [](const auto& p) { return p != nullptr; }));
}

void NiScreenGeometryData::RebuildBuffers()
{
    // The polygons that fit a 16-bit vertex count, in slot order.
    std::vector<const ScreenPolygon*> drawn;
    // Wider than 16 bits, so that the sum tested below cannot wrap before it is compared with
    // 0xFFFF.
    uint32_t n = 0;
    bool needColors = false;
    uint16_t sets = 0;
    for (const std::unique_ptr<ScreenPolygon>& polygon : m_kPolygons)
    {
        if (!polygon || polygon->m_usVertices < 3)
        {
            continue;
        }
        if (n + polygon->m_usVertices > 0xFFFF)
        {
            OutputDebugStringA("NiScreenGeometryData: polygons beyond 65,535 vertices are not "
                               "drawn\n");
            // Stops at the first polygon that does not fit, so later ones are left out even if
            // they are small enough. They remain in their slots.
            break;
        }
        n += polygon->m_usVertices;
        needColors = needColors || polygon->m_pkColor;
        sets = std::max(sets, polygon->m_usNumTextureSets);
        drawn.push_back(polygon.get());
    }
    if (drawn.empty())
    {
        m_usActiveVertices = 0;
        return;
    }
    sets = std::min<uint16_t>(sets, TEXTURE_SET_MASK);
    // The arrays only grow here: m_usVertices acts as capacity and m_usActiveVertices as the used
    // part. With room for 100 and n = 40, the capacity stays 100. On growth, colours and textures
    // are dropped because they were sized for the old capacity; they are allocated again below if
    // needed.
    if (m_usVertices < n)
    {
        SetVertexCount(static_cast<uint16_t>(n));
        m_pkVertex.Adopt(std::make_unique<NiPoint3[]>(n));
        m_pkColor.Reset();
        m_pkTexture.Reset();
        SetTextureSetBits(0);
    }
    m_usActiveVertices = static_cast<uint16_t>(n);
    if (!needColors)
    {
        m_pkColor.Reset();
    }
    else if (!m_pkColor)
    {
        // Sized by capacity rather than n, so a later rebuild that fits can keep this array.
        m_pkColor.Adopt(std::make_unique<NiColorA[]>(m_usVertices));
    }
    if (sets != GetTextureSets() || (sets > 0 && !m_pkTexture))
    {
        m_pkTexture.Adopt(sets ? std::make_unique<NiTexCoordPair[]>(sets * m_usVertices) : nullptr);
        SetTextureSetBits(sets);
    }
    // A polygon with k vertices gives k - 2 triangles. A rectangle and a pentagon have 9 vertices,
    // hence 9 - 2 * 2 = 5 triangles and 15 indexes.
    const uint32_t triangles = n - 2u * static_cast<uint32_t>(drawn.size());
    ReserveTriList(3 * triangles);
    SetTriangleCount(static_cast<uint16_t>(triangles));

    float scaleX = 1.0f;
    float scaleY = 1.0f;
    NiRenderer* renderer = NiRenderer::GetCurrentRenderer();
    // Unless pixel accurate, positions are fractions of the back buffer: x = 0.5 at a width of
    // 1280 becomes 640. The size is baked into the vertices, so a changed back buffer needs
    // another rebuild. Without a renderer the positions are copied unscaled.
    if (!m_bPixelAccurate && renderer)
    {
        scaleX = static_cast<float>(renderer->GetBackBufferWidth());
        scaleY = static_cast<float>(renderer->GetBackBufferHeight());
    }
    uint32_t first = 0;
    uint32_t index = 0;
    for (const ScreenPolygon* polygon : drawn)
    {
        const uint32_t count = polygon->m_usVertices;
        for (uint32_t v = 0; v < count; ++v)
        {
            // A loaded polygon may have no positions; a default point stands in for each vertex.
            const Point p = polygon->m_pkVertex ? polygon->m_pkVertex[v] : Point();
            m_pkVertex[first + v] = NiPoint3(p.x * scaleX, p.y * scaleY, 0.0f);
            if (needColors)
            {
                // One coloured polygon makes the colour array necessary for all, so those without
                // colours get the default value.
                m_pkColor[first + v] = polygon->m_pkColor ? polygon->m_pkColor[v] : NiColorA();
            }
            for (uint32_t k = 0; k < sets; ++k)
            {
                // Texture sets lie one after another, with a stride of m_usVertices here but of
                // count in the polygon. For capacity 100, first 4, set 1 and v 2, element 1 * 4 +
                // 2 = 6 of a four-vertex polygon goes to 106. Sets the polygon lacks are filled
                // with default coordinates.
                m_pkTexture[k * m_usVertices + first + v] =
                    (k < polygon->m_usNumTextureSets && polygon->m_pkTexture)
                        ? polygon->m_pkTexture[k * count + v]
                        : NiTexCoordPair();
            }
        }
        // Builds a fan around the polygon's first vertex, which suits convex outlines. With first
        // 4 and count 4 the triangles are 4, 5, 6 and 4, 5, 7 shifted by one step, that is 4, 6,
        // 7.
        for (uint32_t l = 0; l + 2 < count; ++l)
        {
            m_pusTriList[index++] = static_cast<uint16_t>(first);
            m_pusTriList[index++] = static_cast<uint16_t>(first + l + 1);
            m_pusTriList[index++] = static_cast<uint16_t>(first + l + 2);
        }
        first += count;
    }
    if (m_usVertices > 0)
    {
        m_kBound.ComputeFromData(m_usVertices, m_pkVertex.Get());
    }
    MarkAsChanged(DIRTY_MASK);
}

void NiScreenGeometryData::LoadBinary(NiSceneStream& stream)
{
    const bool current = stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 0, 1, 15);
    if (current)
    {
        NiTriShapeData::LoadBinary(stream);
    }
    else
    {
        NiGeometryData::LoadBinary(stream);
    }
    m_bPixelAccurate = stream.ReadBool();
    if (!current)
    {
        // The count repeated here may not exceed the arrays read above.
        const uint16_t arrays = m_usVertices;
        SetVertexCount(stream.ReadU16());
        m_usTriangles = stream.ReadU16();
        m_uiTriListLength = stream.ReadU16();
        m_pusTriList = m_uiTriListLength ? ReadBlock<uint16_t>(stream, m_uiTriListLength) : nullptr;
        // Requires three indexes per triangle, so 2 triangles need at least 6 entries, and each
        // index must name an existing vertex. An empty list passes only with zero triangles.
        const bool listFits =
            m_uiTriListLength >= 3u * m_usTriangles &&
            std::all_of(m_pusTriList.get(), m_pusTriList.get() + m_uiTriListLength,
                        [&](uint16_t v) { return v < m_usVertices; });
        if (!stream.IsDamaged() && (!listFits || m_usVertices > arrays))
        {
            stream.SetDamaged("a screen geometry's triangles do not fit its vertices");
            return;
        }
    }
    // Treats all loaded vertices as active until the next RebuildBuffers.
    m_usActiveVertices = m_usVertices;
    const uint32_t slots = stream.ReadU32();
    // Checked before the loop, so a damaged count cannot make the slot list grow without bound.
    if (slots > MaxPolygonSlots)
    {
        stream.SetDamaged("screen geometry claims too many polygons");
        return;
    }
    RemoveAllPolygons();
    for (uint32_t s = 0; s < slots && !stream.IsDamaged(); ++s)
    {
        const uint16_t vertices = stream.ReadU16();
        if (vertices == 0)
        {
            // A vertex count of 0 stands for an empty slot, which is kept so that polygon indexes
            // match those at saving.
            m_kPolygons.push_back(nullptr);
            continue;
        }
        if (vertices < 3)
        {
            stream.SetDamaged("a screen polygon has fewer than three vertices");
            return;
        }
        std::unique_ptr<Point[]> positions =
            stream.ReadBool() ? ReadBlock<Point>(stream, vertices) : nullptr;
        std::unique_ptr<NiColorA[]> colors =
            stream.ReadBool() ? ReadBlock<NiColorA>(stream, vertices) : nullptr;
        // The set count also tells whether coordinates follow; unlike positions and colours, they
        // have no separate flag.
        const uint16_t sets = stream.ReadU16() & TEXTURE_SET_MASK;
        std::unique_ptr<NiTexCoordPair[]> textures =
            sets ? ReadBlock<NiTexCoordPair>(stream, uint32_t{vertices} * sets) : nullptr;
        std::unique_ptr<ScreenPolygon> record = TakeRecord();
        record->Set(vertices, std::move(positions), std::move(colors), std::move(textures), sets);
        m_kPolygons.push_back(std::move(record));
    }
}

// Mirrors the newest branch of LoadBinary, slot by slot. The built triangle arrays are written by
// the base class first, and the polygons follow so that a loaded object can be edited and rebuilt.
void NiScreenGeometryData::SaveBinary(NiSceneStream& stream)
{
    NiTriShapeData::SaveBinary(stream);
    stream.WriteBool(m_bPixelAccurate);
    stream.WriteU32(GetPolygonSlotCount());
    for (const std::unique_ptr<ScreenPolygon>& polygon : m_kPolygons)
    {
        if (!polygon)
        {
            stream.WriteU16(0);
            continue;
        }
        const uint16_t count = polygon->m_usVertices;
        stream.WriteU16(count);
        stream.WriteBool(polygon->m_pkVertex != nullptr);
        for (uint32_t v = 0; polygon->m_pkVertex && v < count; ++v)
        {
            stream.WriteFloat(polygon->m_pkVertex[v].x);
            stream.WriteFloat(polygon->m_pkVertex[v].y);
        }
        stream.WriteBool(polygon->m_pkColor != nullptr);
        for (uint32_t v = 0; polygon->m_pkColor && v < count; ++v)
        {
            polygon->m_pkColor[v].SaveBinary(stream);
        }
        // Writes 0 when there is no texture array, so that the loader does not expect coordinates.
        const uint16_t sets = polygon->m_pkTexture ? polygon->m_usNumTextureSets : 0;
        stream.WriteU16(sets);
        for (uint32_t i = 0; i < uint32_t{count} * sets; ++i)
        {
            stream.WriteFloat(polygon->m_pkTexture[i].u);
            stream.WriteFloat(polygon->m_pkTexture[i].v);
        }
    }
}

bool NiScreenGeometryData::IsEqual(const NiObject* other) const
{
    if (!NiTriShapeData::IsEqual(other))
    {
        return false;
    }
    const auto* data = static_cast<const NiScreenGeometryData*>(other);
    if (m_bPixelAccurate != data->m_bPixelAccurate ||
        m_kPolygons.size() != data->m_kPolygons.size() ||
        GetPolygonCount() != data->GetPolygonCount())
    {
        return false;
    }
    for (size_t s = 0; s < m_kPolygons.size(); ++s)
    {
        const ScreenPolygon* a = m_kPolygons[s].get();
        const ScreenPolygon* b = data->m_kPolygons[s].get();
        // Slots are compared by position, so A, empty, B differs from A, B, empty although sizes
        // and polygon counts agree. The records are compared only when both exist.
        if ((a == nullptr) != (b == nullptr) || (a && !(*a == *b)))
        {
            return false;
        }
    }
    return true;
}

void NiScreenGeometryData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiTriShapeData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiScreenGeometryData"));
    strings.push_back(NiDebugString("m_bPixelAccurate", m_bPixelAccurate));
    // Reports filled slots, not the length of the slot list.
    strings.push_back(NiDebugString("Num Elements", GetPolygonCount()));
}
