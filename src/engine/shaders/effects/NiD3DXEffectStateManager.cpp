/*
 * Receives the state changes an effect makes while its passes run and sends them to the renderer's
 * state cache or to the device. A single shared instance is bound to one pair of cache and device,
 * and is replaced when a renderer with another pair asks for it. Lifetime is by COM reference
 * counting: the module holds one reference and effects may hold more, so a replaced manager can
 * outlive its place as the shared one. Texture calls also record the highest stage used, which is
 * read back after a reset.
 */
#include "engine/shaders/effects/NiD3DXEffectStateManager.h"

#include "engine/renderer/NiD3DRenderState.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/device/NiDX9ShaderConstantCache.h"

#include <cstring>
#include <utility>

NiD3DXEffectStateManager* NiD3DXEffectStateManager::ms_pkManager = nullptr;

namespace {
bool SameGuid(const GUID& a, const GUID& b)
{
    return std::memcmp(&a, &b, sizeof(GUID)) == 0;
}

using Registers = NiDX9ShaderConstantCache;

// The member pointer lets one helper serve the float, integer and boolean setters, with T taken
// from the data pointer.
template <class T>
using RegisterSetter = bool (Registers::*)(Registers::Stage, uint32_t, const T*, uint32_t, bool);

// Stores constants in the render state's shadow registers; refused when it
// has none or the range does not fit.
template <class T>
HRESULT StoreConstants(const NiD3DRenderState& state, RegisterSetter<T> set, Registers::Stage stage,
                       UINT start, const T* data, UINT count)
{
    // The setter's bool becomes an HRESULT here, so the effect sees a refused range as a failed
    // call.
    Registers* registers = state.GetShaderConstantCache();
    return registers && (registers->*set)(stage, start, data, count, false) ? D3D_OK
                                                                            : D3DERR_INVALIDCALL;
}
} // namespace

NiD3DXEffectStateManager* NiD3DXEffectStateManager::GetInstance(NiDX9Renderer* renderer)
{
    if (!renderer || !renderer->GetRenderState() || !renderer->GetD3DDevice())
    {
        return ms_pkManager;
    }
    // A manager of another renderer would write to its state cache: effects
    // that still hold the old one keep it alive until they let go.
    if (ms_pkManager && (ms_pkManager->m_pkRenderState != renderer->GetRenderState() ||
                         ms_pkManager->m_pkDevice != renderer->GetD3DDevice()))
    {
        // Clears ms_pkManager as well, so the test below goes on to make the new manager.
        Shutdown();
    }
    if (!ms_pkManager)
    {
        ms_pkManager =
            new NiD3DXEffectStateManager(renderer->GetRenderState(), renderer->GetD3DDevice());
    }
    return ms_pkManager;
}

void NiD3DXEffectStateManager::Shutdown()
{
    // The static pointer is cleared before the release, so GetExisting no longer returns a manager
    // that is on its way out. A second call finds null and does nothing.
    NiD3DXEffectStateManager* manager = std::exchange(ms_pkManager, nullptr);
    if (manager)
    {
        manager->Release();
    }
}

NiD3DXEffectStateManager::NiD3DXEffectStateManager(NiD3DRenderState* states,
                                                   IDirect3DDevice9* device)
    : m_pkRenderState(states), m_pkDevice(device)
{
    // The device is kept alive for as long as the manager exists. The render state is held as a
    // plain pointer without a reference, so it has to outlive the manager.
    m_pkDevice->AddRef();
}

NiD3DXEffectStateManager::~NiD3DXEffectStateManager()
{
    m_pkDevice->Release();
    // A replaced manager may die only when the last effect lets go of it, after a new one has
    // taken its place; the test keeps it from clearing the new one's pointer.
    if (ms_pkManager == this)
    {
        ms_pkManager = nullptr;
    }
}

HRESULT NiD3DXEffectStateManager::QueryInterface(const GUID& iid, void** object)
{
    if (SameGuid(iid, IID_IUnknown) || SameGuid(iid, IID_ID3DXEffectStateManager))
    {
        // COM rule: the caller gets a reference of its own and must release it.
        AddRef();
        *object = this;
        return D3D_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT NiD3DXEffectStateManager::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix)
{
    return m_pkDevice->SetTransform(state, matrix);
}

HRESULT NiD3DXEffectStateManager::SetMaterial(const D3DMATERIAL9* material)
{
    return m_pkDevice->SetMaterial(material);
}

HRESULT NiD3DXEffectStateManager::SetLight(DWORD index, const D3DLIGHT9* light)
{
    return m_pkDevice->SetLight(index, light);
}

HRESULT NiD3DXEffectStateManager::LightEnable(DWORD index, BOOL enable)
{
    return m_pkDevice->LightEnable(index, enable);
}

HRESULT NiD3DXEffectStateManager::SetNPatchMode(float)
{
    // The device draws no N-patches: nothing to pass on.
    return D3D_OK;
}

HRESULT NiD3DXEffectStateManager::SetRenderState(D3DRENDERSTATETYPE state, DWORD value)
{
    // The effect is told of success whatever the cache does with the value; the same holds for the
    // other void-style cache calls below.
    m_pkRenderState->SetRenderState(state, value);
    return D3D_OK;
}

HRESULT NiD3DXEffectStateManager::SetTexture(DWORD stage, IDirect3DBaseTexture9* texture)
{
    // The comparison is signed because the reset value is -1; compared as unsigned, it would
    // exceed each stage and nothing would be recorded. After a reset, textures on stages 0, 2 and
    // 1 leave the mark at 2. Setting a null texture raises it too.
    if (static_cast<int32_t>(stage) > m_iHighestTextureStage)
    {
        m_iHighestTextureStage = static_cast<int32_t>(stage);
    }
    m_pkRenderState->SetTexture(stage, texture);
    return D3D_OK;
}

HRESULT NiD3DXEffectStateManager::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type,
                                                       DWORD value)
{
    m_pkRenderState->SetTextureStageState(stage, type, value);
    return D3D_OK;
}

HRESULT NiD3DXEffectStateManager::SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type,
                                                  DWORD value)
{
    // The cache keeps the device's sampler states by engine index (device
    // state - 1) for the texture stages; other samplers (vertex texture
    // samplers among them) go straight to the device.
    const uint32_t index = static_cast<uint32_t>(type) - 1;
    // D3DSAMP_ADDRESSU is 1 and so has index 0. A type of 0 would wrap round to the largest
    // unsigned index; it is turned away here before it can reach the cache.
    if (sampler >= NiD3DRenderState::MAX_TEXTURE_STAGES || type < 1 ||
        index >= NiD3DRenderState::SAMP_DEVICE_STATES)
    {
        return m_pkDevice->SetSamplerState(sampler, type, value);
    }
    // A value the cache already holds is not written again.
    if (m_pkRenderState->GetSamplerState(sampler, index) != value)
    {
        m_pkRenderState->SetSamplerState(sampler, index, value);
    }
    return D3D_OK;
}

HRESULT NiD3DXEffectStateManager::SetFVF(DWORD fvf)
{
    m_pkRenderState->SetFVF(fvf);
    return D3D_OK;
}

HRESULT NiD3DXEffectStateManager::SetVertexShader(IDirect3DVertexShader9* shader)
{
    m_pkRenderState->SetVertexShader(shader);
    // Setting a null shader, which returns to fixed-function vertex processing, leaves the
    // coordinate settings as they are.
    if (shader)
    {
        // A vertex shader writes its own texture coordinates: the stages
        // take them unchanged.
        for (uint32_t stage = 0; stage < NiDX9Renderer::GetMaxTextureBlendStages(); ++stage)
        {
            // Stage n reads coordinate set n, so stage 2 takes set 2; the 0 below turns the
            // stage's texture transform off.
            m_pkRenderState->SetTextureStageState(stage, D3DTSS_TEXCOORDINDEX, stage);
            m_pkRenderState->SetTextureStageState(stage, D3DTSS_TEXTURETRANSFORMFLAGS, 0);
        }
    }
    return D3D_OK;
}

HRESULT NiD3DXEffectStateManager::SetPixelShader(IDirect3DPixelShader9* shader)
{
    m_pkRenderState->SetPixelShader(shader);
    return D3D_OK;
}

// As in the device call of the same name, start and count are in registers of four floats: start
// 10 with count 3 covers registers 10 to 12 and reads 12 floats.
HRESULT NiD3DXEffectStateManager::SetVertexShaderConstantF(UINT start, const float* data,
                                                           UINT count)
{
    return StoreConstants(*m_pkRenderState, &Registers::SetFloats, Registers::VERTEX, start, data,
                          count);
}

HRESULT NiD3DXEffectStateManager::SetVertexShaderConstantI(UINT start, const int* data, UINT count)
{
    return StoreConstants(*m_pkRenderState, &Registers::SetInts, Registers::VERTEX, start, data,
                          count);
}

// Boolean registers hold one value each, so count is also the number of BOOLs read.
HRESULT NiD3DXEffectStateManager::SetVertexShaderConstantB(UINT start, const BOOL* data, UINT count)
{
    return StoreConstants(*m_pkRenderState, &Registers::SetBools, Registers::VERTEX, start, data,
                          count);
}

// Pixel constants have their own register set: register 0 here and register 0 of the vertex stage
// are different, and the stage argument keeps them apart.
HRESULT NiD3DXEffectStateManager::SetPixelShaderConstantF(UINT start, const float* data, UINT count)
{
    return StoreConstants(*m_pkRenderState, &Registers::SetFloats, Registers::PIXEL, start, data,
                          count);
}

HRESULT NiD3DXEffectStateManager::SetPixelShaderConstantI(UINT start, const int* data, UINT count)
{
    return StoreConstants(*m_pkRenderState, &Registers::SetInts, Registers::PIXEL, start, data,
                          count);
}

HRESULT NiD3DXEffectStateManager::SetPixelShaderConstantB(UINT start, const BOOL* data, UINT count)
{
    return StoreConstants(*m_pkRenderState, &Registers::SetBools, Registers::PIXEL, start, data,
                          count);
}
