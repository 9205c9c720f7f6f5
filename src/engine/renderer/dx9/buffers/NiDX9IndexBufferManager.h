#pragma once
// Creates, checks and fills 16-bit index buffers, and keeps two shared ones:
// quads for point sprites and line lists built from connectivity flags.

#include "platform/d3d9/D3D9Types.h"

#include <cstdint>

class IDirect3DDevice9;
class IDirect3DIndexBuffer9;

class NiDX9IndexBufferManager
{
public:
    // 16-bit indices reach the vertices of this many point quads.
    static constexpr uint32_t MAX_POINTS = 65536 / 4;

    explicit NiDX9IndexBufferManager(IDirect3DDevice9* device);
    ~NiDX9IndexBufferManager();
    NiDX9IndexBufferManager(const NiDX9IndexBufferManager&) = delete;
    NiDX9IndexBufferManager& operator=(const NiDX9IndexBufferManager&) = delete;

    // Copies count indices into a buffer of room for limit indices: the
    // existing one when it fits, else a new one whose size in bytes goes to
    // size. The caller's reference to existing passes into the call and the
    // result carries it; existing is released when it is not returned. Null
    // when count exceeds limit or Direct3D fails.
    IDirect3DIndexBuffer9* PackBuffer(const uint16_t* indices, uint32_t count, uint32_t limit,
                                      IDirect3DIndexBuffer9* existing, uint32_t& size, D3DPOOL pool,
                                      uint32_t usage);
    // The shared buffer of two triangles per point quad, grown to points
    // quads and filled when new or when refill is asked; null above
    // MAX_POINTS. The manager keeps the reference.
    IDirect3DIndexBuffer9* ResizeTempPointConnectivity(uint32_t points, bool refill, uint32_t usage,
                                                       D3DPOOL pool);
    // The shared buffer of the segments that flags join (flag i joins vertex
    // i to i + 1, the last flag closes the loop), with their index count in
    // indexCount. Null (and 0) for no vertices or no flags.
    IDirect3DIndexBuffer9* ResizeTempLineConnectivity(uint32_t vertices, const uint8_t* flags,
                                                      uint32_t& indexCount, uint32_t usage,
                                                      D3DPOOL pool);
    // Releases the shared buffers.
    void ReleaseAll();

private:
    // The shared buffer when it is a 16-bit index buffer of that usage and
    // pool with at least bytes; else a new one in its place (null on failure).
    // reused tells which.
    IDirect3DIndexBuffer9* Fit(IDirect3DIndexBuffer9*& shared, uint32_t& sharedSize, uint32_t bytes,
                               uint32_t usage, D3DPOOL pool, bool& reused);
    static bool Fits(IDirect3DIndexBuffer9* buffer, uint32_t bytes, uint32_t usage, D3DPOOL pool);
    // Locks bytes from 0; null (the buffer unlocked) on failure.
    static uint16_t* LockIndices(IDirect3DIndexBuffer9* buffer, uint32_t bytes);

    IDirect3DDevice9* m_pkDevice;
    IDirect3DIndexBuffer9* m_pkPointIB = nullptr;
    uint32_t m_uiPointIBSize = 0;
    IDirect3DIndexBuffer9* m_pkLineIB = nullptr;
    uint32_t m_uiLineIBSize = 0;
};
