/*
 * Draws geometry through one technique of a D3DX effect, mapping the engine's pipeline steps onto
 * Begin, BeginPass, CommitChanges, EndPass and End. The shader holds its own reference to the
 * effect loaded by the technique's file and fetches it again before a draw when it is missing.
 * PreProcessPipeline selects the technique, which has to happen before FirstPass calls Begin. In
 * each pass the parameters are set, SetupShaderPrograms opens the pass and PostRender closes it,
 * until NextPass ends the effect. m_uiCurrentPass and m_bInPass carry the position between these
 * calls.
 */
#include "engine/shaders/effects/NiD3DXEffectShader.h"

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/scene/NiNode.h"
#include "engine/renderer/NiD3DShaderDeclaration.h"
#include "engine/renderer/NiD3DTimeSyncController.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/buffers/NiDX9GeometryBufferData.h"
#include "engine/renderer/dx9/device/NiDX9DebugOutput.h"
#include "engine/renderer/dx9/device/NiDX9StateCache.h"
#include "engine/shaders/effects/NiD3DXEffectFactory.h"
#include "engine/shaders/effects/NiD3DXEffectFile.h"
#include "engine/shaders/effects/NiD3DXEffectParameter.h"
#include "engine/shaders/effects/NiD3DXEffectStateManager.h"
#include "engine/shaders/effects/NiD3DXEffectTechnique.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

const NiClassRecord NiD3DXEffectShader::ms_kClassRecord("NiD3DXEffectShader",
                                                        &NiD3DShader::ms_kClassRecord);

namespace {
// The effect saves no device, shader or sampler state at Begin.
constexpr DWORD kBeginFlags =
    D3DXFX_DONOTSAVESTATE | D3DXFX_DONOTSAVESHADERSTATE | D3DXFX_DONOTSAVESAMPLERSTATE;

// Whether a time controller already keeps the geometry's time.
bool HasTimeSync(NiGeometry& geometry)
{
    for (NiTimeController* controller = geometry.GetControllers(); controller;
         controller = controller->GetNext())
    {
        if (NiDynamicCast<NiD3DTimeSyncController>(controller))
        {
            return true;
        }
    }
    return false;
}
} // namespace

NiD3DXEffectShader::NiD3DXEffectShader(NiD3DXEffectTechnique* technique, const char* name,
                                       uint32_t implementation)
    : NiD3DShader(name, implementation), m_pkTechnique(technique)
{
}

NiD3DXEffectShader::~NiD3DXEffectShader()
{
    ReleaseEffect();
}

void NiD3DXEffectShader::Warn(const char* operation, const char* what) const
{
    NiDX9DebugOutput::Output("NiD3DXEffectShader::%s - %s - %s\n", operation,
                             GetName() ? GetName() : "", what);
}

void NiD3DXEffectShader::SetBoneLayout(uint32_t registersPerBone, bool worldSpace)
{
    m_uiBoneRegisters = registersPerBone;
    m_bBonesInWorldSpace = worldSpace;
}

void NiD3DXEffectShader::ReleaseEffect()
{
    if (m_pkD3DXEffect)
    {
        m_pkD3DXEffect->Release();
        m_pkD3DXEffect = nullptr;
    }
    // The technique handle belongs to the effect and must not outlive it. An open pass is
    // forgotten without EndPass, so the next SetupShaderPrograms begins a new one.
    m_hTechnique = nullptr;
    m_bInPass = false;
}

void NiD3DXEffectShader::ForgetTechnique()
{
    // Without a technique RecreateRendererData finds no file, so from here on PreProcessPipeline
    // warns and fails instead of loading the effect again.
    ReleaseEffect();
    m_pkTechnique = nullptr;
}

bool NiD3DXEffectShader::Initialize(NiDX9Renderer* renderer)
{
    if (IsInitialized())
    {
        return true;
    }
    if (!NiD3DShader::Initialize(renderer) || !GetName() || !*GetName())
    {
        return false;
    }
    RecreateRendererData();
    if (!m_pkD3DXEffect || !m_hTechnique)
    {
        return false;
    }
    m_uiMaxPasses = NO_PASS_LIMIT;
    SetInitialized(true);
    return true;
}

void NiD3DXEffectShader::RecreateRendererData()
{
    NiD3DXEffectFile* file = m_pkTechnique ? m_pkTechnique->GetFile() : nullptr;
    NiDX9Renderer* renderer = GetD3DRenderer();
    if (!file || !renderer)
    {
        return;
    }
    // A file without a device effect is loaded again by name. Parameter handles belong to the
    // effect they were read from, so they are bound anew.
    if (!file->HasDeviceEffect())
    {
        NiD3DXEffectFactory::SetRenderer(renderer);
        NiD3DXEffectFactory::LoadEffectFile(file->GetName());
        file->BindParameterHandles();
        if (!file->HasDeviceEffect())
        {
            return;
        }
    }
    void* effect = nullptr;
    // This also clears the technique handle, so a failed query leaves the shader plainly without
    // an effect. A successful QueryInterface adds a reference, which ReleaseEffect later gives
    // back.
    ReleaseEffect();
    if (FAILED(file->GetEffect()->QueryInterface(IID_ID3DXEffect, &effect)))
    {
        return;
    }
    m_pkD3DXEffect = static_cast<ID3DXEffect*>(effect);
    // A recompiled effect has no state manager yet.
    m_pkD3DXEffect->SetStateManager(NiD3DXEffectStateManager::GetInstance(renderer));
    m_hTechnique = m_pkTechnique->GetTechniqueHandle();
    BuildVertexDeclaration();
}

void NiD3DXEffectShader::DestroyRendererData()
{
    if (NiD3DXEffectFile* file = m_pkTechnique ? m_pkTechnique->GetFile() : nullptr)
    {
        file->ReleaseEffect();
    }
    ReleaseEffect();
    // BuildVertexDeclaration returns at once while a declaration is set; clearing it lets the next
    // load build one from the new effect.
    SetShaderDecl(nullptr);
    SetInitialized(false);
}

void NiD3DXEffectShader::BuildVertexDeclaration()
{
    if (GetShaderDecl() || !m_pkD3DXEffect || !m_hTechnique)
    {
        return;
    }
    D3DXTECHNIQUE_DESC technique;
    if (FAILED(m_pkD3DXEffect->GetTechniqueDesc(m_hTechnique, &technique)))
    {
        return;
    }
    // One declaration serves the whole technique, so it needs the inputs of all passes without
    // duplicates. If pass 0 reads POSITION0 and NORMAL0 and pass 1 reads POSITION0 and TEXCOORD0,
    // three entries result.
    std::vector<std::pair<UINT, UINT>> inputs;
    for (UINT i = 0; i < technique.Passes; ++i)
    {
        D3DXPASS_DESC pass;
        D3DXSEMANTIC semantics[MAXD3DDECLLENGTH];
        UINT count = MAXD3DDECLLENGTH;
        // The first semantics call passes no array and just asks for the count, so a shader with
        // more than MAXD3DDECLLENGTH inputs is skipped before the second call could write past the
        // array. A pass without a vertex shader adds nothing, and the others still count.
        if (FAILED(m_pkD3DXEffect->GetPassDesc(m_pkD3DXEffect->GetPass(m_hTechnique, i), &pass)) ||
            !pass.pVertexShaderFunction ||
            FAILED(D3DXGetShaderInputSemantics(pass.pVertexShaderFunction, nullptr, &count)) ||
            count > MAXD3DDECLLENGTH ||
            FAILED(D3DXGetShaderInputSemantics(pass.pVertexShaderFunction, semantics, &count)))
        {
            continue;
        }
        for (UINT j = 0; j < count; ++j)
        {
            const std::pair<UINT, UINT> input(semantics[j].Usage, semantics[j].UsageIndex);
            if (std::find(inputs.begin(), inputs.end(), input) == inputs.end())
            {
                inputs.push_back(input);
            }
        }
    }
    if (inputs.empty())
    {
        return;
    }
    NiD3DShaderDeclarationPtr declaration =
        NiD3DShaderDeclaration::Create(GetD3DRenderer(), static_cast<uint32_t>(inputs.size()), 1);
    if (!declaration)
    {
        return;
    }
    for (uint32_t i = 0; i < inputs.size(); ++i)
    {
        uint32_t parameter = 0;
        uint32_t type = 0;
        // An input with no matching engine parameter leaves its entry unset. The index still
        // advances, so entry i belongs to inputs[i].
        if (NiD3DShaderDeclaration::GetParameterForUsage(inputs[i].first, inputs[i].second,
                                                         parameter, type))
        {
            declaration->SetEntry(i, parameter, type, 0);
        }
    }
    declaration->SetSoftwareVertexProcessing(m_bSoftwareVP);
    SetShaderDecl(declaration);
}

bool NiD3DXEffectShader::SetupGeometry(NiGeometry* geometry)
{
    // The search for an existing controller keeps a repeated setup of the same geometry from
    // creating another one.
    if (geometry && m_pkTechnique && m_pkTechnique->GetUsesTime() && !HasTimeSync(*geometry))
    {
        NiRefPtr<NiD3DTimeSyncController> controller = new NiD3DTimeSyncController;
        controller->SetTarget(geometry);
        // Scene updates reach the controller only through flagged ancestors.
        for (NiAVObject* object = geometry; object; object = object->GetParent())
        {
            object->SetFlags(object->GetFlags() | NiAVObject::SELECTIVE_UPDATE_MASK);
        }
    }
    BuildVertexDeclaration();
    return NiD3DShader::SetupGeometry(geometry);
}

uint32_t NiD3DXEffectShader::PreProcessPipeline(const NiD3DDrawContext& context)
{
    const uint32_t result = NiD3DShader::PreProcessPipeline(context);
    if (!m_pkD3DXEffect || !m_hTechnique)
    {
        RecreateRendererData();
    }
    if (!m_pkD3DXEffect || !m_hTechnique)
    {
        Warn("PreProcessPipeline", "Effect failed to load");
        return FAILED_STEP;
    }
    m_pkD3DXEffect->SetTechnique(m_hTechnique);
    return result;
}

uint32_t NiD3DXEffectShader::UpdatePipeline(const NiD3DDrawContext&)
{
    // The effect's passes set the render states.
    return 0;
}

uint32_t NiD3DXEffectShader::SetupRenderingPass(const NiD3DDrawContext&)
{
    return 0;
}

uint32_t NiD3DXEffectShader::SetupTransformations(const NiD3DDrawContext& context)
{
    NiDX9StateCache* states = GetStateCache();
    NiDX9Renderer* renderer = GetD3DRenderer();
    if (!states || !renderer || !m_pkTechnique || !m_pkD3DXEffect)
    {
        return FAILED_STEP;
    }
    states->SetSoftwareVertexProcessing(m_bSoftwareVP);
    uint32_t result = 0;
    if (m_pkTechnique->PassHasVertexShader(m_uiCurrentPass))
    {
        uint16_t bonesPerVertex = 0;
        if (context.m_pkPartition)
        {
            // Bone matrices are calculated in pass 0 and reused by the later passes. Their layout
            // comes from SetBoneLayout.
            if (m_uiCurrentPass == 0 && context.m_pkSkin && context.m_pkWorld)
            {
                renderer->CalculateBoneMatrices(*context.m_pkSkin, *context.m_pkWorld, true,
                                                m_uiBoneRegisters, !m_bBonesInWorldSpace);
            }
            bonesPerVertex = context.m_pkPartition->m_usBonesPerVertex;
        }
        // The count is set even when it is 0, so an unskinned draw does not inherit the one of a
        // skinned draw before it.
        states->SetBoneCount(bonesPerVertex);
        if (context.m_pkWorld)
        {
            renderer->SetModelTransform(*context.m_pkWorld, false);
        }
    }
    else
    {
        result = NiD3DShader::SetupTransformations(context);
    }
    // Parameters come last because SetParameter is handed the renderer, whose bone matrices and
    // model transform must already belong to this draw. A parameter that fails is reported, the
    // rest are still set and the result does not change.
    for (NiD3DXEffectParameter* parameter : m_pkTechnique->GetParameters())
    {
        if (!parameter->SetParameter(m_pkD3DXEffect, *renderer, context))
        {
            Warn("SetupTransformations",
                 (std::string("Parameter ") + parameter->GetName() + " failed to be set").c_str());
        }
    }
    return result;
}

uint32_t NiD3DXEffectShader::SetupShaderPrograms(const NiD3DDrawContext& context)
{
    NiDX9StateCache* states = GetStateCache();
    if (!states || !m_pkD3DXEffect)
    {
        return FAILED_STEP;
    }
    // Each stage gets the texture coordinate set of its own number, stage 2 reading set 2, with
    // texture transforms off.
    if (m_uiCurrentPass == 0)
    {
        for (uint32_t stage = 0; stage < NiDX9Renderer::GetMaxTextureBlendStages(); ++stage)
        {
            states->SetTextureStageState(stage, D3DTSS_TEXCOORDINDEX, stage);
            states->SetTextureStageState(stage, D3DTSS_TEXTURETRANSFORMFLAGS, 0);
        }
    }
    NiD3DXEffectStateManager* manager = NiD3DXEffectStateManager::GetExisting();
    // When this runs again before PostRender, the pass is still open and must not begin twice. The
    // manager's mark is reset before BeginPass, so that it covers the textures this pass binds and
    // not those of an earlier one.
    if (!m_bInPass)
    {
        if (manager)
        {
            manager->ResetHighestTextureStage();
        }
        if (FAILED(m_pkD3DXEffect->BeginPass(m_uiCurrentPass)))
        {
            Warn("SetupShaderPrograms", "ID3DXEffect::BeginPass failed");
        }
        else
        {
            m_bInPass = true;
        }
    }
    // Parameters changed inside an open pass reach the device only through CommitChanges, so it
    // runs for each draw and not just when the pass begins.
    if (FAILED(m_pkD3DXEffect->CommitChanges()))
    {
        Warn("SetupShaderPrograms", "ID3DXEffect::CommitChanges failed");
    }
    const uint32_t samplers =
        std::min<uint32_t>(NiDX9Renderer::GetMaxSamplers(), NiD3DRenderState::MAX_TEXTURE_STAGES);
    // Stages above the highest one in use are emptied so that textures of earlier draws do not
    // stay bound. With a highest stage of 2 and 8 samplers, stages 3 to 7 are cleared; without a
    // manager the loop starts at 0.
    for (int32_t stage = manager ? manager->GetHighestTextureStage() + 1 : 0;
         stage < static_cast<int32_t>(samplers); ++stage)
    {
        states->SetTexture(static_cast<uint32_t>(stage), nullptr);
    }
    // The vertex format is set in the first pass and left alone in later ones. Buffers come from
    // the context, else the partition, else the model data; a declaration is preferred to an FVF.
    if (m_uiCurrentPass == 0)
    {
        const NiDX9GeometryBufferData* buffers = context.m_pkBuffers;
        if (!buffers && context.m_pkPartition)
        {
            buffers = context.m_pkPartition->m_pkRendererData;
        }
        if (!buffers && context.m_pkGeometry && context.m_pkGeometry->GetModelData())
        {
            buffers = static_cast<const NiDX9GeometryBufferData*>(
                context.m_pkGeometry->GetModelData()->GetRendererData());
        }
        if (buffers && buffers->GetVertexDeclaration())
        {
            states->SetDeclaration(buffers->GetVertexDeclaration());
        }
        else if (buffers)
        {
            states->SetFVF(buffers->GetFVF());
        }
    }
    return 0;
}

uint32_t NiD3DXEffectShader::PostRender(const NiD3DDrawContext&)
{
    if (m_pkD3DXEffect && m_bInPass)
    {
        // The flag drops before the call, so a failed EndPass is not repeated. If BeginPass
        // failed, the flag was not set and EndPass is skipped.
        m_bInPass = false;
        if (FAILED(m_pkD3DXEffect->EndPass()))
        {
            Warn("PostRender", "ID3DXEffect::EndPass failed");
        }
    }
    return 0;
}

uint32_t NiD3DXEffectShader::PostProcessPipeline(const NiD3DDrawContext& context)
{
    if (NiDX9StateCache* states = GetStateCache())
    {
        // kBeginFlags keeps the effect from restoring earlier shaders at End, so the ones still
        // current are cleared here before the base class finishes.
        states->ClearPixelShader(states->GetPixelShader());
        states->ClearVertexShader(states->GetVertexShader());
    }
    return NiD3DShader::PostProcessPipeline(context);
}

uint32_t NiD3DXEffectShader::FirstPass()
{
    m_uiCurrentPass = 0;
    m_uiPassCount = 0;
    if (!m_pkD3DXEffect)
    {
        return 0;
    }
    UINT passes = 0;
    if (FAILED(m_pkD3DXEffect->Begin(&passes, kBeginFlags)))
    {
        Warn("FirstPass", "ID3DXEffect::Begin failed");
        return 0;
    }
    m_uiPassCount = passes;
    // An effect without passes is closed at once, because NextPass calls End only for a pass count
    // above 0.
    if (passes == 0)
    {
        m_pkD3DXEffect->End();
    }
    return passes;
}

uint32_t NiD3DXEffectShader::NextPass()
{
    ++m_uiCurrentPass;
    // The return value counts the passes left, the current one included: with three passes
    // FirstPass gives 3 and NextPass 2, 1 and then 0. With a limit of 2 it gives 2, then 0.
    // Callers must stop at 0, since End has been called by then.
    if (m_uiCurrentPass >= m_uiMaxPasses || m_uiCurrentPass >= m_uiPassCount)
    {
        if (m_pkD3DXEffect && m_uiPassCount > 0)
        {
            m_pkD3DXEffect->End();
        }
        return 0;
    }
    return m_uiPassCount - m_uiCurrentPass;
}

void NiD3DXEffectShader::SetMaxPasses(uint32_t passes)
{
    // Until Begin has delivered a pass count, the technique's slots are the ceiling. With three
    // passes, 5 becomes 3 and 2 stays 2. FirstPass does not look at the limit, so even 0 lets the
    // first pass run.
    const uint32_t count = m_uiPassCount > 0 ? m_uiPassCount : GetTechniquePasses();
    m_uiMaxPasses = std::min(count, passes);
}

uint32_t NiD3DXEffectShader::GetTechniquePasses() const
{
    return m_pkTechnique ? m_pkTechnique->GetPassSlots() : 0;
}

void NiD3DXEffectShader::HandleLostDevice()
{
    if (GetD3DRenderer())
    {
        // Nothing is called on this shader's own effect, whose reference is kept; the factory gets
        // the notice together with the renderer's reset counter.
        NiD3DXEffectFactory::GetInstance()->HandleLostDevice(
            static_cast<int32_t>(GetD3DRenderer()->GetResetCounter()));
    }
}

void NiD3DXEffectShader::HandleResetDevice()
{
    if (GetD3DRenderer())
    {
        NiD3DXEffectFactory::GetInstance()->HandleResetDevice(
            static_cast<int32_t>(GetD3DRenderer()->GetResetCounter()));
    }
}

bool NiD3DXEffectShader::AnyPass(bool (NiD3DXEffectTechnique::*has)(uint32_t) const,
                                 bool wanted) const
{
    // Stops at the first pass whose answer equals the wanted one. For slots answering yes, no,
    // yes, both a wanted true and a wanted false are found. Without a technique the result is
    // false.
    for (uint32_t pass = 0; m_pkTechnique && pass < m_pkTechnique->GetPassSlots(); ++pass)
    {
        if ((m_pkTechnique->*has)(pass) == wanted)
        {
            return true;
        }
    }
    return false;
}

bool NiD3DXEffectShader::IsVertexShaderInAllPasses() const
{
    // "All passes" means that no pass lacks the shader. The technique is tested separately because
    // AnyPass also gives false without one, which would read as true here; a technique with no
    // slots does count as true.
    return m_pkTechnique && !AnyPass(&NiD3DXEffectTechnique::PassHasVertexShader, false);
}

bool NiD3DXEffectShader::IsVertexShaderInAnyPass() const
{
    return AnyPass(&NiD3DXEffectTechnique::PassHasVertexShader, true);
}

bool NiD3DXEffectShader::IsPixelShaderInAllPasses() const
{
    return m_pkTechnique && !AnyPass(&NiD3DXEffectTechnique::PassHasPixelShader, false);
}

bool NiD3DXEffectShader::IsPixelShaderInAnyPass() const
{
    return AnyPass(&NiD3DXEffectTechnique::PassHasPixelShader, true);
}
