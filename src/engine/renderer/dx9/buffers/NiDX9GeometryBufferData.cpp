/*
 * Keeps the strides and buffer records of the streams in two parallel arrays and returns stream
 * space to the owning group when streams are dropped or the data are destroyed. ResizeStreams does
 * the work for construction, growth and teardown alike, and the group calls back through
 * GetStreamBuffer while it frees a stream. The group pointer therefore has to stay valid as long
 * as a stream holds a buffer.
 */
#include "engine/renderer/dx9/buffers/NiDX9GeometryBufferData.h"

#include "engine/renderer/dx9/buffers/NiDX9BufferGroup.h"
#include "platform/d3d9/D3D9.h"

NiDX9GeometryBufferData::VertexBufferRecord::~VertexBufferRecord()
{
    SetVertexBuffer(nullptr);
}

void NiDX9GeometryBufferData::VertexBufferRecord::SetVertexBuffer(IDirect3DVertexBuffer9* buffer)
{
    if (buffer == m_pkVB)
    {
        return;
    }
    if (m_pkVB)
    {
        m_pkVB->Release();
    }
    m_pkVB = buffer;
}

void NiDX9GeometryBufferData::VertexBufferRecord::Clear()
{
    SetVertexBuffer(nullptr);
    m_uiOffset = 0;
    m_uiLockFlags = 0;
    m_uiSize = 0;
}

NiDX9GeometryBufferData::NiDX9GeometryBufferData(uint32_t streamCount)
{
    ResizeStreams(streamCount);
}

NiDX9GeometryBufferData::~NiDX9GeometryBufferData()
{
    ResizeStreams(0);
    ReleaseIndexBuffer();
}

NiDX9GeometryBufferData::VertexBufferRecord*
NiDX9GeometryBufferData::GetStreamBuffer(uint32_t stream) const
{
    return stream < m_uiStreamCount ? &m_pkBuffers[stream] : nullptr;
}

uint32_t NiDX9GeometryBufferData::GetStride(uint32_t stream) const
{
    return stream < m_uiStreamCount ? m_puiStrides[stream] : 0;
}

void NiDX9GeometryBufferData::SetStride(uint32_t stream, uint32_t stride)
{
    if (stream < m_uiStreamCount)
    {
        m_puiStrides[stream] = stride;
    }
}

void NiDX9GeometryBufferData::FreeStream(uint32_t stream)
{
    VertexBufferRecord& record = m_pkBuffers[stream];
    // Going through the group lets it update its own bookkeeping; the Clear below covers data
    // without a group.
    if (record.GetVertexBuffer() && m_pkGroup)
    {
        m_pkGroup->FreeStream(stream, *this);
    }
    record.Clear();
}

void NiDX9GeometryBufferData::ResizeStreams(uint32_t streamCount)
{
    if (streamCount == m_uiStreamCount)
    {
        return;
    }
    // Dropped streams are freed while the old arrays and count are still in place, since the group
    // looks their records up by index.
    for (uint32_t stream = streamCount; stream < m_uiStreamCount; ++stream)
    {
        FreeStream(stream);
    }
    auto strides = std::make_unique<uint32_t[]>(streamCount);
    auto buffers = std::make_unique<VertexBufferRecord[]>(streamCount);
    for (uint32_t stream = 0; stream < streamCount && stream < m_uiStreamCount; ++stream)
    {
        strides[stream] = m_puiStrides[stream];
        VertexBufferRecord& from = m_pkBuffers[stream];
        VertexBufferRecord& to = buffers[stream];
        if (IDirect3DVertexBuffer9* buffer = from.GetVertexBuffer())
        {
            // The old record releases its reference when the old array is destroyed, so the new
            // record needs one of its own.
            buffer->AddRef();
            to.SetVertexBuffer(buffer);
        }
        to.m_uiOffset = from.m_uiOffset;
        to.m_uiLockFlags = from.m_uiLockFlags;
        to.m_uiSize = from.m_uiSize;
    }
    m_puiStrides = std::move(strides);
    m_pkBuffers = std::move(buffers);
    m_uiStreamCount = streamCount;
}

bool NiDX9GeometryBufferData::AllStreamsPresent() const
{
    // Without this check the loop would find nothing missing and report true for data with no
    // streams.
    if (m_uiStreamCount == 0)
    {
        return false;
    }
    for (uint32_t stream = 0; stream < m_uiStreamCount; ++stream)
    {
        if (!m_pkBuffers[stream].GetVertexBuffer())
        {
            return false;
        }
    }
    return true;
}

void NiDX9GeometryBufferData::SetIndexBuffer(IDirect3DIndexBuffer9* buffer, uint32_t indexCount)
{
    if (m_pkIB && m_pkIB != buffer)
    {
        m_pkIB->Release();
    }
    m_pkIB = buffer;
    m_uiIndexCount = buffer ? indexCount : 0;
}

uint32_t NiDX9GeometryBufferData::GetVertexKey() const
{
    // A stride of 32 without an FVF gives 0x80000020, or 0xC0000020 with software processing.
    uint32_t key = m_uiFVF ? m_uiFVF : (GetStride(0) | 0x80000000u);
    if (m_bSoftwareVP)
    {
        key |= 0x40000000u;
    }
    return key;
}
