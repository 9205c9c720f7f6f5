#pragma once
// The vertex layout a programmable shader expects: per stream, a list of
// entries binding an engine vertex parameter to a Direct3D declaration type,
// usage and usage index. It builds the matching Direct3D vertex declaration
// and packs engine geometry (or one skin partition) into its streams.

#include "engine/main/geometry/skin/NiSkinPartition.h"
#include "engine/renderer/shaderdesc/NiShaderDeclarationBase.h"
#include "platform/d3d9/D3D9.h"

#include <cstdint>
#include <vector>

class NiDX9GeometryBufferData;
class NiDX9Renderer;
class NiGeometryData;
class NiSkinInstance;

class NiD3DShaderDeclaration : public NiShaderDeclarationBase
{
public:
    // Engine vertex parameters; a parameter with bit 31 set names extra vertex
    // data by its index.
    enum ShaderParameter : uint32_t
    {
        SHADERPARAM_NI_POSITION = 0,
        SHADERPARAM_NI_BLENDWEIGHT = 1,
        SHADERPARAM_NI_BLENDINDICES = 2,
        SHADERPARAM_NI_NORMAL = 3,
        SHADERPARAM_NI_COLOR = 4,
        SHADERPARAM_NI_TEXCOORD0 = 5,
        SHADERPARAM_NI_TEXCOORD7 = 12,
        SHADERPARAM_NI_TANGENT = 13,
        SHADERPARAM_NI_BINORMAL = 14,
        SHADERPARAM_EXTRA_DATA_MASK = 0x80000000,
        SHADERPARAM_INVALID = 0xFFFFFFFF
    };

    // Extra vertex data an entry may name by index: count elements of an
    // engine vertex data code (see NiD3DPackFunction), stride bytes apart.
    struct ExtraVertexData
    {
        const void* m_pvData = nullptr;
        uint32_t m_uiType = 0;
        uint32_t m_uiStride = 0;
        uint32_t m_uiCount = 0;
    };

    // None when the stream count exceeds what the renderer's device offers.
    static NiD3DShaderDeclaration* Create(NiDX9Renderer* renderer, uint32_t entriesPerStream,
                                          uint32_t streamCount);
    ~NiD3DShaderDeclaration() override;

    // The engine's name of a parameter ("NiPosition" …, "ExtraData"); null
    // for others.
    static const char* GetParameterName(uint32_t parameter);
    // The Direct3D usage and usage index a parameter is bound to; false for
    // extra data and unknown parameters.
    static bool GetUsageForParameter(uint32_t parameter, uint32_t& usage, uint32_t& usageIndex);
    // The parameter and default declaration type a usage stands for.
    static bool GetParameterForUsage(uint32_t usage, uint32_t usageIndex, uint32_t& parameter,
                                     uint32_t& type);

    virtual bool SetEntry(uint32_t stream, uint32_t entry, uint32_t parameter, uint32_t type,
                          uint32_t usage, uint32_t usageIndex, uint32_t method);
    // Usage and usage index follow from the parameter.
    virtual bool SetEntry(uint32_t entry, uint32_t parameter, uint32_t type, uint32_t stream = 0);
    virtual bool ClearEntry(uint32_t stream, uint32_t entry);
    virtual void ClearStream(uint32_t stream);
    // Builds first.
    virtual uint32_t GetVertexStride(uint32_t stream);
    virtual void SetSoftwareVertexProcessing(bool software);
    virtual bool GetSoftwareVertexProcessing() const;

    // Packs one stream of the geometry data, or of the partition when one is
    // given; with a skin and no partition the skin writes positions, normals,
    // binormals and tangents. Answers the buffer record, null on failure.
    virtual NiDX9GeometryBufferData*
    PackUntransformedVB(NiGeometryData* data, NiSkinInstance* skin,
                        const NiSkinPartition::PartitionRecord* partition, uint16_t changeFlags,
                        NiDX9GeometryBufferData* buffers, uint32_t stream);
    // The same with the extra vertex data entries may name and, when
    // destination is given, writing there (stride apart) without locking.
    virtual NiDX9GeometryBufferData*
    PackUntransformedVB(NiGeometryData* data, NiSkinInstance* skin,
                        const NiSkinPartition::PartitionRecord* partition, uint16_t changeFlags,
                        NiDX9GeometryBufferData* buffers, uint32_t stream,
                        const ExtraVertexData* extraData, uint32_t extraCount, void* destination);

    // Builds when dirty; null when the device refuses the declaration.
    virtual IDirect3DVertexDeclaration9* GetD3DDeclaration();
    uint32_t GetStreamCount() const;

protected:
    NiD3DShaderDeclaration(NiDX9Renderer* renderer, uint32_t entriesPerStream,
                           uint32_t streamCount);

private:
    struct PackJob;

    // Offsets and strides, then the Direct3D declaration; false (still dirty)
    // when the device refuses it.
    bool Build();
    void MarkAsModified();
    void ReleaseDeclaration();
    // The space to write the stream into, locked; null when none.
    uint8_t* LockStream(const PackJob& job, NiDX9GeometryBufferData& buffers, uint32_t stream,
                        uint16_t& changeFlags);
    // Writes one entry; positions, normals, binormals and tangents are left
    // to the skin when it deforms them.
    void PackEntry(const PackJob& job, const ShaderRegisterEntry& entry, uint16_t changeFlags,
                   uint8_t* out, uint32_t stride);

    std::vector<D3DVERTEXELEMENT9> m_kElements;
    IDirect3DVertexDeclaration9* m_pkD3DDeclaration = nullptr;
    bool m_bDeclarationChanged = true;
    bool m_bSoftwareVB = false;
};

using NiD3DShaderDeclarationPtr = NiRefPtr<NiD3DShaderDeclaration>;
