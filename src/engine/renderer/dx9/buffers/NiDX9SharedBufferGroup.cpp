/*
 * Gives each stream a range inside a pooled vertex buffer and records buffer, offset and size in
 * the geometry's stream record. FreeStream later uses that record to hand the range back, so the
 * record must stay unchanged in between.
 */
#include "engine/renderer/dx9/buffers/NiDX9SharedBufferGroup.h"

#include "engine/renderer/dx9/buffers/NiDX9GeometryBufferData.h"

bool NiDX9SharedBufferGroup::AllocateStream(uint32_t stream, NiDX9GeometryBufferData& data)
{
    NiDX9GeometryBufferData::VertexBufferRecord* record = data.GetStreamBuffer(stream);
    const uint32_t stride = data.GetStride(stream);
    if (!record || stride == 0)
    {
        return false;
    }
    FreeStream(stream, data);
    // The first data of a vertex key creates the pool, with its own FVF and usage; later data of
    // that key share it.
    std::unique_ptr<NiDX9VertexPool>& pool = m_kPools[data.GetVertexKey()];
    if (!pool)
    {
        pool = std::make_unique<NiDX9VertexPool>(GetDevice(), data.GetFVF(), GetStaticUsage(data));
    }
    const uint64_t size = uint64_t{stride} * data.GetVertexCount();
    uint32_t offset = 0;
    IDirect3DVertexBuffer9* buffer =
        size > UINT32_MAX
            ? nullptr
            : pool->Allocate(static_cast<uint32_t>(size), data.GetStreamCount() > 1, offset);
    if (!buffer)
    {
        return false;
    }
    record->SetVertexBuffer(buffer);
    record->m_uiOffset = offset;
    record->m_uiSize = static_cast<uint32_t>(size);
    // No discard flag: the buffer also holds other geometries' vertices, which a discard would
    // lose.
    record->m_uiLockFlags = 0;
    if (stream == 0)
    {
        // Turns the byte offset into a vertex number: offset 6400 with stride 32 gives 200. The
        // stride is not 0 here, as that was refused above.
        data.SetBaseVertexIndex(offset / stride);
    }
    return true;
}

void NiDX9SharedBufferGroup::FreeStream(uint32_t stream, NiDX9GeometryBufferData& data)
{
    NiDX9GeometryBufferData::VertexBufferRecord* record = data.GetStreamBuffer(stream);
    if (!record || !record->GetVertexBuffer())
    {
        return;
    }
    // The data's layout may have changed since the space was given, so the
    // pool is found by the buffer rather than by the current vertex key.
    for (auto& [key, pool] : m_kPools)
    {
        if (pool->Free(record->GetVertexBuffer(), record->m_uiOffset))
        {
            break;
        }
    }
    record->Clear();
}

const NiDX9VertexPool* NiDX9SharedBufferGroup::GetPool(uint32_t vertexKey) const
{
    const auto found = m_kPools.find(vertexKey);
    return found == m_kPools.end() ? nullptr : found->second.get();
}
