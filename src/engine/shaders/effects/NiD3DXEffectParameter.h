#pragma once
// One effect parameter the engine feeds: where its value comes from (a
// predefined mapping, a map of the object's texturing property, its own
// texture file, a global shader constant or an extra data of the object)
// and how each draw puts that value into the effect.

#include "engine/renderer/NiD3DDrawContext.h"
#include "platform/d3dx9/effects/D3DX9Effect.h"

#include <cstdint>
#include <string>

class NSBAttributeTable;
class NiD3DXEffectParameterDesc;
class NiDX9Renderer;
class NiTexturingProperty;

class NiD3DXEffectParameter
{
public:
    // Map selectors: a fixed map of the texturing property, a decal map or a
    // shader map (OR the map number).
    static constexpr uint32_t MAP_NONE = 0;
    static constexpr uint32_t MAP_BASE = 0x200000;
    static constexpr uint32_t MAP_BUMP = 0x700000;
    static constexpr uint32_t MAP_DECAL = 0x1000000;
    static constexpr uint32_t MAP_SHADER = 0x2000000;

    NiD3DXEffectParameter() = default;
    // Releases its texture and its global constant.
    ~NiD3DXEffectParameter();
    NiD3DXEffectParameter(const NiD3DXEffectParameter&) = delete;
    NiD3DXEffectParameter& operator=(const NiD3DXEffectParameter&) = delete;

    // Takes the description and registers the parameter as a global
    // constant or a tool-visible attribute.
    bool Initialize(const NiD3DXEffectParameterDesc& desc, NSBAttributeTable& attributes);
    // The parameter's handle in this effect; zero when it has none.
    void BindHandle(ID3DXEffect* effect);

    // Puts the value for this draw into the effect; true when set or when
    // nothing was due.
    bool SetParameter(ID3DXEffect* effect, NiDX9Renderer& renderer,
                      const NiD3DDrawContext& context);
    bool SetPredefinedParameter(ID3DXEffect* effect, NiDX9Renderer& renderer,
                                const NiD3DDrawContext& context);
    // The Direct3D texture of the selected map, or null.
    IDirect3DBaseTexture9* GetMapTexture(NiTexturingProperty* texturing,
                                         NiDX9Renderer& renderer) const;
    // Loads the parameter's own texture from its file; false when it cannot.
    bool LoadDefaultTexture(IDirect3DDevice9* device);
    void ReleaseTexture();

    // The bone matrices of all parameters are gathered in one scratch array;
    // the shader libraries free it when they shut down.
    static void FreeBoneScratch();
    static size_t GetBoneScratchSize();

    const char* GetName() const { return m_kName.c_str(); }
    D3DXHANDLE GetHandle() const { return m_hParameter; }
    uint32_t GetKind() const { return m_uiKind; }
    bool IsGlobal() const { return m_bGlobal; }
    uint32_t GetMapping() const { return m_uiMapping; }
    uint32_t GetArrayCount() const { return m_uiArrayCount; }
    uint32_t GetMapSelector() const { return m_uiMapSelector; }
    const std::string& GetFile() const { return m_kFile; }
    IDirect3DBaseTexture9* GetTexture() const { return m_pkTexture; }
    bool IsUsed() const { return m_bUsed; }
    void SetUsed(bool used) { m_bUsed = used; }

private:
    bool SetGlobalParameter(ID3DXEffect* effect);
    bool SetAttributeParameter(ID3DXEffect* effect, const NiD3DDrawContext& context);
    bool SetMatrix(ID3DXEffect* effect, const D3DXMATRIX& matrix, bool transposed);
    bool SetBoneMatrices(ID3DXEffect* effect, const NiD3DDrawContext& context);
    bool SetTextureTransform(ID3DXEffect* effect, const NiD3DDrawContext& context);
    // A 4 x 4 matrix from up to count values, by the parameter's rows and
    // columns.
    D3DXMATRIX BuildMatrix(const float* values, uint32_t count) const;
    void InitializeTexture(const NiD3DXEffectParameterDesc& desc, NSBAttributeTable& attributes);
    bool RegisterGlobal(uint32_t type, uint32_t size, const void* data);

    D3DXHANDLE m_hParameter = nullptr;
    D3DXPARAMETER_CLASS m_eClass = D3DXPC_SCALAR;
    std::string m_kName;
    bool m_bGlobal = false;
    bool m_bGlobalRegistered = false;
    uint32_t m_uiMapping = 0;
    uint32_t m_uiKind = 0;
    uint32_t m_uiTextureKind = 0;
    uint32_t m_uiValueCount = 1;
    uint32_t m_uiArrayCount = 1;
    uint32_t m_uiMapIndex = 0;
    // A texture file, or a texture function with its target.
    std::string m_kFile;
    std::string m_kFunction;
    std::string m_kTarget;
    uint32_t m_uiMapSelector = MAP_NONE;
    IDirect3DBaseTexture9* m_pkTexture = nullptr;
    uint32_t m_uiColumns = 0;
    uint32_t m_uiRows = 0;
    bool m_bUsed = false;
};
