/*
 * Builds, resizes, sorts, compares and streams the per-vertex arrays of a drawable. The vertex
 * count and the flag word together fix the length of each array, so creation, loading, saving and
 * comparison all derive their sizes from those two values. Arrays are optional: a null one is
 * skipped, or recorded as absent in the stream. Loading follows the field order of several file
 * versions, while saving writes a single layout. Destruction first has the renderer release what
 * it holds for the object.
 */
#include "engine/main/geometry/NiGeometryData.h"

#include "engine/main/render/NiRenderer.h"
#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <numeric>

NI_IMPLEMENT_CLASS(NiGeometryData, NiObject);

namespace {
// Keys caches such as the strip walker; wraps at 65,536.
std::atomic<uint16_t> g_usNextDataID{0};

// A missing array equals only another missing array, even when count is zero. Both arrays must
// hold at least count elements.
template <class T> bool ArraysEqual(const T* a, const T* b, uint32_t count)
{
    if (!a || !b)
    {
        return a == b;
    }
    for (uint32_t i = 0; i < count; ++i)
    {
        if (a[i] != b[i])
        {
            return false;
        }
    }
    return true;
}

// Compares float by float and lets the first difference decide: (1, 2, 3) against (1, 5, 0) gives
// -1 at the second value. Callers pass the address of a struct's first member, so the members must
// lie next to each other in memory.
int CompareFloats(const float* a, const float* b, int count)
{
    for (int i = 0; i < count; ++i)
    {
        if (a[i] != b[i])
        {
            return a[i] < b[i] ? -1 : 1;
        }
    }
    return 0;
}
} // namespace

NiGeometryData::NiGeometryData() : m_usID(g_usNextDataID.fetch_add(1)) {}

// Takes ownership of the arrays, which must already be sized for the given counts. Sets and method
// are masked into one word: 2 sets with method 0x1000 give 0x1002, which then calls for three
// normal vectors per vertex. With no positions the bound keeps its default.
NiGeometryData::NiGeometryData(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                               std::unique_ptr<NiPoint3[]> normal,
                               std::unique_ptr<NiColorA[]> color,
                               std::unique_ptr<NiTexCoordPair[]> texture, uint16_t sets,
                               uint16_t method)
    : m_usVertices(vertices), m_usID(g_usNextDataID.fetch_add(1)), m_pkVertex(std::move(vertex)),
      m_pkNormal(std::move(normal)), m_pkColor(std::move(color)), m_pkTexture(std::move(texture)),
      m_usDataFlags(static_cast<uint16_t>((sets & TEXTURE_SET_MASK) | (method & NBT_METHOD_MASK)))
{
    if (vertices > 0 && m_pkVertex)
    {
        m_kBound.ComputeFromData(vertices, m_pkVertex.Get());
    }
}

NiGeometryData::~NiGeometryData()
{
    // Runs in the destructor body, before the members are destroyed, so the arrays and the
    // renderer pointer still exist during the call.
    NiRenderer::ReleaseGeometryData(this);
}

NiTexCoordPair* NiGeometryData::GetTextureSet(uint16_t set) const
{
    if (!m_pkTexture || set >= GetTextureSets())
    {
        return nullptr;
    }
    // Sets lie one after another, each a full vertex count long: with 100 vertices, set 2 starts
    // at element 200.
    return m_pkTexture.Get() + static_cast<uint32_t>(set) * m_usVertices;
}

void NiGeometryData::CreateNormals(bool initialize)
{
    // The method bits must be set before this call, since they decide the length: 100 vertices
    // need 100 vectors without a method and 300 with one.
    const uint32_t count = m_usVertices * GetNormalsPerVertex();
    if (!m_pkNormal)
    {
        m_pkNormal.Adopt(std::make_unique<NiPoint3[]>(count));
    }
    // Applies to an array that already existed too, so passing true wipes normals computed
    // earlier.
    if (initialize && m_pkNormal)
    {
        std::fill_n(m_pkNormal.Get(), count, NiPoint3::ZERO);
    }
}

void NiGeometryData::CreateColors(bool initialize)
{
    if (!m_pkColor)
    {
        m_pkColor.Adopt(std::make_unique<NiColorA[]>(m_usVertices));
    }
    if (initialize && m_pkColor)
    {
        // Opaque black, as alpha starts at one.
        std::fill_n(m_pkColor.Get(), m_usVertices, NiColorA(0.0f, 0.0f, 0.0f, 1.0f));
    }
}

void NiGeometryData::CreateTextures(bool initialize, uint16_t sets)
{
    sets &= TEXTURE_SET_MASK;
    // A different set count changes the array's length, so the old coordinates are dropped rather
    // than carried over. With the same count the array is kept, and only initialize overwrites it.
    if (m_pkTexture && sets != GetTextureSets())
    {
        m_pkTexture.Reset();
    }
    const uint32_t count = static_cast<uint32_t>(sets) * m_usVertices;
    if (!m_pkTexture)
    {
        // Zero sets or zero vertices leave the array null, yet the set bits are still updated so
        // that the count matches the request.
        m_pkTexture.Adopt(count ? std::make_unique<NiTexCoordPair[]>(count) : nullptr);
        SetTextureSetBits(sets);
    }
    if (initialize && m_pkTexture)
    {
        std::fill_n(m_pkTexture.Get(), count, NiTexCoordPair());
    }
}

void NiGeometryData::Replace(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                             std::unique_ptr<NiPoint3[]> normal, std::unique_ptr<NiColorA[]> color,
                             std::unique_ptr<NiTexCoordPair[]> texture, uint16_t sets,
                             uint16_t method)
{
    // The old arrays are released as the new ones are adopted, so pointers obtained earlier from
    // the getters must not be used afterwards. The ID, dirty flags and renderer pointer are left
    // alone.
    m_usVertices = vertices;
    m_pkVertex.Adopt(std::move(vertex));
    m_pkNormal.Adopt(std::move(normal));
    m_pkColor.Adopt(std::move(color));
    m_pkTexture.Adopt(std::move(texture));
    if (m_pkVertex)
    {
        m_kBound.ComputeFromData(vertices, m_pkVertex.Get());
    }
    // Keeps the bits between the set count and the method: old flags 0x1043 with 1 set and method
    // 0 become 0x0041.
    m_usDataFlags = static_cast<uint16_t>((m_usDataFlags & 0x0FC0) | (sets & TEXTURE_SET_MASK) |
                                          (method & NBT_METHOD_MASK));
}

// Compares by position, normal, colour, then texture sets, moving on only while the result is a
// tie. A key whose array is missing counts as a tie. The indices are not range-checked.
int NiGeometryData::CompareVertices(uint16_t a, uint16_t b, uint8_t flags) const
{
    int result = 0;
    if ((flags & SORT_POSITION) && m_pkVertex)
    {
        result = CompareFloats(&m_pkVertex[a].x, &m_pkVertex[b].x, 3);
    }
    if (result == 0 && (flags & SORT_NORMAL) && m_pkNormal)
    {
        result = CompareFloats(&m_pkNormal[a].x, &m_pkNormal[b].x, 3);
    }
    if (result == 0 && (flags & SORT_COLOR) && m_pkColor)
    {
        result = CompareFloats(&m_pkColor[a].r, &m_pkColor[b].r, 4);
    }
    if ((flags & SORT_TEXTURE) && m_pkTexture)
    {
        for (uint16_t set = 0; result == 0 && set < GetTextureSets(); ++set)
        {
            const NiTexCoordPair* coords = GetTextureSet(set);
            result = CompareFloats(&coords[a].u, &coords[b].u, 2);
        }
    }
    return result;
}

void NiGeometryData::SortVertices(uint8_t flags, std::unique_ptr<uint16_t[]>& order,
                                  std::unique_ptr<uint16_t[]>& inverse) const
{
    order = std::make_unique<uint16_t[]>(m_usVertices);
    inverse = std::make_unique<uint16_t[]>(m_usVertices);
    std::iota(order.get(), order.get() + m_usVertices, uint16_t{0});
    // A stable sort keeps tied vertices in index order, so equal input gives the same result each
    // time. For x values 5, 1, 3 sorted by position, order is 1, 2, 0 and inverse is 2, 0, 1.
    std::stable_sort(order.get(), order.get() + m_usVertices,
                     [&](uint16_t a, uint16_t b) { return CompareVertices(a, b, flags) < 0; });
    for (uint16_t k = 0; k < m_usVertices; ++k)
    {
        inverse[order[k]] = k;
    }
}

uint32_t NiGeometryData::GetBlockAllocationSize() const
{
    uint32_t size = NiObject::GetBlockAllocationSize();
    if (m_pkVertex)
    {
        size += 12u * m_usVertices;
    }
    if (m_pkNormal)
    {
        // Any method bit lifts the flags to 0x1000 or more and the lower bits cannot reach that,
        // so this makes the same choice as GetNormalsPerVertex. 100 vertices with flags 0x1002 add
        // 3,600 bytes.
        size += 12u * m_usVertices * (m_usDataFlags >= 0x1000 ? 3u : 1u);
    }
    if (m_pkColor)
    {
        size += 16u * m_usVertices;
    }
    if (m_pkTexture)
    {
        size += 8u * m_usVertices * GetTextureSets();
    }
    return size;
}

void NiGeometryData::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    const uint32_t version = stream.GetFileVersion();
    if (version >= NiSceneStream::GetVersion(10, 1, 0, 114))
    {
        SetAllocGroup(stream.GetGroupByIndex(stream.ReadU32()));
    }
    NiAllocGroup* group = m_spAllocGroup;
    m_usVertices = stream.ReadU16();
    if (version >= NiSceneStream::GetVersion(10, 0, 1, 16))
    {
        m_ucKeepFlags = stream.ReadU8();
        m_ucCompressFlags = stream.ReadU8();
    }
    if (stream.ReadPresence())
    {
        m_pkVertex.Allocate(m_usVertices, group);
        // Fills the array with raw bytes, which needs NiPoint3 to be exactly three packed floats
        // in the file's order; the colour and texture reads depend on the same kind of match.
        stream.ReadBytes(m_pkVertex.Get(), 12u * m_usVertices);
    }
    // The flags precede the normals because their method bits tell whether one or three vectors
    // per vertex follow. Reading them later would give the wrong length and put every later field
    // out of step.
    if (version >= NiSceneStream::GetVersion(10, 0, 0, 2))
    {
        m_usDataFlags = stream.ReadU16();
    }
    if (stream.ReadPresence())
    {
        const uint32_t count = m_usVertices * GetNormalsPerVertex();
        m_pkNormal.Allocate(count, group);
        stream.ReadBytes(m_pkNormal.Get(), 12u * count);
    }
    m_kBound.LoadBinary(stream);
    if (stream.ReadPresence())
    {
        m_pkColor.Allocate(m_usVertices, group);
        stream.ReadBytes(m_pkColor.Get(), 16u * m_usVertices);
    }
    if (version < NiSceneStream::GetVersion(5, 0, 0, 10))
    {
        SetTextureSetBits(stream.ReadU16());
    }
    else if (version < NiSceneStream::GetVersion(10, 0, 0, 2))
    {
        m_usDataFlags = stream.ReadU16();
    }
    if (version < NiSceneStream::GetVersion(4, 1, 0, 0))
    {
        // The value is discarded, but it must be consumed to reach the texture coordinates.
        stream.ReadU32();
    }
    const uint32_t coordinates = static_cast<uint32_t>(GetTextureSets()) * m_usVertices;
    if (coordinates > 0)
    {
        m_pkTexture.Allocate(coordinates, group);
        stream.ReadBytes(m_pkTexture.Get(), 8u * coordinates);
    }
    m_usDirtyFlags = 0;
    if (version >= NiSceneStream::GetVersion(5, 0, 0, 10))
    {
        // Change bits are never meaningful in a file.
        m_usDirtyFlags = stream.ReadU16() & CONSISTENCY_MASK;
    }
}

void NiGeometryData::SaveBinary(NiSceneStream& stream)
{
    NiObject::SaveBinary(stream);
    stream.WriteU32(stream.GetGroupIndex(m_spAllocGroup));
    stream.WriteU16(m_usVertices);
    stream.WriteU8(m_ucKeepFlags);
    stream.WriteU8(m_ucCompressFlags);
    stream.WriteBool(static_cast<bool>(m_pkVertex));
    for (uint32_t i = 0; m_pkVertex && i < m_usVertices; ++i)
    {
        m_pkVertex[i].SaveBinary(stream);
    }
    stream.WriteU16(m_usDataFlags);
    stream.WriteBool(static_cast<bool>(m_pkNormal));
    // Zero without an array, even when the method bits are set, which agrees with the absent mark
    // just written.
    const uint32_t normals = m_pkNormal ? m_usVertices * GetNormalsPerVertex() : 0;
    for (uint32_t i = 0; i < normals; ++i)
    {
        m_pkNormal[i].SaveBinary(stream);
    }
    m_kBound.SaveBinary(stream);
    stream.WriteBool(static_cast<bool>(m_pkColor));
    for (uint32_t i = 0; m_pkColor && i < m_usVertices; ++i)
    {
        m_pkColor[i].SaveBinary(stream);
    }
    const uint32_t coordinates = static_cast<uint32_t>(GetTextureSets()) * m_usVertices;
    for (uint32_t i = 0; i < coordinates; ++i)
    {
        // Sets announced without an array are written as zeros so that the
        // block keeps the length its flags promise.
        const NiTexCoordPair pair = m_pkTexture ? m_pkTexture[i] : NiTexCoordPair();
        stream.WriteFloat(pair.u);
        stream.WriteFloat(pair.v);
    }
    stream.WriteU16(m_usDirtyFlags & CONSISTENCY_MASK);
}

// Counts and method are checked first so that both sides' arrays have equal lengths before any
// element is read. The ID, dirty flags, renderer pointer and allocation group do not take part.
bool NiGeometryData::IsEqual(const NiObject* other) const
{
    if (!NiObject::IsEqual(other))
    {
        return false;
    }
    const auto* data = static_cast<const NiGeometryData*>(other);
    if (m_usVertices != data->m_usVertices || m_ucKeepFlags != data->m_ucKeepFlags ||
        m_ucCompressFlags != data->m_ucCompressFlags ||
        GetNormalBinormalTangentMethod() != data->GetNormalBinormalTangentMethod() ||
        GetTextureSets() != data->GetTextureSets() || !(m_kBound == data->m_kBound))
    {
        return false;
    }
    return ArraysEqual(m_pkVertex.Get(), data->m_pkVertex.Get(), m_usVertices) &&
           ArraysEqual(m_pkNormal.Get(), data->m_pkNormal.Get(),
                       m_usVertices * GetNormalsPerVertex()) &&
           ArraysEqual(m_pkColor.Get(), data->m_pkColor.Get(), m_usVertices) &&
           ArraysEqual(m_pkTexture.Get(), data->m_pkTexture.Get(),
                       static_cast<uint32_t>(GetTextureSets()) * m_usVertices);
}

void NiGeometryData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiGeometryData"));
    strings.push_back(NiDebugString("m_usVertices", m_usVertices));
    strings.push_back(NiDebugString("m_pkVertex", static_cast<const void*>(m_pkVertex.Get())));
    strings.push_back(NiDebugString("m_pkNormal", static_cast<const void*>(m_pkNormal.Get())));
    // The method is reported in place, not shifted down, so it can be compared directly with the
    // flag constants.
    strings.push_back(NiDebugString("NormalBinormalTangent",
                                    static_cast<uint16_t>(m_usDataFlags & NBT_METHOD_MASK)));
    strings.push_back(NiDebugString("m_kBound", m_kBound));
    strings.push_back(NiDebugString("m_pkColor", static_cast<const void*>(m_pkColor.Get())));
    strings.push_back(NiDebugString("Num Texture Sets", GetTextureSets()));
    strings.push_back(NiDebugString("m_pkTexture", static_cast<const void*>(m_pkTexture.Get())));
    strings.push_back(NiDebugString("m_usDirtyFlags", m_usDirtyFlags));
    strings.push_back(NiDebugString("m_ucKeepFlags", m_ucKeepFlags));
    strings.push_back(NiDebugString("m_ucCompressFlags", m_ucCompressFlags));
}
