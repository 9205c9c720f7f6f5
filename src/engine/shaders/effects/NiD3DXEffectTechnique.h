#pragma once
// One technique of an effect file: the implementation of a named shader that
// it provides, the parameters its passes read, which passes run vertex and
// pixel shaders, and the renderer shader built from it on first request.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/renderer/shaderdesc/NiShaderRequirementDesc.h"
#include "platform/d3dx9/effects/D3DX9Effect.h"

#include <cstdint>
#include <string>
#include <vector>

class NiD3DXEffectFile;
class NiD3DXEffectParameter;
class NiD3DXEffectShader;
class NiD3DXEffectTechniqueDesc;
class NiDX9Renderer;

class NiD3DXEffectTechnique : public NiRefObject
{
public:
    NiD3DXEffectTechnique();
    ~NiD3DXEffectTechnique() override;

    void Initialize(const NiD3DXEffectTechniqueDesc& desc);
    void SetFile(NiD3DXEffectFile* file) { m_pkFile = file; }
    NiD3DXEffectFile* GetFile() const { return m_pkFile; }
    void AddParameter(NiD3DXEffectParameter* parameter);
    // Looks the technique up in the effect; a new handle refreshes which
    // passes run which shaders.
    void BindHandles(ID3DXEffect* effect);
    // The handle is gone with the effect; the shader lets go of it too.
    void ReleaseHandles();
    // The file goes: the shader, which renderers may still hold, forgets the
    // technique.
    void Detach();

    // The shader, built on the first request that validates; null when the
    // technique cannot run on the renderer.
    NiD3DXEffectShader* GetShader(NiDX9Renderer* renderer);
    NiD3DXEffectShader* GetExistingShader() const;

    // The set's name: the "shadername" annotation, else the technique's own.
    const char* GetSetName() const;
    const char* GetShaderName() const { return m_kShaderName.c_str(); }
    const char* GetTechniqueName() const { return m_kTechniqueName.c_str(); }
    uint32_t GetImplementation() const { return m_uiImplementation; }
    D3DXHANDLE GetTechniqueHandle() const { return m_hTechnique; }
    const std::vector<NiD3DXEffectParameter*>& GetParameters() const { return m_kParameters; }
    bool GetUsesTime() const { return m_bUsesTime; }
    bool GetUsesNiRenderState() const { return m_bUsesNiRenderState; }
    bool GetUsesNiLightState() const { return m_bUsesNiLightState; }
    NiShaderRequirementDesc* GetRequirements() const { return m_spRequirements; }

    uint32_t GetPassSlots() const { return static_cast<uint32_t>(m_kPassHasVertexShader.size()); }
    bool PassHasVertexShader(uint32_t pass) const;
    bool PassHasPixelShader(uint32_t pass) const;

private:
    // Registers per bone and whether bones are in world space, from the first
    // used bone-matrix parameter large enough for a partition.
    void FindBoneLayout(ID3DXEffect* effect, uint32_t& registers, bool& worldSpace) const;
    // Chooses and checks the vertex processing mode; false when it cannot run.
    bool Validate(NiDX9Renderer& renderer, ID3DXEffect* effect, bool& software) const;

    std::string m_kShaderName;
    std::string m_kTechniqueName;
    uint32_t m_uiImplementation = 0;
    D3DXHANDLE m_hTechnique = nullptr;
    NiD3DXEffectFile* m_pkFile = nullptr;
    NiRefPtr<NiD3DXEffectShader> m_spShader;
    std::vector<NiD3DXEffectParameter*> m_kParameters;
    std::vector<uint8_t> m_kPassHasVertexShader;
    std::vector<uint8_t> m_kPassHasPixelShader;
    bool m_bUsesTime = false;
    bool m_bUsesNiRenderState = false;
    bool m_bUsesNiLightState = false;
    bool m_bSoftwareVPRequired = false;
    bool m_bSoftwareVPFallback = false;
    NiShaderRequirementDescPtr m_spRequirements;
};

using NiD3DXEffectTechniquePtr = NiRefPtr<NiD3DXEffectTechnique>;
