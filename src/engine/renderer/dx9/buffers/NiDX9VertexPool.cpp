/*
 * Each chunk is owned by an array, found by its buffer in a hash map for Free and, while it has
 * enough room at its end, listed in a multimap keyed by that room. Allocate and Free take the
 * chunk out of the multimap, move its used end and put it back, because the key is a copy of the
 * room and would go stale. The pool keeps one reference to each buffer and Allocate adds one for
 * the caller, which Free does not release.
 */
#include "engine/renderer/dx9/buffers/NiDX9VertexPool.h"

#include "platform/d3d9/D3D9.h"

#include <algorithm>

NiDX9VertexPool::NiDX9VertexPool(IDirect3DDevice9* device, uint32_t fvf, uint32_t usage,
                                 D3DPOOL pool)
    : m_pkDevice(device), m_uiFVF(fvf), m_uiUsage(usage), m_ePool(pool)
{
}

NiDX9VertexPool::~NiDX9VertexPool()
{
    for (const std::unique_ptr<Chunk>& chunk : m_kChunks)
    {
        chunk->m_pkVB->Release();
    }
}

IDirect3DVertexBuffer9* NiDX9VertexPool::Allocate(uint32_t size, bool ownChunk, uint32_t& offset)
{
    if (size == 0)
    {
        return nullptr;
    }
    Chunk* chunk = nullptr;
    if (!ownChunk)
    {
        // Best fit by the free bytes at the end, where the space goes: a hole
        // freed in the middle of a chunk cannot take it.
        const auto fit = m_kSortedChunks.lower_bound(size);
        if (fit != m_kSortedChunks.end())
        {
            chunk = fit->second;
        }
    }
    if (!chunk)
    {
        // A request for 1000 bytes makes a chunk of 65536, while one for 100000 makes a chunk of
        // exactly that size, which Sort then leaves out of the list because no room remains.
        chunk = CreateChunk(std::max(size, MIN_CHUNK_SIZE));
        if (!chunk)
        {
            return nullptr;
        }
    }
    Unsort(chunk);
    offset = chunk->m_uiUsedEnd;
    chunk->m_kAllocations.emplace(offset, size);
    chunk->m_uiUsedEnd += size;
    chunk->m_uiTotalFree -= size;
    Sort(chunk);
    chunk->m_pkVB->AddRef();
    return chunk->m_pkVB;
}

bool NiDX9VertexPool::Free(IDirect3DVertexBuffer9* buffer, uint32_t offset)
{
    const auto found = m_kByBuffer.find(buffer);
    if (found == m_kByBuffer.end())
    {
        return false;
    }
    Chunk* chunk = found->second;
    const auto allocation = chunk->m_kAllocations.find(offset);
    if (allocation == chunk->m_kAllocations.end())
    {
        return false;
    }
    chunk->m_uiTotalFree += allocation->second;
    chunk->m_kAllocations.erase(allocation);
    if (chunk->m_uiTotalFree == chunk->m_uiSize)
    {
        DestroyChunk(chunk);
        return true;
    }
    Unsort(chunk);
    // At least one space is left here, so rbegin is valid. With spaces 0-100, 100-300 and 300-350,
    // freeing the last moves the used end from 350 to 300, while freeing the middle one leaves it
    // at 350.
    const auto last = chunk->m_kAllocations.rbegin();
    chunk->m_uiUsedEnd = last->first + last->second;
    Sort(chunk);
    return true;
}

NiDX9VertexPool::Chunk* NiDX9VertexPool::CreateChunk(uint32_t size)
{
    IDirect3DVertexBuffer9* buffer = nullptr;
    if (!m_pkDevice ||
        FAILED(m_pkDevice->CreateVertexBuffer(size, m_uiUsage, m_uiFVF, m_ePool, &buffer, nullptr)))
    {
        return nullptr;
    }
    auto chunk = std::make_unique<Chunk>();
    chunk->m_pkVB = buffer;
    chunk->m_uiIndex = static_cast<uint32_t>(m_kChunks.size());
    chunk->m_uiSize = size;
    chunk->m_uiTotalFree = size;
    Chunk* created = chunk.get();
    m_kByBuffer.emplace(buffer, created);
    m_kChunks.push_back(std::move(chunk));
    return created;
}

void NiDX9VertexPool::DestroyChunk(Chunk* chunk)
{
    Unsort(chunk);
    m_kByBuffer.erase(chunk->m_pkVB);
    chunk->m_pkVB->Release();
    // The last chunk takes the freed place in the array.
    const uint32_t index = chunk->m_uiIndex;
    // For the last chunk itself the swap changes nothing and pop_back destroys it.
    std::swap(m_kChunks[index], m_kChunks.back());
    m_kChunks[index]->m_uiIndex = index;
    m_kChunks.pop_back();
}

void NiDX9VertexPool::Unsort(Chunk* chunk)
{
    if (chunk->m_bSorted)
    {
        m_kSortedChunks.erase(chunk->m_kSorted);
        chunk->m_bSorted = false;
    }
}

void NiDX9VertexPool::Sort(Chunk* chunk)
{
    if (chunk->GetEndFree() > FREE_THRESHOLD)
    {
        chunk->m_kSorted = m_kSortedChunks.emplace(chunk->GetEndFree(), chunk);
        chunk->m_bSorted = true;
    }
}
