#pragma once
// The renderer's record of one piece of geometry (a geometry data or one skin
// partition): its vertex layout, where each stream's vertices lie in Direct3D
// memory, its index buffer and how it is drawn. The buffer group the record
// belongs to hands out and takes back the stream space.

#include <cstdint>
#include <memory>
#include <vector>

class IDirect3DIndexBuffer9;
class IDirect3DVertexBuffer9;
class IDirect3DVertexDeclaration9;
class NiDX9BufferGroup;

class NiDX9GeometryBufferData
{
public:
    // The flags word: the creation value, whether the geometry has normals,
    // its texture-set count, and the group's own creation value on top.
    enum : uint32_t
    {
        FLAG_VALUE_MASK = 0x007FFFFF,
        FLAG_HAS_NORMALS = 0x00800000,
        FLAG_TEXTURE_SET_SHIFT = 24,
        FLAG_TEXTURE_SET_MASK = 0x3F000000,
        FLAG_GROUP_SHIFT = 30
    };

    // One stream's space: the vertex buffer, of which the record holds one
    // reference, the byte offset and size of the space in it and the flags
    // to lock it with.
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
        // Releases the buffer and forgets the space.
        void Clear();

        uint32_t m_uiOffset = 0;
        uint32_t m_uiLockFlags = 0;
        uint32_t m_uiSize = 0;

    private:
        IDirect3DVertexBuffer9* m_pkVB = nullptr;
    };

    explicit NiDX9GeometryBufferData(uint32_t streamCount = 1);
    // Returns every stream's space to the group and releases the index buffer.
    ~NiDX9GeometryBufferData();
    NiDX9GeometryBufferData(const NiDX9GeometryBufferData&) = delete;
    NiDX9GeometryBufferData& operator=(const NiDX9GeometryBufferData&) = delete;

    uint32_t GetFlags() const { return m_uiFlags; }
    void SetFlags(uint32_t flags) { m_uiFlags = flags; }
    uint32_t GetTextureSets() const
    {
        return (m_uiFlags & FLAG_TEXTURE_SET_MASK) >> FLAG_TEXTURE_SET_SHIFT;
    }
    NiDX9BufferGroup* GetBufferGroup() const { return m_pkGroup; }
    void SetBufferGroup(NiDX9BufferGroup* group) { m_pkGroup = group; }

    uint32_t GetFVF() const { return m_uiFVF; }
    void SetFVF(uint32_t fvf) { m_uiFVF = fvf; }
    // A declaration used in place of the FVF; the shader that made it owns it.
    IDirect3DVertexDeclaration9* GetVertexDeclaration() const { return m_pkDeclaration; }
    void SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration)
    {
        m_pkDeclaration = declaration;
    }
    bool IsSoftwareVP() const { return m_bSoftwareVP; }
    void SetSoftwareVP(bool software) { m_bSoftwareVP = software; }

    uint32_t GetVertexCount() const { return m_uiVertexCount; }
    void SetVertexCount(uint32_t count) { m_uiVertexCount = count; }
    uint32_t GetStreamCount() const { return m_uiStreamCount; }
    // Null for an index that is not below the stream count.
    VertexBufferRecord* GetStreamBuffer(uint32_t stream) const;
    uint32_t GetStride(uint32_t stream) const;
    void SetStride(uint32_t stream, uint32_t stride);
    // New streams start empty; the space of dropped streams goes back to the
    // group.
    void ResizeStreams(uint32_t streamCount);
    // At least one stream, and every stream has a vertex buffer.
    bool AllStreamsPresent() const;

    uint32_t GetIndexCount() const { return m_uiIndexCount; }
    IDirect3DIndexBuffer9* GetIndexBuffer() const { return m_pkIB; }
    // Takes over the caller's reference; a buffer held before is released.
    void SetIndexBuffer(IDirect3DIndexBuffer9* buffer, uint32_t indexCount);
    void ReleaseIndexBuffer() { SetIndexBuffer(nullptr, 0); }

    // The vertex offset of stream 0 inside its buffer.
    uint32_t GetBaseVertexIndex() const { return m_uiBaseVertexIndex; }
    void SetBaseVertexIndex(uint32_t index) { m_uiBaseVertexIndex = index; }
    // Triangle list (4), strip (5) or fan (6).
    uint32_t GetPrimitiveType() const { return m_uiPrimitiveType; }
    void SetPrimitiveType(uint32_t type) { m_uiPrimitiveType = type; }

    // How the indices are drawn: the triangle count, and for strips the
    // length of each strip in index order (none for lists).
    uint32_t GetPrimitiveCount() const { return m_uiPrimitiveCount; }
    void SetPrimitiveCount(uint32_t count) { m_uiPrimitiveCount = count; }
    uint32_t GetStripCount() const { return static_cast<uint32_t>(m_kStripLengths.size()); }
    const uint16_t* GetStripLengths() const { return m_kStripLengths.data(); }
    void SetStripLengths(const uint16_t* lengths, uint32_t count)
    {
        m_kStripLengths.assign(lengths, lengths + (lengths ? count : 0));
    }

    // Which pool of a shared group the vertices belong to: the FVF, or the
    // stride of stream 0 with bit 31 set; bit 30 for software processing.
    uint32_t GetVertexKey() const;

private:
    void FreeStream(uint32_t stream);

    uint32_t m_uiFlags = 0;
    NiDX9BufferGroup* m_pkGroup = nullptr;
    uint32_t m_uiFVF = 0;
    IDirect3DVertexDeclaration9* m_pkDeclaration = nullptr;
    bool m_bSoftwareVP = false;
    uint32_t m_uiVertexCount = 0;
    uint32_t m_uiStreamCount = 0;
    std::unique_ptr<uint32_t[]> m_puiStrides;
    std::unique_ptr<VertexBufferRecord[]> m_pkBuffers;
    uint32_t m_uiIndexCount = 0;
    IDirect3DIndexBuffer9* m_pkIB = nullptr;
    uint32_t m_uiBaseVertexIndex = 0;
    uint32_t m_uiPrimitiveType = 4;
    uint32_t m_uiPrimitiveCount = 0;
    std::vector<uint16_t> m_kStripLengths;
};
