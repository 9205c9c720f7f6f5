/*
 * Keeps a table of shader inputs per stream, turns it into a Direct3D vertex declaration, and
 * copies mesh or skin partition data into vertex buffers in that layout. Edits to the table only
 * mark the declaration dirty and drop the Direct3D object; the next request for the declaration or
 * a stride rebuilds offsets, strides and object together. Packing relies on that build, since it
 * writes each entry at the offset the build stored. For each call a PackJob finds the source array
 * of each entry, and a pack routine chosen by declaration type and source type does the copying. A
 * skin without a partition may write positions and normals itself.
 */
#include "engine/renderer/NiD3DShaderDeclaration.h"

#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/renderer/NiD3DPackFunction.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/buffers/NiDX9GeometryBufferData.h"
#include "engine/renderer/dx9/buffers/NiDX9VertexBufferManager.h"
#include "engine/system/NiErrorReport.h"

#include <algorithm>
#include <iterator>

namespace {

using Source = NiD3DPackFunction::Source;
using Decl = NiD3DShaderDeclaration;

// Indexed directly by parameter value, so the order must follow ShaderParameter: 0 is
// "NiPosition", 5 to 12 are the texture coordinates, 14 is "NiBinormal".
constexpr const char* kDeclParameterNames[] = {
    "NiPosition",  "NiBlendWeight", "NiBlendIndices", "NiNormal",    "NiColor",
    "NiTexCoord0", "NiTexCoord1",   "NiTexCoord2",    "NiTexCoord3", "NiTexCoord4",
    "NiTexCoord5", "NiTexCoord6",   "NiTexCoord7",    "NiTangent",   "NiBinormal"};

// Usage indices 0 to 7 map onto parameters 5 to 12; an index of 8 would run into the tangent
// parameter at 13.
constexpr uint32_t kDeclTexCoordSets = 8;
// A partition without a palette blends its bones in order.
constexpr uint8_t kDeclImplicitPalette[NiDX9VertexBufferManager::MAX_BONES_PER_VERTEX] = {0, 1, 2,
                                                                                          3};

// Where an entry's values come from and which vertex data code they have.
struct DeclSource
{
    Source m_kSource;
    // Stands when a source is returned as plain {}, as for blend weights without bones.
    uint32_t m_uiType = NiD3DPackFunction::SOURCE_FLOAT3;
};

const uint8_t* DeclBytes(const void* data)
{
    return static_cast<const uint8_t*>(data);
}

// The four parameters SkinVertices takes a target pointer for; everything else goes through the
// pack routines even when a skin deforms the mesh.
bool DeclIsDeformed(uint32_t parameter)
{
    return parameter == Decl::SHADERPARAM_NI_POSITION || parameter == Decl::SHADERPARAM_NI_NORMAL ||
           parameter == Decl::SHADERPARAM_NI_BINORMAL || parameter == Decl::SHADERPARAM_NI_TANGENT;
}

// The change bit that asks for the parameter to be packed; 0 packs always.
uint16_t DeclChangeBit(uint32_t parameter)
{
    // Normals, binormals and tangents share one bit because they lie in one array of the geometry
    // data. Blend weights, blend indices and extra data have no bit, so they get 0 and are
    // rewritten on each pack.
    switch (parameter)
    {
    case Decl::SHADERPARAM_NI_POSITION:
        return NiDX9VertexBufferManager::CHANGE_POSITIONS;
    case Decl::SHADERPARAM_NI_NORMAL:
    case Decl::SHADERPARAM_NI_BINORMAL:
    case Decl::SHADERPARAM_NI_TANGENT:
        return NiDX9VertexBufferManager::CHANGE_NORMALS;
    case Decl::SHADERPARAM_NI_COLOR:
        return NiDX9VertexBufferManager::CHANGE_COLORS;
    default:
        if (parameter >= Decl::SHADERPARAM_NI_TEXCOORD0 &&
            parameter <= Decl::SHADERPARAM_NI_TEXCOORD7)
            return NiDX9VertexBufferManager::CHANGE_TEXTURES;
        return 0;
    }
}

} // namespace

// What one call packs: the vertices, the partition's map (through which
// everything but blend weights and indices is fetched) and the extra data.
struct NiD3DShaderDeclaration::PackJob
{
    const NiGeometryData* m_pkData = nullptr;
    const NiSkinPartition::PartitionRecord* m_pkPartition = nullptr;
    // Null means vertices are read in mesh order. Otherwise element i of the output comes from
    // mesh vertex m_pusMap[i].
    const uint16_t* m_pusMap = nullptr;
    // Vertices written, which for a partition is its own count and not that of the mesh.
    uint32_t m_uiVertexCount = 0;
    const ExtraVertexData* m_pkExtraData = nullptr;
    // Held at 0 when no extra data pointer was given, so the index test in ExtraSource also covers
    // the null pointer.
    uint32_t m_uiExtraCount = 0;

    DeclSource SourceFor(uint32_t parameter) const;
    DeclSource ExtraSource(uint32_t index) const;
    // Bones per vertex, map and weights of the partition fit the mesh.
    bool PartitionFits() const;
};

NiD3DShaderDeclaration::NiD3DShaderDeclaration(NiDX9Renderer* renderer, uint32_t entriesPerStream,
                                               uint32_t streamCount)
    : NiShaderDeclarationBase(renderer, entriesPerStream, streamCount)
{
}

NiD3DShaderDeclaration::~NiD3DShaderDeclaration()
{
    ReleaseDeclaration();
}

NiD3DShaderDeclaration* NiD3DShaderDeclaration::Create(NiDX9Renderer* renderer,
                                                       uint32_t entriesPerStream,
                                                       uint32_t streamCount)
{
    // Only the stream count is measured against the device here; the total number of elements over
    // all streams is checked in Build.
    if (!renderer || streamCount > renderer->GetMaxStreams())
        return nullptr;
    // More entries than a Direct3D declaration holds could never be built.
    if (entriesPerStream > MAXD3DDECLLENGTH)
    {
        NiErrorReport::Report("NiD3DShaderDeclaration::Create",
                              "more entries per stream than a vertex declaration holds");
        return nullptr;
    }
    return new NiD3DShaderDeclaration(renderer, entriesPerStream, streamCount);
}

const char* NiD3DShaderDeclaration::GetParameterName(uint32_t parameter)
{
    // SHADERPARAM_INVALID has bit 31 set as well, so it is excluded before the mask test. It then
    // fails the bounds test below and gives null.
    if (parameter != SHADERPARAM_INVALID && (parameter & SHADERPARAM_EXTRA_DATA_MASK))
        return "ExtraData";
    return parameter < std::size(kDeclParameterNames) ? kDeclParameterNames[parameter] : nullptr;
}

bool NiD3DShaderDeclaration::GetUsageForParameter(uint32_t parameter, uint32_t& usage,
                                                  uint32_t& usageIndex)
{
    // Set to 0 even for a parameter that is refused, whereas usage is left untouched in that case.
    usageIndex = 0;
    switch (parameter)
    {
    case SHADERPARAM_NI_POSITION:
        usage = D3DDECLUSAGE_POSITION;
        return true;
    case SHADERPARAM_NI_BLENDWEIGHT:
        usage = D3DDECLUSAGE_BLENDWEIGHT;
        return true;
    case SHADERPARAM_NI_BLENDINDICES:
        usage = D3DDECLUSAGE_BLENDINDICES;
        return true;
    case SHADERPARAM_NI_NORMAL:
        usage = D3DDECLUSAGE_NORMAL;
        return true;
    case SHADERPARAM_NI_COLOR:
        usage = D3DDECLUSAGE_COLOR;
        return true;
    case SHADERPARAM_NI_TANGENT:
        usage = D3DDECLUSAGE_TANGENT;
        return true;
    case SHADERPARAM_NI_BINORMAL:
        usage = D3DDECLUSAGE_BINORMAL;
        return true;
    default:
        if (parameter < SHADERPARAM_NI_TEXCOORD0 || parameter > SHADERPARAM_NI_TEXCOORD7)
            return false;
        usage = D3DDECLUSAGE_TEXCOORD;
        // Parameter 8, for example, becomes TEXCOORD usage with index 3.
        usageIndex = parameter - SHADERPARAM_NI_TEXCOORD0;
        return true;
    }
}

bool NiD3DShaderDeclaration::GetParameterForUsage(uint32_t usage, uint32_t usageIndex,
                                                  uint32_t& parameter, uint32_t& type)
{
    // The default for positions, blend weights, normals, tangents and binormals; the other cases
    // overwrite it. It is written even when the usage turns out to be unknown.
    type = D3DDECLTYPE_FLOAT3;
    switch (usage)
    {
    case D3DDECLUSAGE_POSITION:
        parameter = SHADERPARAM_NI_POSITION;
        return true;
    case D3DDECLUSAGE_BLENDWEIGHT:
        parameter = SHADERPARAM_NI_BLENDWEIGHT;
        return true;
    case D3DDECLUSAGE_BLENDINDICES:
        parameter = SHADERPARAM_NI_BLENDINDICES;
        type = D3DDECLTYPE_D3DCOLOR;
        return true;
    case D3DDECLUSAGE_NORMAL:
        parameter = SHADERPARAM_NI_NORMAL;
        return true;
    case D3DDECLUSAGE_TEXCOORD:
        // The usage index matters for texture coordinates alone; the other usages are matched
        // without looking at it.
        if (usageIndex >= kDeclTexCoordSets)
            return false;
        parameter = SHADERPARAM_NI_TEXCOORD0 + usageIndex;
        type = D3DDECLTYPE_FLOAT2;
        return true;
    case D3DDECLUSAGE_TANGENT:
        parameter = SHADERPARAM_NI_TANGENT;
        return true;
    case D3DDECLUSAGE_BINORMAL:
        parameter = SHADERPARAM_NI_BINORMAL;
        return true;
    case D3DDECLUSAGE_COLOR:
        parameter = SHADERPARAM_NI_COLOR;
        type = D3DDECLTYPE_D3DCOLOR;
        return true;
    default:
        return false;
    }
}

bool NiD3DShaderDeclaration::SetEntry(uint32_t stream, uint32_t entry, uint32_t parameter,
                                      uint32_t type, uint32_t usage, uint32_t usageIndex,
                                      uint32_t method)
{
    ShaderRegisterEntry* slot = EntryAt(stream, entry);
    // UNUSED_TYPE itself is accepted; only values above it are refused.
    if (!slot || type > UNUSED_TYPE)
        return false;
    // Blend weights are packed as three floats whatever the file asks for.
    if (parameter == SHADERPARAM_NI_BLENDWEIGHT)
        type = D3DDECLTYPE_FLOAT3;
    // Setting an entry to what it already holds keeps the built declaration and avoids a rebuild.
    // The comparison follows the blend weight override, so asking again for weights with another
    // type also counts as no change.
    if (slot->m_uiInput == parameter && slot->m_eType == type && slot->m_eUsage == usage &&
        slot->m_uiUsageIndex == usageIndex && slot->m_eTesselator == method)
        return true;
    slot->m_uiInput = parameter;
    slot->m_eType = type;
    slot->m_eUsage = usage;
    slot->m_uiUsageIndex = usageIndex;
    slot->m_eTesselator = method;
    MarkAsModified();
    return true;
}

bool NiD3DShaderDeclaration::SetEntry(uint32_t entry, uint32_t parameter, uint32_t type,
                                      uint32_t stream)
{
    uint32_t usage = 0;
    uint32_t usageIndex = 0;
    // Extra data has no usage of its own, so it is refused here and must be set through the
    // overload that takes usage and usage index.
    if (!GetUsageForParameter(parameter, usage, usageIndex))
        return false;
    return SetEntry(stream, entry, parameter, type, usage, usageIndex, D3DDECLMETHOD_DEFAULT);
}

bool NiD3DShaderDeclaration::ClearEntry(uint32_t stream, uint32_t entry)
{
    ShaderRegisterEntry* slot = EntryAt(stream, entry);
    if (!slot)
        return false;
    *slot = ShaderRegisterEntry();
    // Marks the declaration dirty even if the slot was already empty.
    MarkAsModified();
    return true;
}

void NiD3DShaderDeclaration::ClearStream(uint32_t stream)
{
    if (stream >= m_uiStreamCount)
        return;
    for (uint32_t entry = 0; entry < m_uiMaxStreamEntryCount; ++entry)
        m_pkStreamEntries[stream].m_pkEntries[entry] = ShaderRegisterEntry();
    MarkAsModified();
}

uint32_t NiD3DShaderDeclaration::GetVertexStride(uint32_t stream)
{
    // Build computes the strides before it asks the device, so the stride is right even when the
    // device refuses the declaration. The dirty flag then stays set and the next call tries again.
    if (m_bDeclarationChanged)
        Build();
    return stream < m_uiStreamCount ? m_pkStreamEntries[stream].m_uiStride : 0;
}

void NiD3DShaderDeclaration::SetSoftwareVertexProcessing(bool software)
{
    // Does not dirty the declaration, as the layout is unaffected. The flag reaches a buffer
    // record at its next pack, and only if the renderer uses mixed vertex processing.
    m_bSoftwareVB = software;
}

bool NiD3DShaderDeclaration::GetSoftwareVertexProcessing() const
{
    return m_bSoftwareVB;
}

// The pointer comes without a reference added for the caller; the next change to an entry releases
// this object's reference to it.
IDirect3DVertexDeclaration9* NiD3DShaderDeclaration::GetD3DDeclaration()
{
    if (m_bDeclarationChanged)
        Build();
    return m_pkD3DDeclaration;
}

uint32_t NiD3DShaderDeclaration::GetStreamCount() const
{
    return m_uiStreamCount;
}

void NiD3DShaderDeclaration::MarkAsModified()
{
    m_bDeclarationChanged = true;
    ReleaseDeclaration();
}

void NiD3DShaderDeclaration::ReleaseDeclaration()
{
    if (m_pkD3DDeclaration)
        m_pkD3DDeclaration->Release();
    // Nulled so that a later release, such as the one in the destructor after a change, does not
    // release the object twice.
    m_pkD3DDeclaration = nullptr;
}

// Lays the used entries of each stream end to end in slot order, skipping empty slots. A FLOAT3
// position, a D3DCOLOR and a FLOAT2 texture coordinate get offsets 0, 12 and 16, and the stream a
// stride of 24.
bool NiD3DShaderDeclaration::Build()
{
    m_kElements.clear();
    for (uint32_t s = 0; s < m_uiStreamCount; ++s)
    {
        ShaderRegisterStream& stream = m_pkStreamEntries[s];
        uint32_t offset = 0;
        stream.m_bValid = false;
        for (uint32_t e = 0; e < m_uiMaxStreamEntryCount; ++e)
        {
            ShaderRegisterEntry& entry = stream.m_pkEntries[e];
            if (!entry.IsUsed())
                continue;
            // The same offset goes into the entry and the Direct3D element, so PackEntry writes
            // exactly where the shader input is read.
            entry.m_uiPackingOffset = offset;
            D3DVERTEXELEMENT9 element;
            element.Stream = static_cast<WORD>(s);
            element.Offset = static_cast<WORD>(offset);
            element.Type = static_cast<BYTE>(entry.m_eType);
            element.Method = static_cast<BYTE>(entry.m_eTesselator);
            element.Usage = static_cast<BYTE>(entry.m_eUsage);
            element.UsageIndex = static_cast<BYTE>(entry.m_uiUsageIndex);
            m_kElements.push_back(element);
            offset += NiD3DPackFunction::GetTypeSize(entry.m_eType);
            stream.m_bValid = true;
        }
        // A stream without used entries ends with stride 0, which packing takes as nothing to
        // write.
        stream.m_uiStride = offset;
    }
    m_kElements.push_back(D3DDECL_END);
    // The old object must go before CreateVertexDeclaration overwrites the pointer, or its
    // reference would leak.
    ReleaseDeclaration();
    // The limit covers all streams together, with one more element for the end marker. Two streams
    // of 40 used entries each pass Create but make 81 elements here, above 65, and are refused.
    if (m_kElements.size() > MAXD3DDECLLENGTH + 1 || !m_pkD3DDevice ||
        FAILED(m_pkD3DDevice->CreateVertexDeclaration(m_kElements.data(), &m_pkD3DDeclaration)))
    {
        m_pkD3DDeclaration = nullptr;
        return false;
    }
    // Cleared only on success, so a refused declaration is attempted again on the next request.
    m_bDeclarationChanged = false;
    return true;
}

NiDX9GeometryBufferData* NiD3DShaderDeclaration::PackUntransformedVB(
    NiGeometryData* data, NiSkinInstance* skin, const NiSkinPartition::PartitionRecord* partition,
    uint16_t changeFlags, NiDX9GeometryBufferData* buffers, uint32_t stream)
{
    return PackUntransformedVB(data, skin, partition, changeFlags, buffers, stream, nullptr, 0,
                               nullptr);
}

NiDX9GeometryBufferData* NiD3DShaderDeclaration::PackUntransformedVB(
    NiGeometryData* data, NiSkinInstance* skin, const NiSkinPartition::PartitionRecord* partition,
    uint16_t changeFlags, NiDX9GeometryBufferData* buffers, uint32_t stream,
    const ExtraVertexData* extraData, uint32_t extraCount, void* destination)
{
    if (!data || stream >= m_uiStreamCount)
        return nullptr;
    // Without a record from the caller, the one already attached to the partition or to the
    // geometry is used; none is created here.
    if (!buffers)
        buffers = static_cast<NiDX9GeometryBufferData*>(partition ? partition->m_pkRendererData
                                                                  : data->GetRendererData());
    PackJob job;
    job.m_pkData = data;
    job.m_pkPartition = partition;
    job.m_uiVertexCount = partition ? partition->m_usVertices : data->GetActiveVertexCount();
    job.m_pusMap = partition ? partition->m_pusVertexMap.data() : nullptr;
    job.m_pkExtraData = extraData;
    job.m_uiExtraCount = extraData ? extraCount : 0;
    // With no vertices the record is handed back unchanged, and it may be null.
    if (job.m_uiVertexCount == 0)
        return buffers;
    // GetD3DDeclaration has to run before the stride and packing offsets are read below, because
    // it rebuilds them when entries have changed.
    if (!buffers || !job.PartitionFits() || !GetD3DDeclaration())
        return nullptr;

    const uint32_t stride = m_pkStreamEntries[stream].m_uiStride;
    if (buffers->GetStreamCount() < m_uiStreamCount)
        buffers->ResizeStreams(m_uiStreamCount);
    // The layout is described by the declaration alone, so the fixed vertex format code is
    // cleared.
    buffers->SetFVF(0);
    buffers->SetVertexDeclaration(m_pkD3DDeclaration);
    // Must precede LockStream, which takes the byte size of the stream from this stride.
    buffers->SetStride(stream, stride);
    buffers->SetVertexCount(job.m_uiVertexCount);
    if (m_pkRenderer && m_pkRenderer->IsMixedVertexProcessing())
        buffers->SetSoftwareVP(m_bSoftwareVB);
    if (stride == 0)
        return buffers;

    // LockStream receives changeFlags by reference and widens it to CHANGE_ALL for a newly
    // allocated buffer, so the deform decision has to come after it. A caller's destination is
    // neither locked nor unlocked, and the flags stay as passed.
    uint8_t* out = destination ? static_cast<uint8_t*>(destination)
                               : LockStream(job, *buffers, stream, changeFlags);
    if (!out)
        return nullptr;

    // Positions and normals of a skin deformed on the processor are written
    // by the skin itself, straight into the stream.
    const bool deform =
        skin && !partition && (changeFlags & NiDX9VertexBufferManager::CHANGE_POSITIONS);
    // Indexed by parameter, NI_BINORMAL being the highest of the four deformed ones. A non-null
    // pointer marks an entry still waiting to be written, by the skin or by the second loop.
    NiPoint3* deformed[SHADERPARAM_NI_BINORMAL + 1] = {};
    const ShaderRegisterStream& entries = m_pkStreamEntries[stream];
    for (uint32_t e = 0; e < m_uiMaxStreamEntryCount; ++e)
    {
        const ShaderRegisterEntry& entry = entries.m_pkEntries[e];
        if (!entry.IsUsed())
            continue;
        // The skin writes NiPoint3 values, so only FLOAT3 entries can be left to it. A normal
        // declared in another type is packed from the rest pose at once.
        if (deform && DeclIsDeformed(entry.m_uiInput) && entry.m_eType == D3DDECLTYPE_FLOAT3)
            deformed[entry.m_uiInput] = reinterpret_cast<NiPoint3*>(out + entry.m_uiPackingOffset);
        else
            PackEntry(job, entry, changeFlags, out, stride);
    }
    // Without a position entry to write to, the skin is not called, and the entries held back fall
    // to the loop below.
    if (deform && deformed[SHADERPARAM_NI_POSITION])
    {
        // Binormals and tangents exist only when the geometry stores three normals per vertex;
        // otherwise the skin gets null targets for them.
        const bool tangents = data->GetNormalsPerVertex() == 3;
        const bool skinned = skin->SkinVertices(
            data->GetVertices(), data->GetNormals(), static_cast<uint16_t>(job.m_uiVertexCount),
            deformed[SHADERPARAM_NI_POSITION], deformed[SHADERPARAM_NI_NORMAL],
            tangents ? deformed[SHADERPARAM_NI_BINORMAL] : nullptr,
            tangents ? deformed[SHADERPARAM_NI_TANGENT] : nullptr, stride);
        // Clearing the targets keeps the next loop from overwriting the skinned values with the
        // rest pose.
        if (skinned)
            std::fill(std::begin(deformed), std::end(deformed), nullptr);
    }
    // Whatever the skin did not write is packed from the rest pose.
    for (uint32_t e = 0; e < m_uiMaxStreamEntryCount; ++e)
    {
        // These entries were held back in the first loop, so they are packed with CHANGE_ALL: a
        // call that flags only positions must still fill a normal the skin left out.
        const ShaderRegisterEntry& entry = entries.m_pkEntries[e];
        if (entry.IsUsed() && DeclIsDeformed(entry.m_uiInput) && deformed[entry.m_uiInput])
            PackEntry(job, entry, NiDX9VertexBufferManager::CHANGE_ALL, out, stride);
    }

    if (!destination && !m_pkVBManager->Unlock(buffers->GetStreamBuffer(stream)->GetVertexBuffer()))
        return nullptr;
    return buffers;
}

uint8_t* NiD3DShaderDeclaration::LockStream(const PackJob& job, NiDX9GeometryBufferData& buffers,
                                            uint32_t stream, uint16_t& changeFlags)
{
    if (!m_pkVBManager)
        return nullptr;
    NiDX9GeometryBufferData::VertexBufferRecord* record = buffers.GetStreamBuffer(stream);
    // 100 vertices at a stride of 24 need 2400 bytes.
    const uint32_t bytes = job.m_uiVertexCount * buffers.GetStride(stream);
    // Existing space is reused only if it is large enough and the geometry is not volatile.
    bool fresh = !record->GetVertexBuffer() ||
                 job.m_pkData->GetConsistency() == NiGeometryData::VOLATILE ||
                 record->m_uiSize < bytes;
    D3DVERTEXBUFFER_DESC desc;
    if (!fresh &&
        (FAILED(record->GetVertexBuffer()->GetDesc(&desc)) || desc.Format != D3DFMT_VERTEXDATA))
        fresh = true;
    // The size is tested again after reallocation, since the record then describes the new space.
    // New memory holds none of the earlier values, so every parameter must be packed whatever the
    // caller flagged as changed.
    if (fresh)
    {
        if (!m_pkVBManager->ReallocateStream(stream, buffers) || record->m_uiSize < bytes)
            return nullptr;
        changeFlags = NiDX9VertexBufferManager::CHANGE_ALL;
    }
    // The lock starts at the record's own offset in the buffer and covers just the bytes of this
    // stream.
    return static_cast<uint8_t*>(m_pkVBManager->Lock(record->GetVertexBuffer(), record->m_uiOffset,
                                                     bytes, record->m_uiLockFlags));
}

void NiD3DShaderDeclaration::PackEntry(const PackJob& job, const ShaderRegisterEntry& entry,
                                       uint16_t changeFlags, uint8_t* out, uint32_t stride)
{
    const uint16_t bit = DeclChangeBit(entry.m_uiInput);
    // Unchanged data stays as it is in the buffer; parameters with bit 0 skip this test.
    if (bit && !(changeFlags & bit))
        return;
    const DeclSource source = job.SourceFor(entry.m_uiInput);
    const NiD3DPackFunction::Routine routine =
        NiD3DPackFunction::Get(entry.m_eType, source.m_uiType);
    // A pair of declaration and source types without a routine leaves the entry's bytes untouched.
    if (routine)
        routine(source.m_kSource, out + entry.m_uiPackingOffset, stride, job.m_uiVertexCount);
}

bool NiD3DShaderDeclaration::PackJob::PartitionFits() const
{
    if (!m_pkPartition)
        return true;
    const NiSkinPartition::PartitionRecord& partition = *m_pkPartition;
    // Each vertex owns one weight per bone, and one palette index if there is a palette: 500
    // vertices with 4 bones need 2000 of each. The product is formed in size_t so that it is not
    // cut to a narrower type.
    const size_t weights = size_t{m_uiVertexCount} * partition.m_usBonesPerVertex;
    const char* problem = nullptr;
    // The order of tests matters: the map's length is checked before its entries are walked. Each
    // entry must lie below the mesh's full vertex count, because it indexes the geometry arrays
    // directly.
    if (partition.m_usBonesPerVertex > NiDX9VertexBufferManager::MAX_BONES_PER_VERTEX)
        problem = "a skin partition blends more than 4 bones per vertex; not packed";
    else if (partition.m_pusVertexMap.size() < m_uiVertexCount ||
             partition.m_pfWeights.size() < weights ||
             (!partition.m_pucBonePalette.empty() && partition.m_pucBonePalette.size() < weights) ||
             !std::all_of(partition.m_pusVertexMap.begin(),
                          partition.m_pusVertexMap.begin() + m_uiVertexCount,
                          [this](uint16_t v) { return v < m_pkData->GetVertexCount(); }))
        problem = "a skin partition's vertex map, weights or palette do not fit its mesh";
    if (problem)
        NiErrorReport::Report("NiD3DShaderDeclaration::PackUntransformedVB", problem);
    return problem == nullptr;
}

DeclSource NiD3DShaderDeclaration::PackJob::SourceFor(uint32_t parameter) const
{
    const NiGeometryData& data = *m_pkData;
    // The full count, not the active or packed one, is the distance between the blocks of the
    // normal array: normals first, then binormals, then tangents. With 100 vertices, binormals
    // start at element 100 and tangents at 200.
    const uint32_t vertices = data.GetVertexCount();
    const bool tangents = data.GetNormals() && data.GetNormalsPerVertex() == 3;
    const uint32_t bones = m_pkPartition ? m_pkPartition->m_usBonesPerVertex : 0;
    switch (parameter)
    {
    // The second value is the byte step between source elements: 12 for three floats, 16 for a
    // color of four floats, 8 for a texture coordinate pair.
    case SHADERPARAM_NI_POSITION:
        return {{DeclBytes(data.GetVertices()), 12, m_pusMap}, NiD3DPackFunction::SOURCE_FLOAT3};
    case SHADERPARAM_NI_NORMAL:
        return {{DeclBytes(data.GetNormals()), 12, m_pusMap}, NiD3DPackFunction::SOURCE_FLOAT3};
    case SHADERPARAM_NI_BINORMAL:
        return {{tangents ? DeclBytes(data.GetNormals() + vertices) : nullptr, 12, m_pusMap},
                NiD3DPackFunction::SOURCE_FLOAT3};
    case SHADERPARAM_NI_TANGENT:
        return {{tangents ? DeclBytes(data.GetNormals() + 2 * vertices) : nullptr, 12, m_pusMap},
                NiD3DPackFunction::SOURCE_FLOAT3};
    case SHADERPARAM_NI_COLOR:
        return {{DeclBytes(data.GetColors()), 16, m_pusMap}, NiD3DPackFunction::SOURCE_FLOAT4};
    // Weights are stored in partition order already, so no map is applied. The source type is the
    // number of weights, at most 3: four bones step 16 bytes per vertex but read as three floats.
    case SHADERPARAM_NI_BLENDWEIGHT:
        if (bones == 0)
            return {};
        // Four weights keep their stride; the fourth follows from the others.
        return {{DeclBytes(m_pkPartition->m_pfWeights.data()), 4 * bones, nullptr},
                std::min(bones, 3u)};
    case SHADERPARAM_NI_BLENDINDICES:
        if (bones == 0)
            return {{}, NiD3DPackFunction::SOURCE_UBYTE1 + 3};
        // A step of 0 makes every vertex read the same bytes from the implicit palette; with two
        // bones these are indices 0 and 1.
        if (m_pkPartition->m_pucBonePalette.empty())
            return {{kDeclImplicitPalette, 0, nullptr},
                    NiD3DPackFunction::SOURCE_UBYTE1 + bones - 1};
        // One byte per bone and vertex, again in partition order without the map; three bones step
        // 3 bytes and use the code two above SOURCE_UBYTE1.
        return {{m_pkPartition->m_pucBonePalette.data(), bones, nullptr},
                NiD3DPackFunction::SOURCE_UBYTE1 + bones - 1};
    default:
        break;
    }
    if (parameter >= SHADERPARAM_NI_TEXCOORD0 && parameter <= SHADERPARAM_NI_TEXCOORD7)
    {
        // Parameter 7, for example, reads texture set 2.
        const auto set = static_cast<uint16_t>(parameter - SHADERPARAM_NI_TEXCOORD0);
        return {{DeclBytes(data.GetTextureSet(set)), 8, m_pusMap},
                NiD3DPackFunction::SOURCE_FLOAT2};
    }
    // Masking off bit 31 leaves the index, so 0x80000002 names extra element 2.
    if (parameter & SHADERPARAM_EXTRA_DATA_MASK)
        return ExtraSource(parameter & ~SHADERPARAM_EXTRA_DATA_MASK);
    return {{}, NiD3DPackFunction::SOURCE_FLOAT4};
}

// Through a partition's map any vertex of the mesh may be fetched, so a partition of 200 vertices
// in a mesh of 1000 still needs 1000 extra elements. Without a map, the packed vertex count is
// enough.
DeclSource NiD3DShaderDeclaration::PackJob::ExtraSource(uint32_t index) const
{
    // Shader files name the index; the data must hold every vertex read.
    const uint32_t needed = m_pusMap ? m_pkData->GetVertexCount() : m_uiVertexCount;
    if (index < m_uiExtraCount)
    {
        const ExtraVertexData& extra = m_pkExtraData[index];
        const uint32_t size = NiD3DPackFunction::GetSourceSize(extra.m_uiType);
        // A size of 0 refuses the type code, and a stride below the size would make elements
        // overlap.
        if (extra.m_pvData && size != 0 && extra.m_uiStride >= size && extra.m_uiCount >= needed)
            return {{DeclBytes(extra.m_pvData), extra.m_uiStride, m_pusMap}, extra.m_uiType};
    }
    // The mismatch is reported but does not stop the pack: the entry gets an empty source and the
    // other entries are still written.
    NiErrorReport::Report("NiD3DShaderDeclaration::PackUntransformedVB",
                          "a declaration names extra vertex data the geometry does not have");
    return {{}, NiD3DPackFunction::SOURCE_FLOAT4};
}
