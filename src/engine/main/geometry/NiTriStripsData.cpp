/*
 * Stores strips as an array of lengths plus one array with the indices of all strips end to end,
 * and finds triangles by walking the lengths. The size of the index array is not stored but
 * follows from the strip and triangle counts, so those counts must agree with the arrays. Loading
 * checks this through StripsAreConsistent, while the queries and CalculateNormals keep their own
 * bounds checks for arrays that came from a caller. GetTriangleIndices remembers its position per
 * thread, which makes an ascending pass cheap.
 */
#include "engine/main/geometry/NiTriStripsData.h"

#include "engine/main/math/NiMath.h"
#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(NiTriStripsData, NiTriBasedGeomData);
NI_IMPLEMENT_STREAM_CREATE(NiTriStripsData);

namespace {
// Callers ask for triangles in ascending order, so the walk continues from
// where the last query ended. The data's address and id key it together,
// because ids wrap and addresses are reused.
struct StripWalk
{
    const void* m_pkData = nullptr;
    uint16_t m_usID = 0;
    // The triangle last returned; the query for the one after it can resume.
    uint32_t m_uiTriangle = 0xFFFFFFFF;
    uint32_t m_uiStrip = 0;
    // Position of that triangle within its strip.
    uint32_t m_uiOffset = 0;
    // Index-list entry at which the strip begins, the sum of all earlier strip lengths.
    uint32_t m_uiStart = 0;
};
// One record per thread, so const queries on several threads do not disturb each other's position.
thread_local StripWalk t_kWalk;
} // namespace

NiTriStripsData::NiTriStripsData(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                                 std::unique_ptr<NiPoint3[]> normal,
                                 std::unique_ptr<NiColorA[]> color,
                                 std::unique_ptr<NiTexCoordPair[]> texture, uint16_t sets,
                                 uint16_t method, uint16_t triangles, uint16_t strips,
                                 std::unique_ptr<uint16_t[]> stripLengths,
                                 std::unique_ptr<uint16_t[]> stripLists)
    : NiTriBasedGeomData(vertices, std::move(vertex), std::move(normal), std::move(color),
                         std::move(texture), sets, method, triangles),
      m_usStrips(strips), m_pusStripLengths(std::move(stripLengths)),
      m_pusStripLists(std::move(stripLists))
{
}

void NiTriStripsData::Replace(uint16_t strips, std::unique_ptr<uint16_t[]> stripLengths,
                              std::unique_ptr<uint16_t[]> stripLists)
{
    // The address and id stay the same across a replacement, so a kept position would still match
    // and point into the old strips.
    t_kWalk = StripWalk();
    m_usStrips = strips;
    m_pusStripLengths.Adopt(std::move(stripLengths));
    m_pusStripLists.Adopt(std::move(stripLists));
}

// Needs both arrays to be present. The sum fits 32 bits even with 65535 strips of 65535 entries.
bool NiTriStripsData::StripsAreConsistent() const
{
    uint32_t total = 0;
    for (uint32_t s = 0; s < m_usStrips; ++s)
    {
        // The sum alone would not catch this: lengths 1 and 8 add up to 9, as 2 strips with 5
        // triangles should, yet the second strip holds 6 triangles.
        if (m_pusStripLengths[s] < 2)
        {
            return false;
        }
        total += m_pusStripLengths[s];
    }
    if (total != GetStripListLength())
    {
        return false;
    }
    for (uint32_t i = 0; i < total; ++i)
    {
        if (m_pusStripLists[i] >= m_usVertices)
        {
            return false;
        }
    }
    return true;
}

// Walks the strips, taking off the triangles of each until t falls inside one. With lengths 5 and
// 4, triangle 3 passes the first strip's 3 triangles and becomes offset 0 of the second, whose
// indices start at entry 5. On failure the outputs and the remembered position stay unchanged.
bool NiTriStripsData::GetTriangleIndices(uint16_t t, uint16_t& i0, uint16_t& i1, uint16_t& i2) const
{
    if (t >= m_usTriangles || !m_pusStripLengths || !m_pusStripLists)
    {
        return false;
    }
    StripWalk& walk = t_kWalk;
    uint32_t strip = 0;
    uint32_t offset = t;
    uint32_t start = 0;
    // Any other order of queries starts again at the first strip. The initial record cannot match,
    // because its data pointer is null.
    if (walk.m_pkData == this && walk.m_usID == m_usID && t == walk.m_uiTriangle + 1)
    {
        strip = walk.m_uiStrip;
        offset = walk.m_uiOffset + 1;
        start = walk.m_uiStart;
    }
    while (strip < m_usStrips && offset + 2 >= m_pusStripLengths[strip])
    {
        // A strip shorter than 2 holds no triangles; the max keeps the unsigned subtraction from
        // wrapping.
        offset -= std::max<uint32_t>(m_pusStripLengths[strip], 2u) - 2u;
        start += m_pusStripLengths[strip];
        ++strip;
    }
    // The second test guards the index array when the lengths promise more entries than the counts
    // allow.
    if (strip >= m_usStrips || start + offset + 2 >= GetStripListLength())
    {
        return false;
    }
    const uint16_t* s = m_pusStripLists.Get() + start;
    // Odd offsets swap the first two corners to keep the winding: the strip 10, 11, 12, 13 gives
    // (10, 11, 12) and then (12, 11, 13).
    if (offset % 2 == 0)
    {
        i0 = s[offset];
        i1 = s[offset + 1];
    }
    else
    {
        i0 = s[offset + 1];
        i1 = s[offset];
    }
    i2 = s[offset + 2];
    walk = {this, m_usID, t, strip, offset, start};
    return true;
}

void NiTriStripsData::GetPrimitiveIndices(uint16_t& count, const uint16_t*& lengths,
                                          const uint16_t*& list, uint16_t& indexCount) const
{
    count = m_usStrips;
    lengths = m_pusStripLengths.Get();
    list = m_pusStripLists.Get();
    indexCount = static_cast<uint16_t>(GetStripListLength());
}

void NiTriStripsData::CalculateNormals()
{
    // The loop only adds to the normals, so they have to start at zero for the sums to be right.
    CreateNormals(true);
    NiPoint3* normals = m_pkNormal.Get();
    const NiPoint3* vertices = m_pkVertex.Get();
    if (!normals || !vertices || !m_pusStripLengths || !m_pusStripLists)
    {
        return;
    }
    const uint32_t listLength = GetStripListLength();
    uint32_t start = 0;
    for (uint32_t strip = 0; strip < m_usStrips; ++strip)
    {
        const uint32_t length = m_pusStripLengths[strip];
        // The remaining strips are skipped too, since their start would lie beyond the list as
        // well.
        if (start + length > listLength)
        {
            break;
        }
        const uint16_t* s = m_pusStripLists.Get() + start;
        for (uint32_t j = 2; j < length; ++j)
        {
            const uint16_t a = s[j - 2];
            // Swaps the last two corners on odd triangles. For the strip 10, 11, 12, 13 the second
            // triangle is (11, 13, 12), the same winding as GetTriangleIndices returns, only
            // starting at another corner.
            const uint16_t b = (j % 2 == 0) ? s[j - 1] : s[j];
            const uint16_t c = (j % 2 == 0) ? s[j] : s[j - 1];
            if (std::max({a, b, c}) >= m_usVertices)
            {
                continue;
            }
            const NiPoint3 faceNormal =
                (vertices[b] - vertices[a]).UnitCross(vertices[c] - vertices[b]);
            normals[a] += faceNormal;
            normals[b] += faceNormal;
            normals[c] += faceNormal;
        }
        start += length;
    }
    // Done once all strips are summed, because a vertex can occur in several of them.
    NiUnitizePoints(normals, m_usVertices, sizeof(NiPoint3));
    MarkAsChanged(NORMAL_MASK);
}

// Two bytes for each strip length and each index, on top of the base's size: 2 strips with 5
// triangles add (2 + 9) * 2 = 22 bytes.
uint32_t NiTriStripsData::GetBlockAllocationSize() const
{
    return (m_usStrips + GetStripListLength()) * 2u + NiTriBasedGeomData::GetBlockAllocationSize();
}

// The base part must be read first: its triangle count sizes the index list, and its vertex count
// is needed to check the indices.
void NiTriStripsData::LoadBinary(NiSceneStream& stream)
{
    NiTriBasedGeomData::LoadBinary(stream);
    m_usStrips = stream.ReadU16();
    // With no strips nothing further is stored, not even the presence flag; SaveBinary stops at
    // the same point.
    if (m_usStrips == 0 || stream.IsDamaged())
    {
        return;
    }
    m_pusStripLengths.Allocate(m_usStrips, m_spAllocGroup);
    stream.ReadBytes(m_pusStripLengths.Get(), 2u * m_usStrips);
    const bool hasLists =
        stream.GetFileVersion() < NiSceneStream::GetVersion(10, 0, 1, 17) || stream.ReadBool();
    if (!hasLists)
    {
        if (m_usTriangles > 0)
        {
            stream.SetDamaged("strips without indices announce triangles");
        }
        return;
    }
    m_pusStripLists.Allocate(GetStripListLength(), m_spAllocGroup);
    stream.ReadBytes(m_pusStripLists.Get(), 2u * GetStripListLength());
    // Runs only on a complete read, since a cut-off one has already been reported.
    if (!stream.IsDamaged() && !StripsAreConsistent())
    {
        stream.SetDamaged("triangle strips do not match their triangle and vertex counts");
    }
}

void NiTriStripsData::SaveBinary(NiSceneStream& stream)
{
    NiTriBasedGeomData::SaveBinary(stream);
    // Without lengths the strips cannot be described, so they are saved as zero strips and the
    // index list is left out as well.
    const uint16_t strips = m_pusStripLengths ? m_usStrips : 0;
    stream.WriteU16(strips);
    if (strips == 0)
    {
        return;
    }
    for (uint32_t s = 0; s < strips; ++s)
    {
        stream.WriteU16(m_pusStripLengths[s]);
    }
    stream.WriteBool(static_cast<bool>(m_pusStripLists));
    for (uint32_t i = 0; m_pusStripLists && i < GetStripListLength(); ++i)
    {
        stream.WriteU16(m_pusStripLists[i]);
    }
}

bool NiTriStripsData::IsEqual(const NiObject* other) const
{
    if (!NiTriBasedGeomData::IsEqual(other))
    {
        return false;
    }
    const auto* data = static_cast<const NiTriStripsData*>(other);
    if (m_usStrips != data->m_usStrips ||
        static_cast<bool>(m_pusStripLengths) != static_cast<bool>(data->m_pusStripLengths) ||
        static_cast<bool>(m_pusStripLists) != static_cast<bool>(data->m_pusStripLists))
    {
        return false;
    }
    if (m_pusStripLengths &&
        !std::equal(m_pusStripLengths.Get(), m_pusStripLengths.Get() + m_usStrips,
                    data->m_pusStripLengths.Get()))
    {
        return false;
    }
    // The list length comes from the strip and triangle counts, so it serves for both arrays only
    // once those counts are known to match.
    return !m_pusStripLists ||
           std::equal(m_pusStripLists.Get(), m_pusStripLists.Get() + GetStripListLength(),
                      data->m_pusStripLists.Get());
}

void NiTriStripsData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiTriBasedGeomData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiTriStripsData"));
    strings.push_back(NiDebugString("m_usStrips", m_usStrips));
    strings.push_back(
        NiDebugString("m_pusStripLengths", static_cast<const void*>(m_pusStripLengths.Get())));
    strings.push_back(
        NiDebugString("m_pusStripLists", static_cast<const void*>(m_pusStripLists.Get())));
}
