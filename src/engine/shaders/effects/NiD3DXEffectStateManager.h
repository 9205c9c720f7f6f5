#pragma once
// The state manager the effects run their passes through: render states,
// textures, shaders and constants go through the renderer's state cache, so
// that the renderer's view of the device stays right; the rest goes straight
// to the device. One manager exists at a time.

#include "platform/d3dx9/effects/D3DX9Effect.h"

#include <cstdint>

class NiD3DRenderState;
class NiDX9Renderer;

class NiD3DXEffectStateManager : public ID3DXEffectStateManager
{
public:
    // The manager of the renderer's state cache and device, made when there
    // is none or the existing one serves another renderer; without a
    // renderer, state cache or device the existing one (or null).
    static NiD3DXEffectStateManager* GetInstance(NiDX9Renderer* renderer);
    static NiD3DXEffectStateManager* GetExisting() { return ms_pkManager; }
    // Drops the module's reference; the manager goes with its last one.
    static void Shutdown();

    // The effect shader resets it before each pass; the stages above it are
    // then cleared.
    void ResetHighestTextureStage() { m_iHighestTextureStage = -1; }
    int32_t GetHighestTextureStage() const { return m_iHighestTextureStage; }

    HRESULT QueryInterface(const GUID& iid, void** object) override;
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) override;
    HRESULT SetMaterial(const D3DMATERIAL9* material) override;
    HRESULT SetLight(DWORD index, const D3DLIGHT9* light) override;
    HRESULT LightEnable(DWORD index, BOOL enable) override;
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override;
    HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture9* texture) override;
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) override;
    HRESULT SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value) override;
    HRESULT SetNPatchMode(float segments) override;
    HRESULT SetFVF(DWORD fvf) override;
    HRESULT SetVertexShader(IDirect3DVertexShader9* shader) override;
    HRESULT SetVertexShaderConstantF(UINT start, const float* data, UINT count) override;
    HRESULT SetVertexShaderConstantI(UINT start, const int* data, UINT count) override;
    HRESULT SetVertexShaderConstantB(UINT start, const BOOL* data, UINT count) override;
    HRESULT SetPixelShader(IDirect3DPixelShader9* shader) override;
    HRESULT SetPixelShaderConstantF(UINT start, const float* data, UINT count) override;
    HRESULT SetPixelShaderConstantI(UINT start, const int* data, UINT count) override;
    HRESULT SetPixelShaderConstantB(UINT start, const BOOL* data, UINT count) override;

private:
    NiD3DXEffectStateManager(NiD3DRenderState* states, IDirect3DDevice9* device);
    // Through Release only; the module's reference is the first one.
    ~NiD3DXEffectStateManager() override;

    int32_t m_iHighestTextureStage = -1;
    NiD3DRenderState* m_pkRenderState;
    IDirect3DDevice9* m_pkDevice;

    static NiD3DXEffectStateManager* ms_pkManager;
};
