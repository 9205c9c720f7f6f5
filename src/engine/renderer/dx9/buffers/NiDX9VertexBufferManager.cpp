/*
 * Packs a geometry, or one partition of a skinned one, into stream 0 of its buffer data. Both pack
 * methods pick a layout, get memory from LockStream or the caller, write positions themselves,
 * leave the other attributes to WriteAttributes and end in Finish. LockStream first has
 * PrepareStream check or replace the stream's space, which may widen the change flags before
 * anything is written. The staging block and lock fields are shared by all packing, so each
 * successful Lock needs its Unlock on the same thread.
 */
#include "engine/renderer/dx9/buffers/NiDX9VertexBufferManager.h"

#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/renderer/dx9/buffers/NiDX9BufferGroup.h"
#include "engine/renderer/dx9/device/NiDX9DebugOutput.h"
#include "engine/system/NiErrorReport.h"
#include "platform/d3d9/D3D9.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Direct3D's fixed-function vertices carry at most eight texture sets.
constexpr uint32_t kNiDX9MaxFVFTextureSets = 8;

// The count is in floats, not bytes. Callers pass the address of a point's x with a count of 3,
// which relies on x, y and z lying next to each other.
void NiDX9WriteFloats(uint8_t* out, const float* values, uint32_t count)
{
    std::memcpy(out, values, count * sizeof(float));
}

} // namespace

NiDX9VertexBufferManager::NiDX9VertexBufferManager(IDirect3DDevice9* device,
                                                   uint32_t maxTextureStages)
    : m_pkDevice(device), m_uiMaxTextureStages(maxTextureStages)
{
    if (m_pkDevice)
    {
        m_pkDevice->AddRef();
    }
    InitializeCriticalSection(&m_kSection);
}

// Must not run between a Lock and its Unlock, since a critical section may not be deleted while a
// thread owns it.
NiDX9VertexBufferManager::~NiDX9VertexBufferManager()
{
    DeleteCriticalSection(&m_kSection);
    if (m_pkDevice)
    {
        m_pkDevice->Release();
    }
}

void* NiDX9VertexBufferManager::Lock(IDirect3DVertexBuffer9* buffer, uint32_t offset, uint32_t size,
                                     uint32_t flags)
{
    void* real = nullptr;
    // A failure returns before the critical section is entered, so a null result must not be
    // followed by Unlock.
    if (!buffer || FAILED(buffer->Lock(offset, size, &real, flags)) || !real)
    {
        return nullptr;
    }
    EnterCriticalSection(&m_kSection);
    m_kOwner = std::this_thread::get_id();
    ++m_uiLockCount;
    m_pvLocked = real;
    m_uiLockedSize = size;
    // The block only grows, and growing does not carry its old contents over.
    if (m_uiStagingSize < size)
    {
        m_pucStaging = std::make_unique<uint8_t[]>(size);
        m_uiStagingSize = size;
    }
    // Unlock copies the whole range back, so bytes the writer skips must already be right. When
    // only colours change, the positions come from this copy. With either flag set, the block
    // still holds bytes of earlier use and the writer must fill the full range.
    if (!(flags & (D3DLOCK_DISCARD | D3DLOCK_NOOVERWRITE)))
    {
        std::memcpy(m_pucStaging.get(), real, size);
    }
    return m_pucStaging.get();
}

bool NiDX9VertexBufferManager::Unlock(IDirect3DVertexBuffer9* buffer)
{
    if (!buffer || m_uiLockCount == 0 || m_kOwner != std::this_thread::get_id())
    {
        return false;
    }
    // The copy has to come before the buffer's own Unlock, which ends the life of the mapped
    // pointer.
    std::memcpy(m_pvLocked, m_pucStaging.get(), m_uiLockedSize);
    m_pvLocked = nullptr;
    m_uiLockedSize = 0;
    if (--m_uiLockCount == 0)
    {
        m_kOwner = std::thread::id();
    }
    // The lock fields are reset before this point because another thread may take the section, and
    // overwrite them, as soon as it is left. The buffer's Unlock below uses none of them.
    LeaveCriticalSection(&m_kSection);
    return SUCCEEDED(buffer->Unlock());
}

NiDX9VertexBufferManager::Layout NiDX9VertexBufferManager::GetLayout(const NiGeometryData& data,
                                                                     bool skinned) const
{
    Layout layout;
    // The parts follow the order Direct3D fixes for FVF vertices: position, weights, normal,
    // diffuse colour, texture sets. A skinned vertex with normal, colour and one set has them at
    // 0, 12, 24, 36 and 40, with a stride of 48; without skinning the stride is 36.
    uint32_t offset = 3 * sizeof(float);
    layout.m_uiFVF = skinned ? D3DFVF_XYZB3 : D3DFVF_XYZ;
    if (skinned)
    {
        layout.m_uiWeights = offset;
        offset += 3 * sizeof(float);
    }
    if (data.GetNormals())
    {
        layout.m_uiFVF |= D3DFVF_NORMAL;
        layout.m_uiNormal = offset;
        offset += 3 * sizeof(float);
    }
    if (data.GetColors())
    {
        layout.m_uiFVF |= D3DFVF_DIFFUSE;
        layout.m_uiColor = offset;
        offset += sizeof(uint32_t);
    }
    // With two stages, a geometry of three sets gets two and one of no sets gets one; with no
    // stages the vertex has none.
    const uint32_t stages = std::min(m_uiMaxTextureStages, kNiDX9MaxFVFTextureSets);
    // A vertex without texture coordinates still gets one set, so that every
    // shader stage can read one.
    const uint32_t sets =
        std::max(std::min<uint32_t>(data.GetTextureSets(), stages), std::min<uint32_t>(stages, 1));
    if (sets > 0)
    {
        // Only the number of sets is encoded; without size bits Direct3D reads each set as two
        // floats, which the offset below matches.
        layout.m_uiFVF |= sets << D3DFVF_TEXCOUNT_SHIFT;
        layout.m_uiTexture = offset;
        layout.m_uiTextureSets = sets;
        offset += sets * 2 * sizeof(float);
    }
    layout.m_uiStride = offset;
    return layout;
}

uint32_t NiDX9VertexBufferManager::PackColor(const NiColorA& color)
{
    // Clamping keeps a channel within its 8 bits; a value of 2.0 would otherwise give 510 and
    // spill into its neighbour. Alpha 1, red 0.5, green 0 and blue 2 pack to 0xFF8000FF, as 127.5
    // rounds up to 128.
    const auto channel = [](float value) {
        return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return channel(color.a) << 24 | channel(color.r) << 16 | channel(color.g) << 8 |
           channel(color.b);
}

bool NiDX9VertexBufferManager::ReallocateStream(uint32_t stream,
                                                NiDX9GeometryBufferData& bufferData)
{
    NiDX9BufferGroup* group = bufferData.GetBufferGroup();
    if (!group || stream >= bufferData.GetStreamCount())
    {
        return false;
    }
    // The old space is given up first, so when the allocation fails the stream is left without its
    // former space.
    group->FreeStream(stream, bufferData);
    return group->AllocateStream(stream, bufferData);
}

void NiDX9VertexBufferManager::ReleaseAll()
{
    // Not to be called while a lock is open, because Unlock copies from this block. The size goes
    // to 0 with it so that the next Lock allocates again.
    m_pucStaging.reset();
    m_uiStagingSize = 0;
}

bool NiDX9VertexBufferManager::PrepareStream(NiGeometryData& data, const Layout& layout,
                                             uint32_t vertexCount,
                                             NiDX9GeometryBufferData& bufferData,
                                             uint32_t& changeFlags)
{
    if (bufferData.GetStreamCount() == 0)
    {
        bufferData.ResizeStreams(1);
    }
    // FVF, stride and vertex count are set before any reallocation because the buffer group sizes
    // and places the space from them.
    bufferData.SetFVF(layout.m_uiFVF);
    bufferData.SetStride(0, layout.m_uiStride);
    bufferData.SetVertexCount(vertexCount);
    NiDX9GeometryBufferData::VertexBufferRecord* record = bufferData.GetStreamBuffer(0);
    const uint32_t bytes = vertexCount * layout.m_uiStride;

    // The space given to this data must hold the vertices: a shared chunk's
    // size says nothing about the part that belongs to this data.
    bool fresh = !record->GetVertexBuffer() || data.GetConsistency() == NiGeometryData::VOLATILE ||
                 record->m_uiSize < bytes;
    D3DVERTEXBUFFER_DESC desc;
    // Space that is large enough is still replaced when its buffer was made for another vertex
    // format.
    if (!fresh && (FAILED(record->GetVertexBuffer()->GetDesc(&desc)) ||
                   desc.Format != D3DFMT_VERTEXDATA || desc.FVF != layout.m_uiFVF))
    {
        fresh = true;
    }
    if (fresh)
    {
        if (!ReallocateStream(0, bufferData))
        {
            return false;
        }
        // New space holds nothing of this geometry yet, so a partial update would leave the other
        // attributes undefined.
        changeFlags = CHANGE_ALL;
    }
    return true;
}

void* NiDX9VertexBufferManager::LockStream(NiGeometryData& data, const Layout& layout,
                                           uint32_t vertexCount,
                                           NiDX9GeometryBufferData& bufferData,
                                           uint32_t& changeFlags)
{
    if (!PrepareStream(data, layout, vertexCount, bufferData, changeFlags))
    {
        return nullptr;
    }
    NiDX9GeometryBufferData::VertexBufferRecord* record = bufferData.GetStreamBuffer(0);
    // Locks just this geometry's range, which may lie in the middle of a buffer shared with
    // others.
    return Lock(record->GetVertexBuffer(), record->m_uiOffset, vertexCount * layout.m_uiStride,
                record->m_uiLockFlags);
}

void NiDX9VertexBufferManager::WriteAttributes(const NiGeometryData& data, const Layout& layout,
                                               const uint16_t* map, uint32_t vertexCount,
                                               uint32_t changeFlags, uint8_t* out) const
{
    const NiPoint3* normals = data.GetNormals();
    const NiColorA* colors = data.GetColors();
    // The layout can have more sets than the geometry, at least the one given to untextured
    // vertices. Those sets keep a null pointer here and are written with default coordinates
    // below.
    const uint32_t realSets =
        data.GetTextures() ? std::min<uint32_t>(data.GetTextureSets(), layout.m_uiTextureSets) : 0;
    const NiTexCoordPair* sets[kNiDX9MaxFVFTextureSets] = {};
    for (uint32_t set = 0; set < realSets; ++set)
    {
        sets[set] = data.GetTextureSet(static_cast<uint16_t>(set));
    }
    for (uint32_t v = 0; v < vertexCount; ++v, out += layout.m_uiStride)
    {
        // Output vertices are packed in order while the source may jump: with a map of 7, 2 the
        // first output vertex takes the attributes of vertex 7.
        const uint32_t source = map ? map[v] : v;
        // Offset 0 belongs to the position, so it marks an absent part. It is also what guards the
        // array reads: the layout must come from GetLayout on the same data, or a null array could
        // be read.
        if (layout.m_uiNormal && (changeFlags & CHANGE_NORMALS))
        {
            NiDX9WriteFloats(out + layout.m_uiNormal, &normals[source].x, 3);
        }
        if (layout.m_uiColor && (changeFlags & CHANGE_COLORS))
        {
            const uint32_t packed = PackColor(colors[source]);
            std::memcpy(out + layout.m_uiColor, &packed, sizeof(packed));
        }
        if (layout.m_uiTexture && (changeFlags & CHANGE_TEXTURES))
        {
            for (uint32_t set = 0; set < layout.m_uiTextureSets; ++set)
            {
                const NiTexCoordPair uv = sets[set] ? sets[set][source] : NiTexCoordPair();
                const float pair[2] = {uv.u, uv.v};
                NiDX9WriteFloats(out + layout.m_uiTexture + set * 2 * sizeof(float), pair, 2);
            }
        }
    }
}

NiDX9GeometryBufferData::VertexBufferRecord*
NiDX9VertexBufferManager::Finish(NiDX9GeometryBufferData& bufferData, void* destination)
{
    NiDX9GeometryBufferData::VertexBufferRecord* record = bufferData.GetStreamBuffer(0);
    // With a destination nothing was locked, so there is nothing to unlock. Otherwise a failed
    // unlock turns the result into null.
    if (destination)
    {
        return record;
    }
    return Unlock(record->GetVertexBuffer()) ? record : nullptr;
}

NiDX9GeometryBufferData::VertexBufferRecord*
NiDX9VertexBufferManager::PackGeometry(NiGeometryData& data, NiSkinInstance* deformer,
                                       uint32_t changeFlags, NiDX9GeometryBufferData& bufferData,
                                       void* destination)
{
    const uint32_t vertexCount = data.GetActiveVertexCount();
    if (vertexCount == 0)
    {
        return bufferData.GetStreamBuffer(0);
    }
    const Layout layout = GetLayout(data, false);
    // LockStream may raise this method's own copy of changeFlags to CHANGE_ALL; the caller's value
    // is untouched. A given destination skips that step, so parts whose flags are not set keep
    // whatever the destination held.
    auto* out = static_cast<uint8_t*>(
        destination ? destination : LockStream(data, layout, vertexCount, bufferData, changeFlags));
    if (!out)
    {
        return nullptr;
    }
    if (changeFlags & CHANGE_POSITIONS)
    {
        auto* positions = reinterpret_cast<NiPoint3*>(out);
        auto* normals =
            layout.m_uiNormal ? reinterpret_cast<NiPoint3*>(out + layout.m_uiNormal) : nullptr;
        // When there is no deformer, or it returns false, the stored positions are copied and the
        // normals are left to WriteAttributes. The stride is passed because the output points are
        // a whole vertex apart.
        if (deformer && deformer->SkinVertices(data.GetVertices(), data.GetNormals(),
                                               static_cast<uint16_t>(vertexCount), positions,
                                               normals, nullptr, nullptr, layout.m_uiStride))
        {
            // The deformer wrote the normals with the positions.
            changeFlags &= ~CHANGE_NORMALS;
        }
        else
        {
            for (uint32_t v = 0; v < vertexCount; ++v)
            {
                NiDX9WriteFloats(out + v * layout.m_uiStride, &data.GetVertices()[v].x, 3);
            }
        }
    }
    WriteAttributes(data, layout, nullptr, vertexCount, changeFlags, out);
    return Finish(bufferData, destination);
}

NiDX9GeometryBufferData::VertexBufferRecord* NiDX9VertexBufferManager::PackSkinnedPartition(
    NiGeometryData& data, const NiSkinPartition::PartitionRecord& partition, uint32_t changeFlags,
    NiDX9GeometryBufferData& bufferData, void* destination)
{
    const uint32_t vertexCount = partition.m_usVertices;
    const uint32_t bonesPerVertex = partition.m_usBonesPerVertex;
    if (bonesPerVertex > MAX_BONES_PER_VERTEX)
    {
        // Three weights fit before the normal; more would overwrite it.
        NiErrorReport::Report("NiDX9VertexBufferManager::PackSkinnedPartition",
                              "a skin partition blends more than 4 bones per vertex; not drawn");
        return nullptr;
    }
    if (vertexCount == 0)
    {
        return bufferData.GetStreamBuffer(0);
    }
    // Checked before LockStream, as are the other refusals, because returning after a lock without
    // Finish would keep the critical section held. The checks cover each later read: 60 vertices
    // of 4 bones need 60 map entries and 240 weights, and each mapped vertex must exist in the
    // geometry.
    const bool mapFits =
        partition.m_pusVertexMap.size() >= vertexCount &&
        partition.m_pfWeights.size() >= size_t{vertexCount} * bonesPerVertex &&
        std::all_of(partition.m_pusVertexMap.begin(),
                    partition.m_pusVertexMap.begin() + vertexCount,
                    [&data](uint16_t vertex) { return vertex < data.GetVertexCount(); });
    if (!mapFits)
    {
        NiErrorReport::Report("NiDX9VertexBufferManager::PackSkinnedPartition",
                              "a skin partition's vertex map or weights do not fit its mesh");
        return nullptr;
    }
    const Layout layout = GetLayout(data, true);
    auto* out = static_cast<uint8_t*>(
        destination ? destination : LockStream(data, layout, vertexCount, bufferData, changeFlags));
    if (!out)
    {
        return nullptr;
    }
    // The last weight follows from the others, except where the stored
    // weights leave no room for the implicit one.
    const uint32_t written =
        (bonesPerVertex == 1 || bonesPerVertex == 3) ? bonesPerVertex : bonesPerVertex - 1;
    if (changeFlags & CHANGE_POSITIONS)
    {
        for (uint32_t v = 0; v < vertexCount; ++v)
        {
            uint8_t* vertex = out + v * layout.m_uiStride;
            // Positions are copied unskinned, since the hardware blends them with the weights.
            NiDX9WriteFloats(vertex, &data.GetVertices()[partition.m_pusVertexMap[v]].x, 3);
            const float* weights = partition.m_pfWeights.data() + size_t{v} * bonesPerVertex;
            float sum = 0.0f;
            for (uint32_t bone = 0; bone < bonesPerVertex; ++bone)
            {
                sum += weights[bone];
            }
            // A sum off by more than 0.00001 is only logged; the weights are stored as they are,
            // without rescaling.
            if (std::fabs(1.0f - sum) > 0.00001f)
            {
                NiDX9DebugOutput::Output(
                    "ILLEGAL WEIGHTS! Vertex %4d - Weight Sum %8.5f  (%8.5f)\n",
                    static_cast<int>(v), static_cast<double>(sum), static_cast<double>(1.0f - sum));
            }
            // Starts at zero and is written in full, because the layout reserves three weights
            // whatever the bone count; unused slots would otherwise keep old bytes.
            float stored[3] = {};
            std::copy(weights, weights + written, stored);
            NiDX9WriteFloats(vertex + layout.m_uiWeights, stored, 3);
        }
    }
    // The same map goes along so that normals, colours and texture coordinates land on the
    // vertices whose positions were written above.
    WriteAttributes(data, layout, partition.m_pusVertexMap.data(), vertexCount, changeFlags, out);
    return Finish(bufferData, destination);
}
