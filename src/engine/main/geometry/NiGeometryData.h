/*
 * Declares the abstract base for vertex data, with protected constructors and a pure
 * CalculateNormals left to subclasses. One vertex count governs all the arrays, and two packed
 * words describe them: the data flags hold the texture set count and normal method, and the dirty
 * flags hold change bits and the consistency mode. Accessors expose the arrays directly, so
 * whoever writes to them reports the change through MarkAsChanged.
 */
#pragma once
// The shareable vertex data a drawable leaf draws: positions, normals,
// colours and texture-coordinate sets, their bound, the flags the renderer
// reads, and the NIF form common to every kind of geometry data.

#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiSphereBound.h"
#include "engine/main/math/NiTexCoordPair.h"
#include "engine/main/object/NiObject.h"
#include "engine/main/stream/NiCarvedArray.h"

#include <cstdint>
#include <memory>

class NiGeometryData : public NiObject
{
    NI_DECLARE_CLASS;

public:
    enum : uint16_t
    {
        TEXTURE_SET_MASK = 0x003F,
        NBT_METHOD_MASK = 0xF000,
        // Equal in value to NBT_METHOD_MASK but applied to a different word: this one selects bits
        // of m_usDirtyFlags, the other bits of m_usDataFlags.
        CONSISTENCY_MASK = 0xF000,
        MUTABLE = 0x0000,
        STATIC = 0x4000,
        VOLATILE = 0x8000,
        NORMAL_MASK = 0x0002,
        DIRTY_MASK = 0x0FFF
    };
    enum : uint8_t
    {
        SORT_POSITION = 1,
        SORT_NORMAL = 2,
        SORT_COLOR = 4,
        SORT_TEXTURE = 8
    };

    ~NiGeometryData() override;

    uint16_t GetVertexCount() const { return m_usVertices; }
    uint16_t GetID() const { return m_usID; }
    const NiSphereBound& GetBound() const { return m_kBound; }
    void SetBound(const NiSphereBound& bound) { m_kBound = bound; }
    // Writable even through a const object, and no change bit is set by asking for it. Null when
    // the data has no positions.
    NiPoint3* GetVertices() const { return m_pkVertex.Get(); }
    NiPoint3* GetNormals() const { return m_pkNormal.Get(); }
    NiColorA* GetColors() const { return m_pkColor.Get(); }
    NiTexCoordPair* GetTextures() const { return m_pkTexture.Get(); }
    NiTexCoordPair* GetTextureSet(uint16_t set) const;
    uint16_t GetTextureSets() const { return m_usDataFlags & TEXTURE_SET_MASK; }
    uint16_t GetNormalBinormalTangentMethod() const { return m_usDataFlags & NBT_METHOD_MASK; }
    // Normal vectors per vertex: one, or normal, binormal and tangent.
    uint32_t GetNormalsPerVertex() const { return GetNormalBinormalTangentMethod() ? 3u : 1u; }
    uint16_t GetDataFlags() const { return m_usDataFlags; }
    uint16_t GetDirtyFlags() const { return m_usDirtyFlags; }
    // Replaces the whole word, consistency included: passing 0 to clear the change bits also turns
    // STATIC into MUTABLE. Include GetConsistency() in the value to keep the mode.
    void SetDirtyFlags(uint16_t flags) { m_usDirtyFlags = flags; }
    // Adds to the bits already set. Bits above DIRTY_MASK would alter the consistency mode.
    void MarkAsChanged(uint16_t bits) { m_usDirtyFlags |= bits; }
    uint16_t GetConsistency() const { return m_usDirtyFlags & CONSISTENCY_MASK; }
    // Swaps the mode and keeps pending change bits: 0x8002 set to STATIC becomes 0x4002.
    void SetConsistency(uint16_t consistency)
    {
        m_usDirtyFlags = static_cast<uint16_t>((m_usDirtyFlags & ~CONSISTENCY_MASK) |
                                               (consistency & CONSISTENCY_MASK));
    }
    uint8_t GetKeepFlags() const { return m_ucKeepFlags; }
    void SetKeepFlags(uint8_t flags) { m_ucKeepFlags = flags; }
    uint8_t GetCompressFlags() const { return m_ucCompressFlags; }
    void SetCompressFlags(uint8_t flags) { m_ucCompressFlags = flags; }
    void* GetRendererData() const { return m_pvRendererData; }
    void SetRendererData(void* data) { m_pvRendererData = data; }

    void CreateNormals(bool initialize);
    void CreateColors(bool initialize);
    void CreateTextures(bool initialize, uint16_t sets);
    void Replace(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                 std::unique_ptr<NiPoint3[]> normal, std::unique_ptr<NiColorA[]> color,
                 std::unique_ptr<NiTexCoordPair[]> texture, uint16_t sets, uint16_t method);
    // order lists the vertices sorted by CompareVertices; inverse[order[k]] = k.
    void SortVertices(uint8_t flags, std::unique_ptr<uint16_t[]>& order,
                      std::unique_ptr<uint16_t[]>& inverse) const;
    int CompareVertices(uint16_t a, uint16_t b, uint8_t flags) const;

    // The base ignores the request and reports all vertices as active; a subclass that draws only
    // part of its arrays must override both methods.
    virtual void SetActiveVertexCount(uint16_t) {}
    virtual uint16_t GetActiveVertexCount() const { return m_usVertices; }
    virtual void CalculateNormals() = 0;

    uint32_t GetBlockAllocationSize() const override;
    NiAllocGroup* GetAllocGroup() const override { return m_spAllocGroup; }
    void SetAllocGroup(NiAllocGroup* group) override { m_spAllocGroup = group; }
    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

protected:
    NiGeometryData();
    NiGeometryData(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                   std::unique_ptr<NiPoint3[]> normal, std::unique_ptr<NiColorA[]> color,
                   std::unique_ptr<NiTexCoordPair[]> texture, uint16_t sets, uint16_t method);

    // Positions for arrays of vertex count entries that the subclass
    // rebuilds itself (screen geometry).
    void SetVertexCount(uint16_t vertices) { m_usVertices = vertices; }
    // Leaves the texture array as it is, so the caller must supply one that matches the new set
    // count.
    void SetTextureSetBits(uint16_t sets)
    {
        m_usDataFlags =
            static_cast<uint16_t>((m_usDataFlags & ~TEXTURE_SET_MASK) | (sets & TEXTURE_SET_MASK));
    }

    NiAllocGroupPtr m_spAllocGroup;
    uint16_t m_usVertices = 0;
    uint16_t m_usID;
    NiSphereBound m_kBound;
    NiCarvedArray<NiPoint3> m_pkVertex;
    NiCarvedArray<NiPoint3> m_pkNormal;
    NiCarvedArray<NiColorA> m_pkColor;
    NiCarvedArray<NiTexCoordPair> m_pkTexture;
    // The low six bits count texture sets, up to 63, and the top four hold the normal method. The
    // setters here leave the bits between them untouched.
    uint16_t m_usDataFlags = 0;
    uint16_t m_usDirtyFlags = 0;
    uint8_t m_ucKeepFlags = 0;
    uint8_t m_ucCompressFlags = 0;
    // An untyped pointer that this class stores but does not free; the destructor asks the
    // renderer to release its side.
    void* m_pvRendererData = nullptr;
};

using NiGeometryDataPtr = NiRefPtr<NiGeometryData>;
