/*
 * Builds 16-bit index buffers in two ways. PackBuffer copies a caller's indices into a buffer the
 * caller owns, while the two ResizeTemp methods compute indices into shared buffers that stay with
 * the manager. Both ways test a buffer with Fits before reusing it and write through LockIndices,
 * after which the calling method must unlock. A shared buffer's pointer is good only until a later
 * call replaces that buffer or ReleaseAll runs.
 */
#include "engine/renderer/dx9/buffers/NiDX9IndexBufferManager.h"

#include "engine/renderer/dx9/device/NiDX9DebugOutput.h"
#include "platform/d3d9/D3D9.h"

#include <cstring>

namespace {

// Takes the pointer by reference so that it ends up null; the destructor running after ReleaseAll
// then finds nothing to release twice.
void NiDX9ReleaseIndexBuffer(IDirect3DIndexBuffer9*& buffer)
{
    if (buffer)
    {
        buffer->Release();
        buffer = nullptr;
    }
}

} // namespace

NiDX9IndexBufferManager::NiDX9IndexBufferManager(IDirect3DDevice9* device) : m_pkDevice(device)
{
    if (m_pkDevice)
    {
        m_pkDevice->AddRef();
    }
}

NiDX9IndexBufferManager::~NiDX9IndexBufferManager()
{
    ReleaseAll();
    if (m_pkDevice)
    {
        m_pkDevice->Release();
    }
}

void NiDX9IndexBufferManager::ReleaseAll()
{
    NiDX9ReleaseIndexBuffer(m_pkPointIB);
    NiDX9ReleaseIndexBuffer(m_pkLineIB);
    m_uiPointIBSize = 0;
    m_uiLineIBSize = 0;
}

bool NiDX9IndexBufferManager::Fits(IDirect3DIndexBuffer9* buffer, uint32_t bytes, uint32_t usage,
                                   D3DPOOL pool)
{
    D3DINDEXBUFFER_DESC desc;
    // Format, usage and pool must match exactly but the size may be larger, so a buffer of 1200
    // bytes serves a request for 480. A failed GetDesc counts as no fit.
    return buffer && SUCCEEDED(buffer->GetDesc(&desc)) && desc.Format == D3DFMT_INDEX16 &&
           desc.Type == D3DRTYPE_INDEXBUFFER && desc.Usage == usage && desc.Pool == pool &&
           desc.Size >= bytes;
}

uint16_t* NiDX9IndexBufferManager::LockIndices(IDirect3DIndexBuffer9* buffer, uint32_t bytes)
{
    void* data = nullptr;
    if (FAILED(buffer->Lock(0, bytes, &data, 0)) || !data)
    {
        buffer->Unlock();
        return nullptr;
    }
    return static_cast<uint16_t*>(data);
}

IDirect3DIndexBuffer9* NiDX9IndexBufferManager::PackBuffer(const uint16_t* indices, uint32_t count,
                                                           uint32_t limit,
                                                           IDirect3DIndexBuffer9* existing,
                                                           uint32_t& size, D3DPOOL pool,
                                                           uint32_t usage)
{
    // Computed in 64 bits so that the range test sees the true size: a limit of 0x80000000 gives
    // 4294967296 bytes, which 32 bits would wrap to 0.
    const uint64_t bytes = uint64_t{limit} * sizeof(uint16_t);
    if (count > limit || bytes > UINT32_MAX || (count > 0 && !indices) || !m_pkDevice)
    {
        // More indices than the buffer is sized for would be written past it.
        NiDX9ReleaseIndexBuffer(existing);
        return nullptr;
    }
    IDirect3DIndexBuffer9* buffer = existing;
    if (!Fits(buffer, static_cast<uint32_t>(bytes), usage, pool))
    {
        NiDX9ReleaseIndexBuffer(buffer);
        if (FAILED(m_pkDevice->CreateIndexBuffer(static_cast<UINT>(bytes), usage, D3DFMT_INDEX16,
                                                 pool, &buffer, nullptr)))
        {
            NiDX9DebugOutput::Output("NiDX9IndexBufferManager::PackBuffer> Failed to create "
                                     "index buffer\n");
            return nullptr;
        }
        // Written only for a new buffer; when the existing one is kept, the caller's size stays as
        // it was.
        size = static_cast<uint32_t>(bytes);
    }
    // Direct3D takes a lock of offset 0 and size 0 as the whole buffer, so an empty copy returns
    // before locking.
    if (count == 0)
    {
        return buffer;
    }
    uint16_t* out = LockIndices(buffer, count * sizeof(uint16_t));
    if (!out)
    {
        NiDX9DebugOutput::Output("NiDX9IndexBufferManager::PackBuffer> Failed to lock index "
                                 "buffer\n");
        // Drops the reference whether the buffer is new or the caller's own. The caller's variable
        // is not cleared, so it must take the returned null in place of its old pointer.
        buffer->Release();
        return nullptr;
    }
    std::memcpy(out, indices, count * sizeof(uint16_t));
    buffer->Unlock();
    return buffer;
}

IDirect3DIndexBuffer9* NiDX9IndexBufferManager::Fit(IDirect3DIndexBuffer9*& shared,
                                                    uint32_t& sharedSize, uint32_t bytes,
                                                    uint32_t usage, D3DPOOL pool, bool& reused)
{
    reused = Fits(shared, bytes, usage, pool);
    if (reused)
    {
        return shared;
    }
    NiDX9ReleaseIndexBuffer(shared);
    sharedSize = 0;
    if (!m_pkDevice ||
        FAILED(m_pkDevice->CreateIndexBuffer(bytes, usage, D3DFMT_INDEX16, pool, &shared, nullptr)))
    {
        shared = nullptr;
        return nullptr;
    }
    sharedSize = bytes;
    return shared;
}

IDirect3DIndexBuffer9* NiDX9IndexBufferManager::ResizeTempPointConnectivity(uint32_t points,
                                                                            bool refill,
                                                                            uint32_t usage,
                                                                            D3DPOOL pool)
{
    if (points == 0 || points > MAX_POINTS)
    {
        return nullptr;
    }
    const uint32_t bytes = points * 6 * sizeof(uint16_t);
    bool reused = false;
    if (!Fit(m_pkPointIB, m_uiPointIBSize, bytes, usage, pool, reused))
    {
        NiDX9DebugOutput::Output("NiDX9IndexBufferManager::ResizeTempPointConnectivity> Failed "
                                 "to create index buffer\n");
        return nullptr;
    }
    // The pattern depends only on the quad's number, so a buffer filled for 100 points already
    // starts with the right indices for 40.
    if (reused && !refill)
    {
        return m_pkPointIB;
    }
    uint16_t* out = LockIndices(m_pkPointIB, bytes);
    if (!out)
    {
        NiDX9ReleaseIndexBuffer(m_pkPointIB);
        return nullptr;
    }
    for (uint32_t i = 0; i < points; ++i, out += 6)
    {
        // Each point owns four consecutive vertices. Point 2 starts at 8 and gives 8, 9, 10 and 8,
        // 10, 11; the last allowed point, 16383, starts at 65532 and ends at 65535, the highest
        // 16-bit index.
        const auto first = static_cast<uint16_t>(4 * i);
        const uint16_t quad[6] = {
            first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2),
            first, static_cast<uint16_t>(first + 2), static_cast<uint16_t>(first + 3)};
        std::memcpy(out, quad, sizeof(quad));
    }
    m_pkPointIB->Unlock();
    return m_pkPointIB;
}

IDirect3DIndexBuffer9* NiDX9IndexBufferManager::ResizeTempLineConnectivity(
    uint32_t vertices, const uint8_t* flags, uint32_t& indexCount, uint32_t usage, D3DPOOL pool)
{
    indexCount = 0;
    if (vertices == 0 || !flags || vertices > 65536)
    {
        return nullptr;
    }
    // Room for the worst case, where every flag is set: two 2-byte indices per vertex, plus four
    // bytes. The buffer is refilled on each call because the flags may differ.
    const uint32_t bytes = 4 * vertices + 4;
    bool reused = false;
    if (!Fit(m_pkLineIB, m_uiLineIBSize, bytes, usage, pool, reused))
    {
        NiDX9DebugOutput::Output("NiDX9IndexBufferManager::ResizeTempLineConnectivity> Failed "
                                 "to create index buffer\n");
        return nullptr;
    }
    uint16_t* out = LockIndices(m_pkLineIB, bytes);
    if (!out)
    {
        NiDX9ReleaseIndexBuffer(m_pkLineIB);
        return nullptr;
    }
    for (uint32_t i = 0; i + 1 < vertices; ++i)
    {
        if (flags[i])
        {
            out[indexCount++] = static_cast<uint16_t>(i);
            out[indexCount++] = static_cast<uint16_t>(i + 1);
        }
    }
    // The closing segment is handled apart because its second index is 0, not i + 1. Four vertices
    // with flags 1, 0, 1, 1 give 0-1, 2-3 and 3-0, an indexCount of 6.
    if (flags[vertices - 1])
    {
        out[indexCount++] = static_cast<uint16_t>(vertices - 1);
        out[indexCount++] = 0;
    }
    m_pkLineIB->Unlock();
    return m_pkLineIB;
}
