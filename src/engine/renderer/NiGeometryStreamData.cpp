/*
 * Keeps a stride and a buffer record per stream in two parallel arrays, sized once at construction
 * and indexed by stream number. A record gives up its buffer reference when another buffer
 * replaces it or when the record is destroyed.
 */
#include "engine/renderer/NiGeometryStreamData.h"

#include "platform/d3d9/D3D9.h"

NiGeometryStreamData::VertexBufferRecord::~VertexBufferRecord()
{
    SetVertexBuffer(nullptr);
}

void NiGeometryStreamData::VertexBufferRecord::SetVertexBuffer(IDirect3DVertexBuffer9* buffer)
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

// make_unique value-initializes both arrays, so strides start at 0 and records hold no buffer.
NiGeometryStreamData::NiGeometryStreamData(uint32_t streamCount)
    : m_uiStreamCount(streamCount), m_puiStrides(std::make_unique<uint32_t[]>(streamCount)),
      m_pkBuffers(std::make_unique<VertexBufferRecord[]>(streamCount))
{
}

NiGeometryStreamData::VertexBufferRecord*
NiGeometryStreamData::GetStreamBuffer(uint32_t stream) const
{
    return stream < m_uiStreamCount ? &m_pkBuffers[stream] : nullptr;
}

uint32_t NiGeometryStreamData::GetStride(uint32_t stream) const
{
    return stream < m_uiStreamCount ? m_puiStrides[stream] : 0;
}

void NiGeometryStreamData::SetStride(uint32_t stream, uint32_t stride)
{
    if (stream < m_uiStreamCount)
    {
        m_puiStrides[stream] = stride;
    }
}
