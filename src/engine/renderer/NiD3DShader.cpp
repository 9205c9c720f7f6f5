/*
 * Takes geometry through the passes of a shader, setting states, transforms, buffers and programs
 * for the current pass. FirstPass selects pass 0, and NextPass finishes the current pass and
 * selects the next until it returns 0. The pass index and the last bound buffers decide which work
 * a later pass may skip. UpdatePipeline applies the shader's own render states and PostRender
 * restores those marked for it, so the two belong around the passes. SetupGeometry prepares the
 * attribute constants on the geometry beforehand, and SetupShaderPrograms rewinds them at the
 * start of a draw.
 */
#include "engine/renderer/NiD3DShader.h"

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/properties/NiPropertySet.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/renderer/NiD3DRenderStateSet.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/NiSCMExtraData.h"
#include "engine/renderer/dx9/buffers/NiDX9GeometryBufferData.h"
#include "engine/renderer/shaderdesc/NiD3DShaderFactory.h"

const NiClassRecord NiD3DShader::ms_kClassRecord("NiD3DShader",
                                                 &NiD3DShaderInterface::ms_kClassRecord);

namespace {

// The attribute entries of the maps a pass's program sees, in the order the
// maps set them: the pass's own map, then the shader's.
void ShaderGatherEntries(const NiD3DShaderConstantMap* passMap,
                         const NiD3DShaderConstantMap* shaderMap, uint32_t pass,
                         NiGeometry& geometry, NiSCMExtraData& data, uint32_t& index)
{
    // The pass's map goes first because SetupShaderPrograms also lets the pass set its constants
    // before the shader's maps follow. Either map may be null and then adds nothing.
    for (const NiD3DShaderConstantMap* map : {passMap, shaderMap})
    {
        for (uint32_t e = 0; map && e < map->GetEntryCount(); ++e)
        {
            const NiD3DShaderConstantMap::Entry* entry = map->GetEntryAtIndex(e);
            if (!entry || entry->GetKind() != NiD3DShaderConstantEntry::KIND_ATTRIBUTE)
                continue;
            NiExtraData* extra = entry->GetKey() ? geometry.GetExtraData(entry->GetKey()) : nullptr;
            // The index advances even when the geometry lacks the extra data, so a missing
            // attribute still takes its slot, with null in it. The key joins pass and register
            // because the same register can occur in several passes.
            data.SetEntry(map->GetExtraDataList(), index++,
                          NiSCMExtraData::MakeKey(pass, entry->m_uiRegister), extra);
        }
    }
}

// Must count by the same test that ShaderGatherEntries uses to store, since the counts size the
// lists it fills. A null map counts as 0.
uint32_t ShaderAttributeCount(const NiD3DShaderConstantMap* map)
{
    uint32_t count = 0;
    for (uint32_t e = 0; map && e < map->GetEntryCount(); ++e)
    {
        const NiD3DShaderConstantMap::Entry* entry = map->GetEntryAtIndex(e);
        if (entry && entry->GetKind() == NiD3DShaderConstantEntry::KIND_ATTRIBUTE)
            ++count;
    }
    return count;
}

// Each pass's pixel program, then its vertex program, where it has them.
template <class Action>
void ShaderForEachProgram(const std::vector<NiD3DRenderPassPtr>& passes, Action action)
{
    // A program shared by two passes gets the action twice, as nothing here filters repeats.
    for (const NiD3DRenderPassPtr& pass : passes)
    {
        if (pass->GetPixelShader())
            action(*pass->GetPixelShader());
        if (pass->GetVertexShader())
            action(*pass->GetVertexShader());
    }
}

} // namespace

NiD3DShader::NiD3DShader() = default;

NiD3DShader::NiD3DShader(const char* name, uint32_t implementation)
    : NiD3DShaderInterface(name, implementation)
{
}

NiD3DShader::~NiD3DShader()
{
    // The factory cache is searched by name, so a shader without one has nothing to look up.
    if (GetName())
        RemoveFromShaderFactory();
    NiD3DRenderStateSet::Release(m_pkRenderStateGroup);
    ClearPasses();
}

void NiD3DShader::RemoveFromShaderFactory()
{
    NiD3DShaderFactory* factory = NiD3DShaderFactory::GetD3DShaderFactory();
    if (!factory)
        return;
    // Only entries that are this shader: another shader of the name keeps its
    // place.
    const auto leave = [this, factory](uint32_t implementation) {
        if (factory->FindShaderInCache(GetName(), implementation) == this)
            factory->RemoveShaderFromCache(GetName(), implementation);
    };
    // A shader marked as the best implementation may also be cached under ANY_IMPLEMENTATION, so
    // that second key is checked as well.
    leave(GetImplementation());
    if (m_bIsBestImplementation)
        leave(ANY_IMPLEMENTATION);
}

bool NiD3DShader::Initialize(NiDX9Renderer* renderer)
{
    return renderer && NiD3DShaderInterface::Initialize(renderer);
}

bool NiD3DShader::SetupGeometry(NiGeometry* geometry)
{
    if (!geometry)
        return false;
    // Data from an earlier setup goes first, so a repeated call replaces it, and a shader that has
    // no attributes leaves none behind.
    geometry->RemoveExtraData(NiSCMExtraData::NAME);
    // The shader's maps are set again on every pass.
    uint32_t vertexEntries = ShaderAttributeCount(m_spVertexConstantMap) * m_uiPassCount;
    // With 2 passes, a shader map of 1 attribute and pass maps of 2 attributes each, the total is
    // 1 * 2 + 2 + 2 = 6 entries.
    uint32_t pixelEntries = ShaderAttributeCount(m_spPixelConstantMap) * m_uiPassCount;
    for (const NiD3DRenderPassPtr& pass : m_kPasses)
    {
        vertexEntries += ShaderAttributeCount(pass->GetVertexConstantMap());
        pixelEntries += ShaderAttributeCount(pass->GetPixelConstantMap());
    }
    if (vertexEntries == 0 && pixelEntries == 0)
        return true;

    NiRefPtr<NiSCMExtraData> data =
        new NiSCMExtraData(NiSCMExtraData::NAME, vertexEntries, pixelEntries);
    // Vertex and pixel entries fill separate lists, so each has its own running index, which
    // continues from one pass to the next.
    uint32_t vertexIndex = 0;
    uint32_t pixelIndex = 0;
    for (uint32_t pass = 0; pass < m_kPasses.size(); ++pass)
    {
        const NiD3DRenderPass& renderPass = *m_kPasses[pass];
        ShaderGatherEntries(renderPass.GetVertexConstantMap(), m_spVertexConstantMap, pass,
                            *geometry, *data, vertexIndex);
        ShaderGatherEntries(renderPass.GetPixelConstantMap(), m_spPixelConstantMap, pass, *geometry,
                            *data, pixelIndex);
    }
    geometry->AddExtraData(data);
    return true;
}

uint32_t NiD3DShader::UpdatePipeline(const NiD3DDrawContext& context)
{
    NiDX9StateCache* states = GetStateCache();
    if (!IsInitialized() || !states)
        return FAILED_STEP;
    // The order matters: the properties are applied first and the shader's own group last, so
    // where both set the same render state the group's value stands.
    if (m_bUsesNiRenderState)
        states->UpdateRenderState(context.m_pkProperties);
    NiDX9DeviceLights* lights = GetD3DRenderer()->GetDeviceLights();
    if (m_bUsesNiLightState && lights)
    {
        const NiPropertySet* properties = context.m_pkProperties;
        lights->SetState(context.m_pkEffects,
                         properties ? static_cast<const NiTexturingProperty*>(
                                          properties->GetProperty(NiProperty::TEXTURING))
                                    : nullptr,
                         properties ? static_cast<const NiVertexColorProperty*>(
                                          properties->GetProperty(NiProperty::VERTEX_COLOR))
                                    : nullptr);
    }
    // The group exists only once GetRenderStateGroup has been called. Its restored states are
    // saved here, after the properties were applied, so PostRender brings back the values the
    // properties gave.
    if (m_pkRenderStateGroup)
        m_pkRenderStateGroup->Apply(states);
    return 0;
}

uint32_t NiD3DShader::SetupRenderingPass(const NiD3DDrawContext& context)
{
    return m_spCurrentPass ? m_spCurrentPass->SetupRenderingPass(context) : FAILED_STEP;
}

uint32_t NiD3DShader::SetupTransformations(const NiD3DDrawContext& context)
{
    NiDX9StateCache* states = GetStateCache();
    if (!states)
        return FAILED_STEP;
    // This test compares with the buffers that PrepareGeometryForRendering last bound, so for a
    // new shape in a later pass the transforms must be set before its buffers are. Otherwise the
    // shape would look already set up and keep the previous transform.
    if (!IsNewNode(context))
        return 0;
    // A partition is drawn with blend matrices and its own bone count. Without skin or world
    // transform only the bone count is set, and that still counts as success.
    if (context.m_pkPartition)
    {
        states->SetBoneCount(context.m_pkPartition->m_usBonesPerVertex);
        if (context.m_pkSkin && context.m_pkWorld &&
            !GetD3DRenderer()->SetBlendMatrices(*context.m_pkSkin, *context.m_pkPartition,
                                                *context.m_pkWorld))
            return FAILED_STEP;
        return 0;
    }
    // The count is reset to 0 so that an unskinned shape does not inherit the bones of a partition
    // drawn before it.
    states->SetBoneCount(0);
    if (context.m_pkWorld)
        GetD3DRenderer()->SetModelTransform(*context.m_pkWorld);
    return 0;
}

// With one shape, pass 1 finds its buffers still bound and returns false. With shapes A and B,
// pass 0 ends with B bound, so in pass 1 A differs, and after A is bound B differs too; both are
// set up again.
bool NiD3DShader::IsNewNode(const NiD3DDrawContext& context) const
{
    // Later passes keep what the first set, unless several shapes or
    // partitions take turns in each pass.
    return m_uiCurrentPass == 0 || context.m_pkBuffers != m_pkBoundBuffers;
}

NiDX9GeometryBufferData* NiD3DShader::PrepareGeometryForRendering(const NiD3DDrawContext& context)
{
    NiDX9GeometryBufferData* buffers = context.m_pkBuffers;
    const NiGeometryData* data =
        context.m_pkGeometry ? context.m_pkGeometry->GetModelData() : nullptr;
    // Volatile data drawn by partition is packed again in every pass, even when the same buffers
    // are still bound.
    const bool repack =
        context.m_pkPartition && data && data->GetConsistency() == NiGeometryData::VOLATILE;
    if (!buffers || (!IsNewNode(context) && !repack))
        return buffers;
    // A shape that merely takes its turn again in a later pass was packed in pass 0, so it is only
    // bound again here.
    if (m_uiCurrentPass == 0 || repack)
        buffers = PackGeometry(context);
    m_pkBoundBuffers = buffers;
    IDirect3DDevice9* device = GetD3DDevice();
    // Null from a failed packing goes back to the caller before any stream is set. Without a
    // device the buffers are returned unbound.
    if (!buffers || !device)
        return buffers;
    for (uint32_t stream = 0; stream < buffers->GetStreamCount(); ++stream)
        device->SetStreamSource(stream, buffers->GetStreamBuffer(stream)->GetVertexBuffer(), 0,
                                buffers->GetStride(stream));
    device->SetIndices(buffers->GetIndexBuffer());
    return buffers;
}

NiDX9GeometryBufferData* NiD3DShader::PackGeometry(const NiD3DDrawContext& context)
{
    NiDX9Renderer* renderer = GetD3DRenderer();
    NiGeometry* geometry = context.m_pkGeometry;
    NiDX9GeometryBufferData* buffers = context.m_pkBuffers;
    // With no renderer or geometry there is nothing to pack, and the buffers go back as they came,
    // which the caller cannot tell from a successful packing.
    if (!renderer || !geometry || !buffers)
        return buffers;
    // The renderer packs by the declaration when there is one, else in the
    // fixed-function layout, and packs the indices with the vertices.
    const bool packed =
        context.m_pkPartition
            ? renderer->PackSkinnedPartition(*geometry, *context.m_pkPartition, *buffers, this)
            : renderer->PackGeometry(*geometry, *buffers, this,
                                     m_spShaderDecl ? m_spShaderDecl->GetStreamCount() : 1);
    return packed ? buffers : nullptr;
}

uint32_t NiD3DShader::SetupShaderPrograms(const NiD3DDrawContext& context)
{
    if (!m_spCurrentPass)
        return FAILED_STEP;
    // The geometry's constant-map data is walked through all passes of a draw.
    if (context.m_pkGeometry && m_uiCurrentPass == 0)
    {
        if (auto* data = NiDynamicCast<NiSCMExtraData>(
                context.m_pkGeometry->GetExtraData(NiSCMExtraData::NAME)))
            data->Reset();
    }
    NiD3DRenderPass& pass = *m_spCurrentPass;
    // Results are combined with a bitwise or, so a failure in one step stays visible in the return
    // value while the remaining steps still run.
    uint32_t result = pass.SetupShaderPrograms(context, m_spShaderDecl, m_uiCurrentPass);
    if (m_spVertexConstantMap && pass.GetVertexShader())
        result |= m_spVertexConstantMap->SetShaderConstants(pass.GetVertexShader(), context,
                                                            m_uiCurrentPass);
    if (m_spPixelConstantMap && pass.GetPixelShader())
        result |= m_spPixelConstantMap->SetShaderConstants(pass.GetPixelShader(), context,
                                                           m_uiCurrentPass);
    // The declaration is the same for all passes of the shader, so it is set once, in pass 0.
    if (m_uiCurrentPass == 0 && m_spShaderDecl && GetStateCache())
        GetStateCache()->SetDeclaration(m_spShaderDecl->GetD3DDeclaration());
    return result;
}

uint32_t NiD3DShader::PostRender(const NiD3DDrawContext&)
{
    // Only the group's restored list goes back to saved values; its kept states stay as they were
    // set.
    if (m_pkRenderStateGroup && GetStateCache())
        m_pkRenderStateGroup->Restore(GetStateCache());
    return 0;
}

// Without passes this returns 0 and leaves no current pass, so SetupRenderingPass and
// SetupShaderPrograms then answer FAILED_STEP.
uint32_t NiD3DShader::FirstPass()
{
    m_uiCurrentPass = 0;
    m_spCurrentPass = GetPass(0);
    return m_uiPassCount;
}

uint32_t NiD3DShader::NextPass()
{
    // The pass must be finished before the index moves on. The last pass is finished by the call
    // that returns 0, so a caller has to go on until then or that pass's states are not restored.
    if (m_spCurrentPass)
        m_spCurrentPass->PostProcessRenderingPass(NiD3DDrawContext());
    if (++m_uiCurrentPass >= m_uiPassCount)
    {
        m_spCurrentPass = nullptr;
        return 0;
    }
    m_spCurrentPass = GetPass(m_uiCurrentPass);
    // The result counts the passes left, including the one just selected: with 3 passes FirstPass
    // returns 3, and NextPass then returns 2, 1 and 0.
    return m_uiPassCount - m_uiCurrentPass;
}

void NiD3DShader::SetShaderDecl(NiD3DShaderDeclaration* declaration)
{
    m_spShaderDecl = declaration;
}

void NiD3DShader::DestroyRendererData()
{
    ShaderForEachProgram(m_kPasses, [](auto& program) { program.DestroyRendererData(); });
    // Clearing the flag makes UpdatePipeline answer FAILED_STEP until RecreateRendererData sets it
    // again.
    SetInitialized(false);
}

void NiD3DShader::RecreateRendererData()
{
    ShaderForEachProgram(m_kPasses, [](auto& program) { program.RecreateRendererData(); });
    SetInitialized(true);
}

// True for a shader without passes, where AnyPass is false, so a positive answer does not prove
// that a pass exists.
bool NiD3DShader::AllPasses(bool (*has)(const NiD3DRenderPass&)) const
{
    for (const NiD3DRenderPassPtr& pass : m_kPasses)
    {
        if (!has(*pass))
            return false;
    }
    return true;
}

bool NiD3DShader::AnyPass(bool (*has)(const NiD3DRenderPass&)) const
{
    for (const NiD3DRenderPassPtr& pass : m_kPasses)
    {
        if (has(*pass))
            return true;
    }
    return false;
}

namespace {
bool ShaderPassHasVertexProgram(const NiD3DRenderPass& pass)
{
    return pass.GetVertexShader() != nullptr;
}

bool ShaderPassHasPixelProgram(const NiD3DRenderPass& pass)
{
    return pass.GetPixelShader() != nullptr;
}
} // namespace

bool NiD3DShader::IsVertexShaderInAllPasses() const
{
    return AllPasses(&ShaderPassHasVertexProgram);
}

bool NiD3DShader::IsVertexShaderInAnyPass() const
{
    return AnyPass(&ShaderPassHasVertexProgram);
}

bool NiD3DShader::IsPixelShaderInAllPasses() const
{
    return AllPasses(&ShaderPassHasPixelProgram);
}

bool NiD3DShader::IsPixelShaderInAnyPass() const
{
    return AnyPass(&ShaderPassHasPixelProgram);
}

NiD3DRenderPass* NiD3DShader::GetPass(uint32_t index) const
{
    // FirstPass relies on null for an index out of range when the shader has no passes.
    return index < m_uiPassCount ? m_kPasses[index].Get() : nullptr;
}

void NiD3DShader::AppendPass(NiD3DRenderPass* pass)
{
    if (!pass)
        return;
    // Room grows by two passes at a time: at size 2 and capacity 2, space for 4 is reserved.
    if (m_kPasses.size() == m_kPasses.capacity())
        m_kPasses.reserve(m_kPasses.size() + 2);
    m_kPasses.emplace_back(pass);
    // The count mirrors the vector's size; GetPass checks its index against the count alone, so
    // both must change together.
    m_uiPassCount = static_cast<uint32_t>(m_kPasses.size());
}

void NiD3DShader::ClearPasses()
{
    m_kPasses.clear();
    // The current pass holds its own reference, so it has to be dropped too or the removed pass
    // would live on and still be used for setup.
    m_spCurrentPass = nullptr;
    m_uiCurrentPass = 0;
    m_uiPassCount = 0;
}

NiD3DRenderStateSet* NiD3DShader::GetRenderStateGroup()
{
    // Created on first request, so shaders that set no states of their own carry no set. The
    // shader keeps it and releases it in its destructor.
    if (!m_pkRenderStateGroup)
        m_pkRenderStateGroup = NiD3DRenderStateSet::Create();
    return m_pkRenderStateGroup;
}
