#pragma once
// An effect bound to a device: its passes' shaders made on the device, the
// constant tables that place parameters in registers, and the pass run
// (Begin, BeginPass, CommitChanges, EndPass, End) that sends states, textures,
// shaders and parameter values through the state manager or the device.

#include "platform/d3dx9/effects/D3DXBaseEffectOver.h"
#include "platform/d3dx9/shaders/ShaderConstantTable.h"

#include <string>

class D3DXEffect : public D3DXBaseEffectOver<ID3DXEffect>
{
public:
    // Null with a reason when the device refuses a pass's shader code.
    static D3DXEffect* Create(IDirect3DDevice9* device, EffectData data, std::string& error);

    HRESULT QueryInterface(const GUID& iid, void** object) override;
    HRESULT GetDevice(IDirect3DDevice9** device) override;
    HRESULT SetTechnique(D3DXHANDLE technique) override;
    D3DXHANDLE GetCurrentTechnique() override;
    HRESULT ValidateTechnique(D3DXHANDLE technique) override;
    HRESULT FindNextValidTechnique(D3DXHANDLE technique, D3DXHANDLE* next) override;
    BOOL IsParameterUsed(D3DXHANDLE parameter, D3DXHANDLE technique) override;
    HRESULT Begin(UINT* passes, DWORD flags) override;
    HRESULT BeginPass(UINT pass) override;
    HRESULT CommitChanges() override;
    HRESULT EndPass() override;
    HRESULT End() override;
    HRESULT OnLostDevice() override;
    HRESULT OnResetDevice() override;
    HRESULT SetStateManager(ID3DXEffectStateManager* manager) override;
    HRESULT GetStateManager(ID3DXEffectStateManager** manager) override;

private:
    // A pass's shaders on the device with the constants they read.
    struct PassPrograms
    {
        IDirect3DVertexShader9* vertexShader = nullptr;
        IDirect3DPixelShader9* pixelShader = nullptr;
        std::vector<ShaderConstant> vertexConstants;
        std::vector<ShaderConstant> pixelConstants;
    };

    D3DXEffect(IDirect3DDevice9* device, EffectData data);
    ~D3DXEffect() override;

    // Every state and value of the current pass, or only those that read a
    // changed parameter.
    void Apply(bool changedOnly);
    void ApplyStates(const std::vector<EffectState>& states, DWORD stage, bool changedOnly);
    void ApplyConstants(const std::vector<ShaderConstant>& constants, bool pixel, bool changedOnly);
    bool Reads(const EffectState& state, bool changedOnly) const;
    bool UsesParameter(size_t technique, size_t parameter) const;

    HRESULT SendRenderState(D3DRENDERSTATETYPE state, DWORD value);
    HRESULT SendTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value);
    HRESULT SendSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value);
    HRESULT SendTexture(DWORD stage, IDirect3DBaseTexture9* texture);
    HRESULT SendFloats(bool pixel, UINT start, const float* data, UINT count);

    IDirect3DDevice9* m_pkDevice;
    ID3DXEffectStateManager* m_pkStateManager = nullptr;
    std::vector<std::vector<PassPrograms>> m_kPrograms;
    size_t m_uiTechnique = 0;
    bool m_bBegun = false;
    bool m_bInPass = false;
    size_t m_uiPass = 0;
};
