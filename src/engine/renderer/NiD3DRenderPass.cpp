/*
 * Gathers the render states, texture stages, shaders and constant maps of one drawing pass and
 * puts them on the device. SetupRenderingPass applies the render states and stages,
 * SetupShaderPrograms binds the programs and their constants, and PostProcessRenderingPass
 * afterwards has the render state set restore what it changed. Both setup methods answer 1 when
 * there is no renderer or render state. Passes come from a pool, so Clear has to drop whatever a
 * pass holds before its next use.
 */
#include "engine/renderer/NiD3DRenderPass.h"

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiGeometryData.h"
#include "engine/renderer/NiD3DRenderStateSet.h"
#include "engine/renderer/NiD3DShaderDeclaration.h"
#include "engine/renderer/NiD3DStageStateBlock.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/buffers/NiDX9GeometryBufferData.h"

NiDX9Renderer* NiD3DRenderPass::ms_pkRenderer = nullptr;

// The pool hands out a bare pointer with no references; the returned NiRefPtr takes the first one.
NiRefPtr<NiD3DRenderPass> NiD3DRenderPass::Create()
{
    NiD3DRenderPass* pass = NiD3DPooled::Create();
    pass->m_pkRenderStateSet = NiD3DRenderStateSet::Create();
    return pass;
}

// Passes and stages each keep their own static pointer, so both are set here to keep them on the
// same renderer.
void NiD3DRenderPass::SetD3DRenderer(NiDX9Renderer* renderer)
{
    ms_pkRenderer = renderer;
    NiD3DPassStage::SetD3DRenderer(renderer);
}

// Owners go before what they own: destroying a pass releases its stages and render state set, and
// destroying a stage releases its state block, so the pools these return to must still exist.
void NiD3DRenderPass::ShutdownPools()
{
    ShutdownPool();
    NiD3DPassStage::ShutdownPool();
    NiD3DStageStateBlock::ShutdownPool();
    NiD3DRenderStateSet::ShutdownPools();
}

NiD3DRenderPass::NiD3DRenderPass() = default;

NiD3DRenderPass::~NiD3DRenderPass()
{
    NiD3DRenderStateSet::Release(m_pkRenderStateSet);
}

void NiD3DRenderPass::Clear()
{
    // The stage array keeps its room, so a reused pass allocates nothing.
    for (NiD3DPassStagePtr& stage : m_kStages)
        stage = nullptr;
    m_uiCurrentStage = 0;
    m_uiStageCount = 0;
    m_uiActiveStages = 0;
    NiD3DRenderStateSet::Release(m_pkRenderStateSet);
    m_pkRenderStateSet = nullptr;
    m_spPixelConstantMap = nullptr;
    m_spVertexConstantMap = nullptr;
    m_spPixelShader = nullptr;
    m_spVertexShader = nullptr;
    for (std::string& name : m_kPixelNames)
        name.clear();
    for (std::string& name : m_kVertexNames)
        name.clear();
    m_bSoftwareVP = false;
}

// Puts a stage in a slot, or empties the slot when given null, and keeps the counts in step. On an
// empty pass, index 2 grows the array to 3 with slots 0 and 1 null, and leaves m_uiStageCount at 1
// and m_uiCurrentStage at 3.
uint32_t NiD3DRenderPass::SetStage(uint32_t index, NiD3DPassStage* stage)
{
    if (index >= NiDX9Renderer::GetMaxSamplers())
        return ERROR_STAGE_INDEX;
    if (index >= m_kStages.size())
    {
        if (!stage)
            return 0;
        m_kStages.resize(index + 1);
    }
    NiD3DPassStagePtr& slot = m_kStages[index];
    // The old occupant is taken off the counts first, so replacing a stage does not count the slot
    // twice.
    if (slot)
    {
        --m_uiStageCount;
        m_uiActiveStages -= slot->HasTexture() ? 1 : 0;
    }
    slot = stage;
    if (stage)
    {
        stage->SetStageIndex(index);
        ++m_uiStageCount;
        m_uiActiveStages += stage->HasTexture() ? 1 : 0;
        if (index >= m_uiCurrentStage)
            m_uiCurrentStage = index + 1;
    }
    else if (index + 1 == m_uiCurrentStage)
        --m_uiCurrentStage;
    return 0;
}

NiD3DPassStage* NiD3DRenderPass::GetStage(uint32_t index) const
{
    return index < m_kStages.size() ? m_kStages[index].Get() : nullptr;
}

// Measures from m_uiCurrentStage, not from the number of stages, so empty slots below it use up
// room too. With m_uiCurrentStage at 3, two more stages need a limit of at least 5.
bool NiD3DRenderPass::CanAddStages(uint32_t stages, uint32_t textures) const
{
    return m_uiCurrentStage + stages <= NiDX9Renderer::GetMaxTextureBlendStages() &&
           m_uiActiveStages + textures <= NiDX9Renderer::GetMaxSimultaneousTextures();
}

void NiD3DRenderPass::SetRenderState(uint32_t state, uint32_t value, bool restore)
{
    // Clear leaves the pass without a set, so a reused pass may need a new one here.
    if (!m_pkRenderStateSet)
        m_pkRenderStateSet = NiD3DRenderStateSet::Create();
    m_pkRenderStateSet->SetRenderState(state, value, restore);
}

void NiD3DRenderPass::SetPixelShaderProgramName(const char* file, const char* entry,
                                                const char* target)
{
    // A null argument is stored as empty text, because a std::string must not be assigned from a
    // null pointer.
    m_kPixelNames[0] = file ? file : "";
    m_kPixelNames[1] = entry ? entry : "";
    m_kPixelNames[2] = target ? target : "";
}

void NiD3DRenderPass::SetVertexShaderProgramName(const char* file, const char* entry,
                                                 const char* target)
{
    m_kVertexNames[0] = file ? file : "";
    m_kVertexNames[1] = entry ? entry : "";
    m_kVertexNames[2] = target ? target : "";
}

uint32_t NiD3DRenderPass::SetupShaderPrograms(const NiD3DDrawContext& context,
                                              NiD3DShaderDeclaration* declaration,
                                              uint32_t passIndex)
{
    NiD3DRenderState* states = ms_pkRenderer ? ms_pkRenderer->GetRenderState() : nullptr;
    if (!states)
        return 1;
    uint32_t result = 0;
    if (m_spPixelShader)
    {
        states->SetPixelShader(m_spPixelShader->GetPixelShader());
        // Results of both constant maps are ORed together, so a failure in the pixel map is still
        // reported after the vertex map succeeds.
        if (m_spPixelConstantMap)
            result |= m_spPixelConstantMap->SetShaderConstants(m_spPixelShader, context, passIndex);
    }
    else
        states->SetPixelShader(nullptr);

    if (!m_spVertexShader)
    {
        states->SetVertexShader(nullptr);
        NiDX9GeometryBufferData* buffers = context.m_pkBuffers;
        // Buffers named by the context take precedence; the geometry's own renderer data is only
        // the fallback.
        if (!buffers && context.m_pkGeometry && context.m_pkGeometry->GetModelData())
            buffers = static_cast<NiDX9GeometryBufferData*>(
                context.m_pkGeometry->GetModelData()->GetRendererData());
        // Without a vertex program the vertex format comes from the first of these present: the
        // given declaration, the buffers' FVF code, the buffers' declaration. With none of them
        // the format is left unchanged.
        if (declaration)
            states->SetDeclaration(declaration->GetD3DDeclaration());
        else if (buffers && buffers->GetFVF())
            states->SetFVF(buffers->GetFVF());
        else if (buffers)
            states->SetDeclaration(buffers->GetVertexDeclaration());
        return result;
    }

    states->SetVertexShader(m_spVertexShader->GetVertexShader());
    if (m_spVertexConstantMap)
        result |= m_spVertexConstantMap->SetShaderConstants(m_spVertexShader, context, passIndex);
    // A vertex program writes its own coordinates: stage i reads set i, and
    // only the projection of a stage's transform still applies.
    for (uint32_t i = 0; i < NiDX9Renderer::GetMaxTextureBlendStages(); ++i)
    {
        // Stays 0 for an empty slot or a stage that never set the state. Flags of D3DTTFF_COUNT3 |
        // D3DTTFF_PROJECTED, 3 + 256, are cut to 256. ConfigureStage writes these two states as
        // well, so the later call decides.
        uint32_t flags = 0;
        if (const NiD3DPassStage* stage = GetStage(i))
            stage->GetStageState(D3DTSS_TEXTURETRANSFORMFLAGS, flags);
        states->SetTextureStageState(i, D3DTSS_TEXCOORDINDEX, i);
        states->SetTextureStageState(i, D3DTSS_TEXTURETRANSFORMFLAGS, flags & D3DTTFF_PROJECTED);
    }
    return result;
}

uint32_t NiD3DRenderPass::SetupRenderingPass(const NiD3DDrawContext& context)
{
    NiD3DRenderState* states = ms_pkRenderer ? ms_pkRenderer->GetRenderState() : nullptr;
    if (!states)
        return 1;
    // A vertex program dictates the processing mode it was created for; m_bSoftwareVP counts only
    // when there is none.
    if (ms_pkRenderer->IsMixedVertexProcessing())
        states->SetSoftwareVertexProcessing(m_spVertexShader ? m_spVertexShader->GetCreationFlag()
                                                             : m_bSoftwareVP);
    if (m_pkRenderStateSet)
        m_pkRenderStateSet->Apply(states);

    uint32_t result = 0;
    uint32_t stage = 0;
    // Stops at the first empty slot. With stages in slots 0, 1 and 3, only 0 and 1 are configured,
    // and the loop below disables everything from 2 up, slot 3 included.
    for (; stage < m_kStages.size() && m_kStages[stage]; ++stage)
        result = m_kStages[stage]->ConfigureStage(context);
    // Runs to the sampler limit rather than the array's size, so textures left by a pass with more
    // stages are unbound.
    for (uint32_t off = stage; off < NiDX9Renderer::GetMaxSamplers(); ++off)
        NiD3DPassStage::DisableStage(off);
    return result;
}

// Only the render state set is restored here; stage and sampler states are not touched. The answer
// is 0 even without a renderer.
uint32_t NiD3DRenderPass::PostProcessRenderingPass(const NiD3DDrawContext&)
{
    NiD3DRenderState* states = ms_pkRenderer ? ms_pkRenderer->GetRenderState() : nullptr;
    if (states && m_pkRenderStateSet)
        m_pkRenderStateSet->Restore(states);
    return 0;
}
