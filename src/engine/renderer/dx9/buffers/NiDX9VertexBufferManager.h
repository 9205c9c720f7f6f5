#pragma once
// Writes engine geometry into Direct3D vertex buffers: it chooses the
// fixed-function vertex layout of a geometry, locks the space its buffer
// group hands out and fills it with positions, blend weights, normals,
// colours and texture coordinates. Writers only touch a system-memory staging
// block that unlock copies into the buffer in one piece, so driver memory is
// written sequentially and never read; the manager's critical section is held
// from a lock to its unlock.

#include "engine/main/geometry/skin/NiSkinPartition.h"
#include "engine/renderer/dx9/buffers/NiDX9GeometryBufferData.h"
#include "platform/win32/CriticalSection.h"

#include <cstdint>
#include <memory>
#include <thread>

class IDirect3DDevice9;
class IDirect3DVertexBuffer9;
class NiColorA;
class NiGeometryData;
class NiSkinInstance;

class NiDX9VertexBufferManager
{
public:
    // Change flags of PackGeometry and PackSkinnedPartition.
    enum : uint32_t
    {
        CHANGE_POSITIONS = 0x01,
        CHANGE_NORMALS = 0x02,
        CHANGE_COLORS = 0x04,
        CHANGE_TEXTURES = 0x08,
        CHANGE_ALL = 0xFF
    };
    // Hardware skinning blends at most this many bones per vertex: three
    // weights are stored and the fourth follows from them.
    static constexpr uint32_t MAX_BONES_PER_VERTEX = 4;

    // Byte offsets of each part of a vertex; 0 for a part not present
    // (position is always at 0).
    struct Layout
    {
        uint32_t m_uiFVF = 0;
        uint32_t m_uiStride = 0;
        uint32_t m_uiWeights = 0;
        uint32_t m_uiNormal = 0;
        uint32_t m_uiColor = 0;
        uint32_t m_uiTexture = 0;
        uint32_t m_uiTextureSets = 0;
    };

    // maxTextureStages limits the texture sets of a vertex.
    NiDX9VertexBufferManager(IDirect3DDevice9* device, uint32_t maxTextureStages);
    ~NiDX9VertexBufferManager();
    NiDX9VertexBufferManager(const NiDX9VertexBufferManager&) = delete;
    NiDX9VertexBufferManager& operator=(const NiDX9VertexBufferManager&) = delete;

    // Staging memory of at least size bytes for the buffer's range; null when
    // Direct3D refuses the lock. Holds the critical section until Unlock.
    void* Lock(IDirect3DVertexBuffer9* buffer, uint32_t offset, uint32_t size, uint32_t flags);
    // Copies the staging bytes into the buffer and unlocks it.
    bool Unlock(IDirect3DVertexBuffer9* buffer);

    Layout GetLayout(const NiGeometryData& data, bool skinned) const;
    static uint32_t PackColor(const NiColorA& color);

    // Writes the geometry's active vertices into stream 0 of the buffer data,
    // or to destination when given (stride apart, nothing locked). With a
    // skin instance, positions and normals are skinned on the processor.
    // Returns stream 0's record, or null when no space could be had or
    // locked.
    NiDX9GeometryBufferData::VertexBufferRecord*
    PackGeometry(NiGeometryData& data, NiSkinInstance* deformer, uint32_t changeFlags,
                 NiDX9GeometryBufferData& bufferData, void* destination = nullptr);
    // The same for one hardware-skinned partition: its vertices are the
    // geometry's vertices its map names, with their blend weights. Null for a
    // partition whose maps or weights do not fit the geometry, or that blends
    // more bones per vertex than the hardware does.
    NiDX9GeometryBufferData::VertexBufferRecord*
    PackSkinnedPartition(NiGeometryData& data, const NiSkinPartition::PartitionRecord& partition,
                         uint32_t changeFlags, NiDX9GeometryBufferData& bufferData,
                         void* destination = nullptr);

    // Sets stream 0's layout and vertex count and makes sure its space holds
    // them, taking new space when it does not (changeFlags then becomes
    // CHANGE_ALL); false when no space could be had.
    bool PrepareStream(NiGeometryData& data, const Layout& layout, uint32_t vertexCount,
                       NiDX9GeometryBufferData& bufferData, uint32_t& changeFlags);
    // Returns stream i's space to the group and takes new space from it.
    bool ReallocateStream(uint32_t stream, NiDX9GeometryBufferData& bufferData);
    // Drops the staging block.
    void ReleaseAll();

    // Counts displayed frames, so per-frame work (bone matrices) runs once.
    uint32_t GetFrameID() const { return m_uiFrameID; }
    void IncrementFrameID() { ++m_uiFrameID; }

private:
    // Stream 0's space for vertexCount vertices of the layout, locked; null
    // on failure. changeFlags becomes CHANGE_ALL when the space is new.
    void* LockStream(NiGeometryData& data, const Layout& layout, uint32_t vertexCount,
                     NiDX9GeometryBufferData& bufferData, uint32_t& changeFlags);
    // Writes normals, colours and texture sets of the listed vertices (all
    // vertices in order when map is null).
    void WriteAttributes(const NiGeometryData& data, const Layout& layout, const uint16_t* map,
                         uint32_t vertexCount, uint32_t changeFlags, uint8_t* out) const;
    NiDX9GeometryBufferData::VertexBufferRecord* Finish(NiDX9GeometryBufferData& bufferData,
                                                        void* destination);

    IDirect3DDevice9* m_pkDevice;
    uint32_t m_uiMaxTextureStages;
    std::unique_ptr<uint8_t[]> m_pucStaging;
    uint32_t m_uiStagingSize = 0;
    void* m_pvLocked = nullptr;
    uint32_t m_uiLockedSize = 0;
    CRITICAL_SECTION m_kSection;
    std::thread::id m_kOwner;
    uint32_t m_uiLockCount = 0;
    uint32_t m_uiFrameID = 0;
};
