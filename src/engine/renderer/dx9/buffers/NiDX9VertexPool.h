#pragma once
// Large managed vertex buffers (chunks) of one vertex layout, shared out to
// many small geometries. A request goes to the end of the used part of the
// chunk whose free space there fits best; freed space in the middle of a
// chunk is only reused once everything after it is freed too, and a chunk
// that becomes empty is released.

#include "platform/d3d9/D3D9Types.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class IDirect3DDevice9;
class IDirect3DVertexBuffer9;

class NiDX9VertexPool
{
public:
    static constexpr uint32_t MIN_CHUNK_SIZE = 65536;
    // A chunk with no more free bytes at its end than this takes no requests.
    static constexpr uint32_t FREE_THRESHOLD = 128;

    NiDX9VertexPool(IDirect3DDevice9* device, uint32_t fvf, uint32_t usage,
                    D3DPOOL pool = D3DPOOL_MANAGED);
    ~NiDX9VertexPool();
    NiDX9VertexPool(const NiDX9VertexPool&) = delete;
    NiDX9VertexPool& operator=(const NiDX9VertexPool&) = delete;

    // size bytes in some chunk, or in a chunk of their own with ownChunk:
    // the chunk's buffer with a reference for the caller and the offset of
    // the space; null when no chunk can be made.
    IDirect3DVertexBuffer9* Allocate(uint32_t size, bool ownChunk, uint32_t& offset);
    // Gives back the space at offset of one of the pool's buffers; false when
    // the buffer is not one of them or has no space there.
    bool Free(IDirect3DVertexBuffer9* buffer, uint32_t offset);

    uint32_t GetChunkCount() const { return static_cast<uint32_t>(m_kChunks.size()); }

private:
    struct Chunk
    {
        IDirect3DVertexBuffer9* m_pkVB = nullptr;
        uint32_t m_uiIndex = 0;
        uint32_t m_uiSize = 0;
        uint32_t m_uiUsedEnd = 0;
        uint32_t m_uiTotalFree = 0;
        // Offset -> size of every space handed out.
        std::map<uint32_t, uint32_t> m_kAllocations;
        // Where the chunk stands in the sorted list, when it is there.
        std::multimap<uint32_t, Chunk*>::iterator m_kSorted;
        bool m_bSorted = false;

        uint32_t GetEndFree() const { return m_uiSize - m_uiUsedEnd; }
    };

    Chunk* CreateChunk(uint32_t size);
    void DestroyChunk(Chunk* chunk);
    void Unsort(Chunk* chunk);
    void Sort(Chunk* chunk);

    IDirect3DDevice9* m_pkDevice;
    uint32_t m_uiFVF;
    uint32_t m_uiUsage;
    D3DPOOL m_ePool;
    std::vector<std::unique_ptr<Chunk>> m_kChunks;
    // Chunks that take requests, by the free bytes at their end, fewest first.
    std::multimap<uint32_t, Chunk*> m_kSortedChunks;
    std::unordered_map<IDirect3DVertexBuffer9*, Chunk*> m_kByBuffer;
};
