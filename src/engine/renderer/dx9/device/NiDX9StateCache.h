/*
 * Declares the Direct3D 9 implementation of NiD3DRenderState, built around tables that pair a
 * current value with a saved one. Property setters such as SetAlpha and SetFog take engine
 * objects, while SetRenderState, SetTextureStageState and SetSamplerState take raw device numbers.
 * Several setters accept a save flag, with Restore methods as their counterpart. State must be
 * changed through this class: a value set directly on the device leaves the tables stale, and a
 * later set could be skipped as unchanged.
 */
#pragma once
// The Direct3D 9 state cache: it remembers every device state the renderer
// sets and calls the device only when a value changes. Every cached value
// starts as "none yet" (0x7FFFFFFF) so the first set reaches the device.

#include "engine/main/math/NiColor.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/renderer/NiD3DRenderState.h"
#include "engine/renderer/dx9/device/NiDX9ShaderConstantCache.h"

#include <array>

class NiDX9StateCache : public NiD3DRenderState
{
public:
    // Zero is a real value for many states, so it cannot mark an empty slot. Read as float bits
    // this pattern is a NaN, so no ordinary float state collides with it either.
    static constexpr uint32_t NO_VALUE = 0x7FFFFFFF;

    // Feature bits.
    enum Flags : uint32_t
    {
        // Each flag is a single bit, so they combine by OR: STENCIL with DEPTH_BUFFER gives 0x0C.
        TABLE_FOG = 0x01,
        SIXTEEN_BIT_DEPTH = 0x02,
        STENCIL = 0x04,
        DEPTH_BUFFER = 0x08,
        WBUFFER_SUPPORTED = 0x10,
        BORDER_ADDRESSING = 0x20
    };

    struct Options
    {
        bool m_b16BitDepth = false;
        // Also the ZENABLE value of the default render-state table.
        bool m_bDepthBuffer = true;
        // Forces that ZENABLE value on.
        bool m_bStencil = false;
        bool m_bWantWBuffer = false;
        // How the device processes vertices.
        bool m_bMixedVertexProcessing = false;
        bool m_bSoftwareVertexProcessing = false;
    };

    // The material's device record, kept on the property.
    struct MaterialData
    {
        // Has no initialiser, unlike the revision, so it must be filled before the device reads
        // it.
        D3DMATERIAL9 m_kMaterial;
        uint32_t m_uiRevision = 0;
    };

    NiDX9StateCache(IDirect3DDevice9* device, const D3DCAPS9& caps, const Options& options);
    ~NiDX9StateCache() override;
    // Two caches over one device would each trust their own tables, and a set through one would
    // make the other stale.
    NiDX9StateCache(const NiDX9StateCache&) = delete;
    NiDX9StateCache& operator=(const NiDX9StateCache&) = delete;

    uint32_t GetFlags() const { return m_uiFlags; }
    NiDX9ShaderConstantCache* GetShaderConstantCache() const override { return m_spConstantCache; }
    // Blend modes whose device blend value the caps offer, bit per engine mode.
    uint16_t GetSourceBlendMask() const { return m_usSrcBlendMask; }
    // Test a mode with mask & (1 << mode): mode 4 is bit 0x10. Sixteen bits leave room for modes 0
    // to 15.
    uint16_t GetDestBlendMask() const { return m_usDestBlendMask; }
    // Frees what the renderer kept for a material; installed as the
    // material's release hook.
    static void FreeMaterialData(NiMaterialProperty* material);

    void UpdateRenderState(const NiPropertySet* properties) override;
    void SetAlpha(const NiAlphaProperty* alpha) override;
    void SetDither(const NiDitherProperty* dither) override;
    void SetFog(const NiFogProperty* fog) override;
    // The FOGCOLOR value of a fog colour: opaque, channels truncated.
    static uint32_t PackFogColor(const NiColor& color);
    void SetMaterial(NiMaterialProperty* material) override;
    void SetShade(const NiShadeProperty* shade) override;
    void SetSpecular(const NiSpecularProperty* specular) override;
    void SetStencil(const NiStencilProperty* stencil) override;
    void SetWireframe(const NiWireframeProperty* wireframe) override;
    void SetZBuffer(const NiZBufferProperty* zBuffer) override;
    void ApplyDefaultAlpha() override;
    void SetBoneCount(uint16_t bones) override;
    void SetModelTransform(const NiXform& transform) override;
    float GetDepthBias() const override;
    void SetDepthBias(float bias) override;
    void SetUseWBuffer(bool use) override;
    bool GetUseWBuffer() const override { return m_bUseWBuffer; }
    float GetMaxFogValue() const override { return m_fMaxFogValue; }
    void SetMaxFogValue(float value) override;
    bool SetCameraNearAndFar(float nearPlane, float farPlane) override;
    bool GetLeftRightSwap() const override { return m_bLeftRightSwap; }
    // Only records the flag. No device state changes here, so states already set stay as they are.
    void SetLeftRightSwap(bool swap) override { m_bLeftRightSwap = swap; }
    void PurgeMaterial(NiMaterialProperty* material) override;

    void InitRenderStates() override;
    void SaveRenderStates() override;
    void RestoreRenderState(D3DRENDERSTATETYPE state) override;
    void RestoreRenderStates() override;
    void SetRenderState(D3DRENDERSTATETYPE state, uint32_t value, bool save = false) override;
    uint32_t GetRenderState(D3DRENDERSTATETYPE state) const override;

    void InitShaderState() override;
    void SaveShaderState() override;
    void RestoreShaderState() override;
    void SetPixelShader(IDirect3DPixelShader9* shader, bool save = false) override;
    // Answers from the cache and adds no reference, unlike the device's own GetPixelShader, so the
    // caller must not release the result.
    IDirect3DPixelShader9* GetPixelShader() const override { return m_kPixelShader.m_pkCurrent; }
    void RestorePixelShader() override;
    void ClearPixelShader(IDirect3DPixelShader9* shader) override;
    void SetVertexShader(IDirect3DVertexShader9* shader, bool save = false) override;
    IDirect3DVertexShader9* GetVertexShader() const override { return m_kVertexShader.m_pkCurrent; }
    void RestoreVertexShader() override;
    void ClearVertexShader(IDirect3DVertexShader9* shader) override;
    void SetFVF(uint32_t fvf, bool save = false) override;
    uint32_t GetFVF() const override;
    void RestoreFVF() override;
    void ClearFVF(uint32_t fvf) override;
    void SetDeclaration(IDirect3DVertexDeclaration9* declaration, bool save = false) override;
    IDirect3DVertexDeclaration9* GetDeclaration() const override;
    void RestoreDeclaration() override;
    void ClearDeclaration(IDirect3DVertexDeclaration9* declaration) override;

    void InitTextureStageState() override;
    void SaveTextureStageState() override;
    void RestoreTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE state) override;
    void RestoreTextureStageStates() override;
    void SetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE state, uint32_t value,
                              bool save = false) override;
    uint32_t GetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE state) const override;
    // The sampler state is a plain integer here, so the compiler accepts any number; pass
    // D3DSAMPLERSTATETYPE values.
    void SetSamplerState(uint32_t stage, uint32_t sampler, uint32_t value,
                         bool save = false) override;
    uint32_t GetSamplerState(uint32_t stage, uint32_t sampler) const override;
    void RestoreSamplerState(uint32_t stage, uint32_t sampler) override;

    void ClearTextures() override;
    void SetTexture(uint32_t stage, IDirect3DBaseTexture9* texture) override;
    IDirect3DBaseTexture9* GetTexture(uint32_t stage) const override;
    void RemoveTexture(IDirect3DBaseTexture9* texture) override;

    void SetSoftwareVertexProcessing(bool software) override;
    bool GetSoftwareVertexProcessing() const override { return m_bSoftwareVertexProcessing; }
    void SetForceNormalizeNormals(bool force) override { m_bForceNormalizeNormals = force; }
    bool GetForceNormalizeNormals() const override { return m_bForceNormalizeNormals; }
    // Kept apart from the force flag above, so clearing one leaves the other standing.
    void SetInternalNormalizeNormals(bool force) override { m_bInternalNormalizeNormals = force; }
    bool GetInternalNormalizeNormals() const override { return m_bInternalNormalizeNormals; }

    void InitRenderState() override;
    void ReadRenderStateCaps() override;

private:
    // A current value and the value saved for a later restore.
    struct Pair
    {
        uint32_t m_uiCurrent = NO_VALUE;
        // There is one saved slot per state, so saves do not nest: a second save replaces the
        // first.
        uint32_t m_uiSaved = NO_VALUE;
    };
    template <class T> struct ObjectPair
    {
        T* m_pkCurrent = nullptr;
        T* m_pkSaved = nullptr;
        // Null is a valid thing to save, meaning nothing was bound, so a null m_pkSaved cannot
        // tell whether a save took place.
        bool m_bSaved = false;
    };

    // Whether a state number from outside data fits the tables; logs a refusal.
    static bool IsRenderState(uint32_t state, const char* operation);
    // Both indexes need checking, because operator[] on the nested arrays does no bounds check.
    static bool IsStageState(uint32_t stage, uint32_t state, const char* operation);
    static bool IsSamplerState(uint32_t stage, uint32_t sampler, const char* operation);
    // Direct3D 9 takes float render states as raw bits in a DWORD: 1.0f travels as 0x3F800000, not
    // as the integer 1.
    void SetFloatState(D3DRENDERSTATETYPE state, float value);
    void ResetMaterialCache();
    void SetFogColor(const NiColor& color);
    // The values are D3DZB_USEW (2) and D3DZB_TRUE (1). It never yields 0, so turning depth
    // testing off needs D3DZB_FALSE from elsewhere.
    uint32_t ZEnableValue() const { return m_bUseWBuffer ? 2 : 1; }

    uint32_t m_uiFlags = 0;
    bool m_bWantWBuffer = false;
    bool m_bUseWBuffer = false;
    uint16_t m_usSrcBlendMask = 0;
    uint16_t m_usDestBlendMask = 0;
    NiAlphaPropertyPtr m_spDefaultAlpha;

    float m_fCameraNear = 1.0f;
    float m_fCameraFar = 100.0f;
    // Far minus near, here 100 - 1 = 99; it must change whenever either plane does.
    float m_fCameraDepthRange = 99.0f;
    float m_fMaxFogValue = 1.0f;
    float m_fMaxFogFactor = 0.0f;
    NiColor m_kFogColor;
    // Starts at 0, which differs from every PackFogColor result because those are opaque.
    uint32_t m_uiFogColor = 0;

    bool m_bLeftRightSwap = false;
    // Points at a record kept on a property, so it must not outlive that record: a new one at the
    // same address would look already applied.
    const MaterialData* m_pkAppliedMaterial = nullptr;
    int32_t m_iAppliedMaterialIndex = 0;
    bool m_bMaterialDirty = true;

    std::array<Pair, MAX_RENDER_STATES> m_akRenderStates;
    std::array<std::array<Pair, MAX_STAGE_STATES>, MAX_TEXTURE_STAGES> m_akStageStates;
    std::array<std::array<Pair, MAX_SAMPLER_STATES>, MAX_TEXTURE_STAGES> m_akSamplerStates;
    // The braces null every slot; without them these raw pointers would start with indeterminate
    // values, whereas Pair initialises itself.
    std::array<IDirect3DBaseTexture9*, MAX_TEXTURE_STAGES> m_apkTextures{};
    ObjectPair<IDirect3DVertexShader9> m_kVertexShader;
    ObjectPair<IDirect3DPixelShader9> m_kPixelShader;

    NiDX9ShaderConstantCachePtr m_spConstantCache;
    bool m_bForceNormalizeNormals = false;
    bool m_bInternalNormalizeNormals = false;
    IDirect3DDevice9* m_pkDevice = nullptr;
    // Direct3D 9 has one vertex format in force, and setting an FVF replaces the declaration and
    // the reverse. This tells which of the two cached values counts.
    bool m_bDeclarationInUse = false;
    Pair m_kFVF;
    ObjectPair<IDirect3DVertexDeclaration9> m_kDeclaration;
    // Direct3D 9 allows switching between hardware and software processing only on a device
    // created for mixed processing.
    bool m_bMixedVertexProcessing = false;
    bool m_bSoftwareVertexProcessing = false;
    bool m_bStartInSoftware = false;
    D3DCAPS9 m_kCaps;
};

using NiDX9StateCachePtr = NiRefPtr<NiDX9StateCache>;
