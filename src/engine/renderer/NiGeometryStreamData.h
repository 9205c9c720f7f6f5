#pragma once
// The renderer's device buffers of one geometry: one vertex buffer per stream
// with the stride of its vertices.

#include <cstdint>
#include <memory>

class IDirect3DVertexBuffer9;

class NiGeometryStreamData
{
public:
    // One stream's vertex buffer, of which the record holds one reference,
    // and where the geometry's vertices lie in it.
    class VertexBufferRecord
    {
    public:
        VertexBufferRecord() = default;
        ~VertexBufferRecord();
        VertexBufferRecord(const VertexBufferRecord&) = delete;
        VertexBufferRecord& operator=(const VertexBufferRecord&) = delete;

        IDirect3DVertexBuffer9* GetVertexBuffer() const { return m_pkVB; }
        // Takes over the caller's reference; a buffer held before is released.
        void SetVertexBuffer(IDirect3DVertexBuffer9* buffer);

        uint32_t m_uiBufferSize = 0;
        uint32_t m_uiFirstVertex = 0;
        uint32_t m_uiVertexCount = 0;

    private:
        IDirect3DVertexBuffer9* m_pkVB = nullptr;
    };

    explicit NiGeometryStreamData(uint32_t streamCount);
    NiGeometryStreamData(const NiGeometryStreamData&) = delete;
    NiGeometryStreamData& operator=(const NiGeometryStreamData&) = delete;

    uint32_t GetStreamCount() const { return m_uiStreamCount; }
    // Null for an index that is not below the stream count.
    VertexBufferRecord* GetStreamBuffer(uint32_t stream) const;
    uint32_t GetStride(uint32_t stream) const;
    void SetStride(uint32_t stream, uint32_t stride);

private:
    uint32_t m_uiStreamCount;
    std::unique_ptr<uint32_t[]> m_puiStrides;
    std::unique_ptr<VertexBufferRecord[]> m_pkBuffers;
};
