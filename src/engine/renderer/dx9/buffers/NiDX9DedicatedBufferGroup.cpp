/*
 * Creates one managed vertex buffer per stream and leaves it in the stream's record, so freeing a
 * stream is just clearing that record.
 */
#include "engine/renderer/dx9/buffers/NiDX9DedicatedBufferGroup.h"

#include "engine/renderer/dx9/buffers/NiDX9GeometryBufferData.h"
#include "platform/d3d9/D3D9.h"

bool NiDX9DedicatedBufferGroup::AllocateStream(uint32_t stream, NiDX9GeometryBufferData& data)
{
    NiDX9GeometryBufferData::VertexBufferRecord* record = data.GetStreamBuffer(stream);
    // Multiplied in 64 bits so that an oversized request is refused instead of wrapping: 65536 *
    // 65536 would be 0 in 32 bits.
    const uint64_t size = uint64_t{data.GetStride(stream)} * data.GetVertexCount();
    if (!record || size == 0 || size > UINT32_MAX || !GetDevice())
    {
        return false;
    }
    // Emptied first, so a failed creation leaves no stale space behind.
    record->Clear();
    IDirect3DVertexBuffer9* buffer = nullptr;
    if (FAILED(GetDevice()->CreateVertexBuffer(static_cast<UINT>(size), GetStaticUsage(data),
                                               data.GetFVF(), D3DPOOL_MANAGED, &buffer, nullptr)))
    {
        return false;
    }
    record->SetVertexBuffer(buffer);
    record->m_uiSize = static_cast<uint32_t>(size);
    if (stream == 0)
    {
        data.SetBaseVertexIndex(0);
    }
    return true;
}

void NiDX9DedicatedBufferGroup::FreeStream(uint32_t stream, NiDX9GeometryBufferData& data)
{
    if (NiDX9GeometryBufferData::VertexBufferRecord* record = data.GetStreamBuffer(stream))
    {
        record->Clear();
    }
}
