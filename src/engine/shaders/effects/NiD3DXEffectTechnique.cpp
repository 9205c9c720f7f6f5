/*
 * Holds one technique of an effect file and makes its renderer shader on demand. The description
 * and parameters are filled in first, then the technique is bound by name to a device effect, and
 * only then can a shader be made, after the device has validated the technique. The shader is kept
 * and returned on later requests. Letting go of the effect's handles keeps that shader for a later
 * binding, while detaching from the file gives it up for good.
 */
#include "engine/shaders/effects/NiD3DXEffectTechnique.h"

#include "engine/renderer/NiD3DRenderState.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/device/NiDX9DebugOutput.h"
#include "engine/shaders/effects/NiD3DXEffectFile.h"
#include "engine/shaders/effects/NiD3DXEffectParameter.h"
#include "engine/shaders/effects/NiD3DXEffectShader.h"
#include "engine/shaders/effects/NiD3DXEffectStateManager.h"
#include "engine/shaders/effects/NiD3DXEffectTechniqueDesc.h"

#include <string>

namespace {
// Both ends count: 82 and 86 are time mappings, 81 and 87 are not.
bool IsTimeMapping(uint32_t mapping)
{
    return mapping >= 82 && mapping <= 86;
}

// The downcast is made only once the file reports a device effect; otherwise the result is null,
// for a null file too.
ID3DXEffect* DeviceEffectOf(const NiD3DXEffectFile* file)
{
    return file && file->HasDeviceEffect() ? static_cast<ID3DXEffect*>(file->GetEffect()) : nullptr;
}
} // namespace

NiD3DXEffectTechnique::NiD3DXEffectTechnique() = default;

NiD3DXEffectTechnique::~NiD3DXEffectTechnique()
{
    NiDX9DebugOutput::Output("Killing NiD3DXEffectTechnique %u\n", m_uiImplementation);
}

// Has to run before GetShader, which reads the requirement object set here to learn the bone
// count.
void NiD3DXEffectTechnique::Initialize(const NiD3DXEffectTechniqueDesc& desc)
{
    m_kShaderName = desc.m_kShaderName;
    m_kTechniqueName = desc.m_kTechniqueName;
    m_spRequirements = new NiShaderRequirementDesc;
    m_spRequirements->SetName(desc.m_kTechniqueName.c_str());
    m_spRequirements->SetDescription(desc.m_kDescription.c_str());
    m_spRequirements->AddPixelShaderVersion(desc.m_uiPixelShaderVersion);
    m_spRequirements->AddVertexShaderVersion(desc.m_uiVertexShaderVersion);
    m_spRequirements->AddUserVersion(desc.m_uiUserVersion);
    m_spRequirements->SetPlatformDX8(false);
    m_spRequirements->SetPlatformDX9(true);
    m_spRequirements->SetPlatformXBOX(false);
    m_spRequirements->SetBonesPerPartition(desc.m_uiBonesPerPartition);
    m_spRequirements->SetBinormalTangentMethod(desc.m_uiNBTMethod);
    m_spRequirements->SetSoftwareVPRequired(desc.m_bSoftwareVPRequired);
    m_spRequirements->SetSoftwareVPFallback(desc.m_bSoftwareVPFallback);
    m_uiImplementation = desc.m_uiImplementation;
    m_bUsesNiRenderState = desc.m_bUsesNiRenderState;
    m_bUsesNiLightState = desc.m_bUsesNiLightState;
    m_bSoftwareVPRequired = desc.m_bSoftwareVPRequired;
    m_bSoftwareVPFallback = desc.m_bSoftwareVPFallback;
}

void NiD3DXEffectTechnique::AddParameter(NiD3DXEffectParameter* parameter)
{
    m_kParameters.push_back(parameter);
    // Once one time parameter has been added the flag stays set, whatever is added later.
    m_bUsesTime = m_bUsesTime || IsTimeMapping(parameter->GetMapping());
}

// A technique without a shader name forms a set under its own name.
const char* NiD3DXEffectTechnique::GetSetName() const
{
    return m_kShaderName.empty() ? m_kTechniqueName.c_str() : m_kShaderName.c_str();
}

// A pass beyond the table counts as having no shader, as does any pass before a first successful
// binding.
bool NiD3DXEffectTechnique::PassHasVertexShader(uint32_t pass) const
{
    return pass < m_kPassHasVertexShader.size() && m_kPassHasVertexShader[pass];
}

bool NiD3DXEffectTechnique::PassHasPixelShader(uint32_t pass) const
{
    return pass < m_kPassHasPixelShader.size() && m_kPassHasPixelShader[pass];
}

NiD3DXEffectShader* NiD3DXEffectTechnique::GetExistingShader() const
{
    return m_spShader;
}

void NiD3DXEffectTechnique::BindHandles(ID3DXEffect* effect)
{
    const D3DXHANDLE handle =
        effect ? effect->GetTechniqueByName(m_kTechniqueName.c_str()) : nullptr;
    // An unchanged handle means the pass tables were already read. ReleaseHandles nulls the
    // handle, so the next binding to a real technique reads them afresh.
    if (handle == m_hTechnique)
    {
        return;
    }
    m_hTechnique = handle;
    D3DXTECHNIQUE_DESC desc;
    // The pass tables keep their last contents here, so the pass queries still answer while no
    // effect is bound.
    if (!handle || FAILED(effect->GetTechniqueDesc(handle, &desc)))
    {
        return;
    }
    if (desc.Passes > m_kPassHasVertexShader.size())
    {
        m_kPassHasVertexShader.resize(desc.Passes);
        m_kPassHasPixelShader.resize(desc.Passes);
    }
    for (UINT i = 0; i < desc.Passes; ++i)
    {
        D3DXPASS_DESC pass;
        if (SUCCEEDED(effect->GetPassDesc(effect->GetPass(handle, i), &pass)))
        {
            // A null function pointer in the pass description means that the pass sets no shader
            // of that kind.
            m_kPassHasVertexShader[i] = pass.pVertexShaderFunction != nullptr;
            m_kPassHasPixelShader[i] = pass.pPixelShaderFunction != nullptr;
        }
    }
}

void NiD3DXEffectTechnique::ReleaseHandles()
{
    m_hTechnique = nullptr;
    if (m_spShader)
    {
        m_spShader->ReleaseEffect();
    }
}

void NiD3DXEffectTechnique::Detach()
{
    // Done while m_spShader is still set, since it passes the release on to the shader. Others may
    // hold the shader beyond this point, so it is also told to forget the technique it points to.
    ReleaseHandles();
    if (m_spShader)
    {
        m_spShader->ForgetTechnique();
        m_spShader = nullptr;
    }
    m_pkFile = nullptr;
}

void NiD3DXEffectTechnique::FindBoneLayout(ID3DXEffect* effect, uint32_t& registers,
                                           bool& worldSpace) const
{
    // These defaults stand when no parameter matches: four registers a bone, in skin space.
    registers = 4;
    worldSpace = false;
    const uint32_t bones = m_spRequirements->GetBonesPerPartition();
    for (const NiD3DXEffectParameter* parameter : m_kParameters)
    {
        const uint32_t mapping = parameter->GetMapping();
        // The array must hold at least a full partition of bones, and the technique must really
        // use the parameter. With 20 bones per partition an array of 16 is passed over. The first
        // match in the order of adding decides.
        if (mapping >= 33 && mapping <= 36 && parameter->GetArrayCount() >= bones &&
            effect->IsParameterUsed(parameter->GetHandle(), m_hTechnique))
        {
            // Mapping 33 gives 3 registers in world space, 34 gives 4 in world space, 35 gives 3
            // in skin space and 36 gives 4 in skin space.
            registers = mapping == 33 || mapping == 35 ? 3 : 4;
            worldSpace = mapping == 33 || mapping == 34;
            return;
        }
    }
}

bool NiD3DXEffectTechnique::Validate(NiDX9Renderer& renderer, ID3DXEffect* effect,
                                     bool& software) const
{
    NiD3DRenderState* states = renderer.GetRenderState();
    const bool softwarePossible =
        renderer.IsSoftwareVertexProcessing() || renderer.IsMixedVertexProcessing();
    // Only a mixed device can change between hardware and software vertex processing while it
    // runs.
    const bool switchAllowed = renderer.IsMixedVertexProcessing();
    const bool wasSoftware = states->GetSoftwareVertexProcessing();
    software = wasSoftware;
    if (m_bSoftwareVPRequired)
    {
        // On a mixed device in hardware mode this passes and software is chosen; a hardware-only
        // device fails the first test. The render state has not been touched yet, so returning
        // needs no clean-up.
        if (!softwarePossible || (!wasSoftware && !switchAllowed))
        {
            return false;
        }
        software = true;
    }
    else if (m_bSoftwareVPFallback && wasSoftware)
    {
        if (!switchAllowed)
        {
            return false;
        }
        // On a mixed device hardware is tried first even if software is current; software remains
        // the second choice below.
        software = false;
    }
    // Validation judges the technique against the device's current state, so the mode has to be
    // switched before the call.
    states->SetSoftwareVertexProcessing(software);
    bool valid = SUCCEEDED(effect->ValidateTechnique(m_hTechnique));
    if (!valid && m_bSoftwareVPFallback && switchAllowed && !software)
    {
        software = true;
        states->SetSoftwareVertexProcessing(true);
        valid = SUCCEEDED(effect->ValidateTechnique(m_hTechnique));
    }
    // The switch was only for the test. The chosen mode goes back through the out parameter, and
    // GetShader stores it in the shader.
    states->SetSoftwareVertexProcessing(wasSoftware);
    return valid;
}

NiD3DXEffectShader* NiD3DXEffectTechnique::GetShader(NiDX9Renderer* renderer)
{
    if (m_spShader)
    {
        // The kept shader is returned without looking at the renderer argument or validating
        // again.
        return m_spShader;
    }
    ID3DXEffect* effect = DeviceEffectOf(m_pkFile);
    if (!effect || !m_hTechnique || !renderer || !renderer->GetRenderState())
    {
        // Nothing is stored on failure, so a later call, for instance once the handles are bound,
        // tries again.
        return nullptr;
    }
    uint32_t registers = 4;
    bool worldSpace = false;
    if (m_spRequirements->GetBonesPerPartition() > 0)
    {
        FindBoneLayout(effect, registers, worldSpace);
    }
    bool software = false;
    if (!Validate(*renderer, effect, software))
    {
        return nullptr;
    }
    // Set before a shader exists that could run a pass, so that the effect's state changes go
    // through the renderer's cache from the first pass on.
    effect->SetStateManager(NiD3DXEffectStateManager::GetInstance(renderer));
    m_spShader = new NiD3DXEffectShader(this, GetSetName(), m_uiImplementation);
    m_spShader->SetUsesNiRenderState(m_bUsesNiRenderState);
    m_spShader->SetUsesNiLightState(m_bUsesNiLightState);
    m_spShader->SetSoftwareVertexProcessing(software);
    if (m_spRequirements->GetBonesPerPartition() > 0)
    {
        m_spShader->SetBoneLayout(registers, worldSpace);
    }
    // The caller gets a plain pointer; the technique's own reference keeps the shader alive until
    // Detach or the technique's end.
    return m_spShader;
}
