/*
 * Runs an effect's techniques on a Direct3D 9 device, or on the state manager set in its place.
 * Create prepares the shaders and constant lists in m_kPrograms, indexed by technique and pass
 * exactly like the store's data. Begin, BeginPass, CommitChanges, EndPass and End then move
 * through two flags, m_bBegun and m_bInPass, which decide the calls that are accepted. BeginPass
 * sends the whole pass and CommitChanges just what depends on changed parameters, both through
 * Apply.
 */
#include "platform/d3dx9/effects/D3DXEffect.h"
#include "platform/d3d9/D3DStateSwitch.h"

#include <algorithm>

namespace {
// Lists the constants a shader's bytecode declares, with their registers. Returns false when the
// code has no readable table or the table does not decode.
bool ReadConstants(const std::vector<DWORD>& code, std::vector<ShaderConstant>& constants)
{
    ID3DXConstantTable* table = nullptr;
    if (FAILED(D3DXGetShaderConstantTable(code.data(), &table)))
    {
        return false;
    }
    const auto* bytes = static_cast<const uint8_t*>(table->GetBufferPointer());
    const bool ok = ShaderConstantTable::Decode(
        std::vector<uint8_t>(bytes, bytes + table->GetBufferSize()), constants);
    // Released after decoding, since bytes points into the table's own buffer; both outcomes pass
    // here.
    table->Release();
    return ok;
}

// Whether a version token fits under the device's highest version.
bool Runs(const std::vector<DWORD>& code, DWORD deviceVersion)
{
    // The low word holds major and minor version: 0xFFFF0300 gives 0x0300, which does not fit a
    // device reporting 0x0200. An empty shader fits every device.
    return code.empty() || (code[0] & 0xFFFF) <= (deviceVersion & 0xFFFF);
}

// Nulls the pointer after releasing it, so a second call on the same pointer does nothing.
template <class T> void ReleaseHeld(T*& object)
{
    if (object)
    {
        object->Release();
        object = nullptr;
    }
}
} // namespace

D3DXEffect::D3DXEffect(IDirect3DDevice9* device, EffectData data)
    : D3DXBaseEffectOver(std::move(data)), m_pkDevice(device)
{
    m_pkDevice->AddRef();
}

D3DXEffect::~D3DXEffect()
{
    for (std::vector<PassPrograms>& technique : m_kPrograms)
    {
        for (PassPrograms& pass : technique)
        {
            ReleaseHeld(pass.vertexShader);
            ReleaseHeld(pass.pixelShader);
        }
    }
    ReleaseHeld(m_pkStateManager);
    // The device reference goes last, after the shaders made on that device.
    m_pkDevice->Release();
}

// Returns null with error filled when a shader is refused. The error text doubles as the stop flag
// of the loops, so it must be empty on entry.
D3DXEffect* D3DXEffect::Create(IDirect3DDevice9* device, EffectData data, std::string& error)
{
    if (!device)
    {
        error = "no device";
        return nullptr;
    }
    auto* effect = new D3DXEffect(device, std::move(data));
    const EffectData& made = effect->m_kStore.GetData();
    for (const EffectTechniqueData& technique : made.techniques)
    {
        // One entry for each pass, even a pass without shaders, so the indices match those of the
        // store.
        effect->m_kPrograms.emplace_back(technique.passes.size());
        for (size_t p = 0; p < technique.passes.size() && error.empty(); ++p)
        {
            const EffectPassData& pass = technique.passes[p];
            PassPrograms& programs = effect->m_kPrograms.back()[p];
            const std::string where =
                "pass " + std::to_string(p) + " of technique '" + technique.name + "'";
            // A vertex shader's first token has 0xFFFE in its high word and a pixel shader's
            // 0xFFFF. The test comes first, so code of the wrong kind is turned away before its
            // constants are read.
            if (!pass.vertexShader.empty() &&
                ((pass.vertexShader[0] & 0xFFFF0000) != 0xFFFE0000 ||
                 !ReadConstants(pass.vertexShader, programs.vertexConstants) ||
                 FAILED(
                     device->CreateVertexShader(pass.vertexShader.data(), &programs.vertexShader))))
            {
                error = "the vertex shader of " + where + " is refused";
            }
            if (!pass.pixelShader.empty() && error.empty() &&
                ((pass.pixelShader[0] & 0xFFFF0000) != 0xFFFF0000 ||
                 !ReadConstants(pass.pixelShader, programs.pixelConstants) ||
                 FAILED(device->CreatePixelShader(pass.pixelShader.data(), &programs.pixelShader))))
            {
                error = "the pixel shader of " + where + " is refused";
            }
        }
    }
    if (!error.empty())
    {
        // Release and not delete, as the object is reference counted; the destructor then frees
        // the shaders already created.
        effect->Release();
        return nullptr;
    }
    return effect;
}

HRESULT D3DXEffect::QueryInterface(const GUID& iid, void** object)
{
    if (!object)
    {
        return E_POINTER;
    }
    // Only these two ids are answered; any other nulls the output and gives E_NOINTERFACE.
    if (iid == IID_IUnknown || iid == IID_ID3DXEffect)
    {
        AddRef();
        *object = static_cast<ID3DXEffect*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT D3DXEffect::GetDevice(IDirect3DDevice9** device)
{
    if (!device)
    {
        return D3DERR_INVALIDCALL;
    }
    // The caller receives its own reference and must release it.
    m_pkDevice->AddRef();
    *device = m_pkDevice;
    return D3D_OK;
}

HRESULT D3DXEffect::SetTechnique(D3DXHANDLE technique)
{
    const size_t index = m_kStore.TechniqueIndexOf(technique);
    // Refused between Begin and End, because Apply uses m_uiTechnique together with a pass index
    // checked against that technique.
    if (index == EffectParameterStore::kNoIndex || m_bBegun)
    {
        return D3DERR_INVALIDCALL;
    }
    m_uiTechnique = index;
    return D3D_OK;
}

D3DXHANDLE D3DXEffect::GetCurrentTechnique()
{
    return m_kStore.TechniqueHandle(m_uiTechnique);
}

// Compares shader versions with the device's limits and tries nothing on the device. One pass that
// does not fit fails the whole technique.
HRESULT D3DXEffect::ValidateTechnique(D3DXHANDLE technique)
{
    const size_t index = m_kStore.TechniqueIndexOf(technique);
    D3DCAPS9 caps{};
    if (index == EffectParameterStore::kNoIndex || FAILED(m_pkDevice->GetDeviceCaps(&caps)))
    {
        return D3DERR_INVALIDCALL;
    }
    for (const EffectPassData& pass : m_kStore.GetData().techniques[index].passes)
    {
        if (!Runs(pass.vertexShader, caps.VertexShaderVersion) ||
            !Runs(pass.pixelShader, caps.PixelShaderVersion))
        {
            return D3DERR_INVALIDCALL;
        }
    }
    return D3D_OK;
}

HRESULT D3DXEffect::FindNextValidTechnique(D3DXHANDLE technique, D3DXHANDLE* next)
{
    if (!next)
    {
        return D3DERR_INVALIDCALL;
    }
    const size_t after = m_kStore.TechniqueIndexOf(technique);
    const size_t count = m_kStore.GetData().techniques.size();
    // A null handle starts at the first technique and an unknown one at the end, so nothing is
    // found. With three techniques, the handle of index 1 starts the search at index 2.
    const size_t first = !technique                                ? 0
                         : after == EffectParameterStore::kNoIndex ? count
                                                                   : after + 1;
    for (size_t t = first; t < count; ++t)
    {
        if (SUCCEEDED(ValidateTechnique(m_kStore.TechniqueHandle(t))))
        {
            *next = m_kStore.TechniqueHandle(t);
            return D3D_OK;
        }
    }
    *next = nullptr;
    // S_FALSE passes SUCCEEDED, so callers have to look at *next to learn whether a technique was
    // found.
    return S_FALSE;
}

// Matches by name, pass by pass: first the state assignments, then the shader constants, then the
// states inside the samplers those shaders use. Both indices must be valid.
bool D3DXEffect::UsesParameter(size_t technique, size_t parameter) const
{
    const EffectData& data = m_kStore.GetData();
    const std::string& name = data.parameters[parameter].name;
    auto readsName = [&](const EffectState& state) { return state.parameter == name; };
    for (size_t p = 0; p < data.techniques[technique].passes.size(); ++p)
    {
        const PassPrograms& programs = m_kPrograms[technique][p];
        if (std::any_of(data.techniques[technique].passes[p].states.begin(),
                        data.techniques[technique].passes[p].states.end(), readsName))
        {
            return true;
        }
        for (const auto* constants : {&programs.vertexConstants, &programs.pixelConstants})
        {
            for (const ShaderConstant& constant : *constants)
            {
                if (constant.name == name)
                {
                    return true;
                }
                const size_t sampler = m_kStore.ParameterIndex(constant.name);
                // A texture is often reached indirectly: the shader names the sampler, and one of
                // the sampler's states names the texture parameter.
                if (constant.registerSet == D3DXRS_SAMPLER &&
                    sampler != EffectParameterStore::kNoIndex &&
                    std::any_of(data.parameters[sampler].samplerStates.begin(),
                                data.parameters[sampler].samplerStates.end(), readsName))
                {
                    return true;
                }
            }
        }
    }
    return false;
}

BOOL D3DXEffect::IsParameterUsed(D3DXHANDLE parameter, D3DXHANDLE technique)
{
    const size_t index = m_kStore.ParameterIndexOf(parameter);
    const size_t t = m_kStore.TechniqueIndexOf(technique);
    // The index checks run first, so UsesParameter is not called with kNoIndex.
    return index != EffectParameterStore::kNoIndex && t != EffectParameterStore::kNoIndex &&
           UsesParameter(t, index);
}

HRESULT D3DXEffect::Begin(UINT* passes, DWORD)
{
    // The range check also covers an effect without techniques, where index 0 names nothing.
    if (!passes || m_bBegun || m_uiTechnique >= m_kPrograms.size())
    {
        return D3DERR_INVALIDCALL;
    }
    *passes = UINT(m_kPrograms[m_uiTechnique].size());
    m_bBegun = true;
    return D3D_OK;
}

HRESULT D3DXEffect::BeginPass(UINT pass)
{
    // m_bBegun is tested first: it guarantees that m_uiTechnique is in range for the lookup after
    // it. Passes do not nest.
    if (!m_bBegun || m_bInPass || pass >= m_kPrograms[m_uiTechnique].size())
    {
        return D3DERR_INVALIDCALL;
    }
    m_bInPass = true;
    m_uiPass = pass;
    // Everything is sent, changed or not, since another pass may have set the device differently.
    Apply(false);
    return D3D_OK;
}

HRESULT D3DXEffect::CommitChanges()
{
    if (!m_bInPass)
    {
        return D3DERR_INVALIDCALL;
    }
    Apply(true);
    return D3D_OK;
}

HRESULT D3DXEffect::EndPass()
{
    // Touches the flag alone; states and shaders set by the pass stay on the device.
    return SwitchState(m_bInPass, false);
}

HRESULT D3DXEffect::End()
{
    if (!m_bBegun)
    {
        return D3DERR_INVALIDCALL;
    }
    m_bBegun = false;
    // Cleared as well, so a pass left open does not block BeginPass after the next Begin.
    m_bInPass = false;
    return D3D_OK;
}

HRESULT D3DXEffect::OnLostDevice()
{
    return D3D_OK; // shaders and parameter values survive a reset
}

HRESULT D3DXEffect::OnResetDevice()
{
    // OnLostDevice gave nothing up, so there is nothing to build again.
    return D3D_OK;
}

HRESULT D3DXEffect::SetStateManager(ID3DXEffectStateManager* manager)
{
    if (manager)
    {
        // The new manager gains its reference before the old one is released. If both are the same
        // object, the reverse order could destroy it in between.
        manager->AddRef();
    }
    ReleaseHeld(m_pkStateManager);
    m_pkStateManager = manager;
    return D3D_OK;
}

HRESULT D3DXEffect::GetStateManager(ID3DXEffectStateManager** manager)
{
    if (!manager)
    {
        return D3DERR_INVALIDCALL;
    }
    *manager = m_pkStateManager;
    // With no manager set, the caller gets null and still D3D_OK.
    if (m_pkStateManager)
    {
        m_pkStateManager->AddRef();
    }
    return D3D_OK;
}

// Sends the current pass; changedOnly limits it to what changed parameters feed and leaves the
// shaders alone. Needs a valid m_uiTechnique and m_uiPass, which BeginPass establishes.
void D3DXEffect::Apply(bool changedOnly)
{
    const EffectPassData& pass = m_kStore.GetData().techniques[m_uiTechnique].passes[m_uiPass];
    const PassPrograms& programs = m_kPrograms[m_uiTechnique][m_uiPass];
    ApplyStates(pass.states, 0, changedOnly);
    if (!changedOnly)
    {
        if (m_pkStateManager)
        {
            m_pkStateManager->SetVertexShader(programs.vertexShader);
            m_pkStateManager->SetPixelShader(programs.pixelShader);
        }
        else
        {
            m_pkDevice->SetVertexShader(programs.vertexShader);
            m_pkDevice->SetPixelShader(programs.pixelShader);
        }
    }
    ApplyConstants(programs.vertexConstants, false, changedOnly);
    ApplyConstants(programs.pixelConstants, true, changedOnly);
    // Cleared last, because the states and both constant lists may read the same changed
    // parameter. Marks of parameters this pass ignores can go too, as BeginPass sends values
    // without looking at them.
    m_kStore.ClearChanged();
}

// A literal state is sent when the whole pass is applied and skipped on a commit, since it cannot
// change. A state naming an unknown parameter is skipped in both cases.
bool D3DXEffect::Reads(const EffectState& state, bool changedOnly) const
{
    if (state.parameter.empty())
    {
        return !changedOnly;
    }
    const size_t index = m_kStore.ParameterIndex(state.parameter);
    return index != EffectParameterStore::kNoIndex && (!changedOnly || m_kStore.IsChanged(index));
}

// Serves both a pass's own states, with stage 0, and a sampler's states, with the stage of that
// sampler.
void D3DXEffect::ApplyStates(const std::vector<EffectState>& states, DWORD stage, bool changedOnly)
{
    for (const EffectState& state : states)
    {
        if (!Reads(state, changedOnly))
        {
            continue;
        }
        const size_t parameter = m_kStore.ParameterIndex(state.parameter);
        // Sampler-state blocks name no stage: they apply to the sampler in use.
        const DWORD index = state.index + stage;
        // Textures are sent as pointers, so they leave before the DWORD value is worked out.
        if (state.kind == EffectStateKind::Texture)
        {
            SendTexture(index, m_kStore.TextureAt(parameter));
            continue;
        }
        const DWORD value =
            state.parameter.empty() ? state.value : m_kStore.StateValue(parameter, state.floatBits);
        switch (state.kind)
        {
        case EffectStateKind::Render:
            SendRenderState(D3DRENDERSTATETYPE(state.state), value);
            break;
        case EffectStateKind::TextureStage:
            SendTextureStageState(index, D3DTEXTURESTAGESTATETYPE(state.state), value);
            break;
        // The remaining kind here is sampler state. For a sampler on stage 2, a state with index 0
        // goes to sampler 2.
        default:
            SendSamplerState(index, D3DSAMPLERSTATETYPE(state.state), value);
            break;
        }
    }
}

// Copies parameter values into the registers each shader constant occupies. A constant whose name
// matches no parameter is passed over.
void D3DXEffect::ApplyConstants(const std::vector<ShaderConstant>& constants, bool pixel,
                                bool changedOnly)
{
    const EffectData& data = m_kStore.GetData();
    std::vector<float> registers;
    for (const ShaderConstant& constant : constants)
    {
        const size_t index = m_kStore.ParameterIndex(constant.name);
        if (index == EffectParameterStore::kNoIndex)
        {
            continue;
        }
        const EffectParameterData& p = data.parameters[index];
        if (constant.registerSet == D3DXRS_SAMPLER)
        {
            // Vertex shader samplers have their own range on the device, starting at
            // D3DVERTEXTEXTURESAMPLER0, while pixel samplers start at 0.
            const DWORD stage =
                pixel ? constant.registerIndex : D3DVERTEXTEXTURESAMPLER0 + constant.registerIndex;
            ApplyStates(p.samplerStates, stage, changedOnly);
            continue;
        }
        // The zero test on elements also protects the division below.
        if (p.values.empty() || (changedOnly && !m_kStore.IsChanged(index)) ||
            constant.elements == 0)
        {
            continue;
        }
        // Each register holds a row (row-major) or a column of one element.
        const UINT perElement = constant.registerCount / constant.elements;
        const size_t valuesPerElement = size_t(p.rows) * p.columns;
        // Refilled with zeros for each constant, so a lone float 0.5 is sent as (0.5, 0, 0, 0) and
        // not with leftovers of the constant before it.
        registers.assign(size_t(constant.registerCount) * 4, 0.0f);
        // A parameter that is no array has 0 elements and counts as one. If shader and parameter
        // differ in length, the shorter one sets the limit: 8 elements in the shader and 5 in the
        // parameter leave the last 3 at zero.
        const UINT elements = std::min<UINT>(constant.elements, std::max<UINT>(p.elements, 1));
        for (UINT e = 0; e < elements; ++e)
        {
            const float* source = p.values.data() + e * valuesPerElement;
            for (UINT k = 0; k < perElement; ++k)
            {
                float* target = registers.data() + (size_t(e) * perElement + k) * 4;
                if (constant.parameterClass == D3DXPC_MATRIX_COLUMNS)
                {
                    // Values are stored by rows, so a column is gathered with a stride. In a 4x4
                    // matrix, register 1 takes values 1, 5, 9 and 13.
                    for (UINT r = 0; r < p.rows && k < p.columns; ++r)
                    {
                        target[r] = source[r * p.columns + k];
                    }
                }
                else if (k < p.rows)
                {
                    // Registers past the last row keep their zeros, which stops the copy from
                    // reading into the next element.
                    std::copy_n(source + k * p.columns, p.columns, target);
                }
            }
        }
        SendFloats(pixel, constant.registerIndex, registers.data(), constant.registerCount);
    }
}

// This and the other Send methods call the manager instead of the device, not in addition to it,
// so a manager that wants the change on the device has to make it there itself.
HRESULT D3DXEffect::SendRenderState(D3DRENDERSTATETYPE state, DWORD value)
{
    return m_pkStateManager ? m_pkStateManager->SetRenderState(state, value)
                            : m_pkDevice->SetRenderState(state, value);
}

HRESULT D3DXEffect::SendTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value)
{
    return m_pkStateManager ? m_pkStateManager->SetTextureStageState(stage, type, value)
                            : m_pkDevice->SetTextureStageState(stage, type, value);
}

HRESULT D3DXEffect::SendSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value)
{
    return m_pkStateManager ? m_pkStateManager->SetSamplerState(sampler, type, value)
                            : m_pkDevice->SetSamplerState(sampler, type, value);
}

HRESULT D3DXEffect::SendTexture(DWORD stage, IDirect3DBaseTexture9* texture)
{
    return m_pkStateManager ? m_pkStateManager->SetTexture(stage, texture)
                            : m_pkDevice->SetTexture(stage, texture);
}

// count is in registers of four floats, so data must hold count * 4 values; ApplyConstants sizes
// its buffer that way.
HRESULT D3DXEffect::SendFloats(bool pixel, UINT start, const float* data, UINT count)
{
    if (m_pkStateManager)
    {
        return pixel ? m_pkStateManager->SetPixelShaderConstantF(start, data, count)
                     : m_pkStateManager->SetVertexShaderConstantF(start, data, count);
    }
    return pixel ? m_pkDevice->SetPixelShaderConstantF(start, data, count)
                 : m_pkDevice->SetVertexShaderConstantF(start, data, count);
}
