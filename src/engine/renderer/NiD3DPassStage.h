#pragma once
// One texture stage of a pass: its stage and sampler states, where its
// texture comes from (a texture of its own or one of the drawn geometry's
// maps), its texture coordinates and an optional texture transform, which
// may be computed from the camera or read from a global shader constant.

#include "engine/main/object/NiRefPtr.h"
#include "engine/main/texture/NiTexture.h"
#include "engine/renderer/NiD3DDrawContext.h"
#include "engine/renderer/NiD3DPooledRefObject.h"
#include "engine/renderer/shaderdesc/NiD3DGlobalConstant.h"
#include "platform/d3d9/D3D9.h"

#include <cstdint>
#include <memory>

class NiD3DStageStateBlock;
class NiDX9Renderer;

class NiD3DPassStage : public NiD3DPooledRefObject<NiD3DPassStage>
{
public:
    // Texture sources: the stage's own texture (0), a geometry's decal or
    // shader map n (flag | n), or one of its first six maps.
    enum TextureSource : uint32_t
    {
        TEXTURE_OWN = 0,
        TEXTURE_DECAL_FLAG = 0x01000000,
        TEXTURE_SHADER_FLAG = 0x02000000,
        TEXTURE_BASE = 0x00200000,
        TEXTURE_DARK = 0x00300000,
        TEXTURE_DETAIL = 0x00400000,
        TEXTURE_GLOSS = 0x00500000,
        TEXTURE_GLOW = 0x00600000,
        TEXTURE_BUMP = 0x00700000
    };
    // Texture transforms: the stage's matrix (top nibble 0), a global
    // constant's matrix (1) or the stage's matrix (2), computed by the type
    // in the low 28 bits when that is not 0.
    enum TransformCode : uint32_t
    {
        TRANSFORM_OWN_MATRIX = 0x00000001,
        TRANSFORM_GLOBAL = 0x10000000,
        TRANSFORM_COMPUTED = 0x20000000,
        TRANSFORM_KIND_MASK = 0xF0000000,
        TRANSFORM_TYPE_MASK = 0x0FFFFFFF
    };

    static NiRefPtr<NiD3DPassStage> Create() { return NiD3DPooled::Create(); }
    // The renderer stages draw for; null forgets it.
    static void SetD3DRenderer(NiDX9Renderer* renderer) { ms_pkRenderer = renderer; }
    // Unbinds the stage's texture and, below the blend stages, switches it off.
    static void DisableStage(uint32_t stage);

    NiD3DPassStage();
    ~NiD3DPassStage();
    NiD3DPassStage(const NiD3DPassStage&) = delete;
    NiD3DPassStage& operator=(const NiD3DPassStage&) = delete;

    uint32_t GetStageIndex() const { return m_uiStageIndex; }
    void SetStageIndex(uint32_t index) { m_uiStageIndex = index; }
    NiTexture* GetTexture() const { return m_spTexture; }
    void SetTexture(NiTexture* texture) { m_spTexture = texture; }
    uint32_t GetTextureSource() const { return m_uiTextureSource; }
    void SetTextureSource(uint32_t source) { m_uiTextureSource = source; }
    // A stage that binds some texture when drawn.
    bool HasTexture() const { return m_spTexture || m_uiTextureSource != TEXTURE_OWN; }

    // High 16 bits generation flags, low 16 bits the coordinate set.
    void SetTexCoordIndex(uint32_t value, bool restore = false);
    uint32_t GetTexCoordIndex() const { return m_uiTexCoordIndex; }
    void SetStageState(uint32_t state, uint32_t value, bool restore = false);
    bool GetStageState(uint32_t state, uint32_t& value) const;
    void SetSamplerState(uint32_t sampler, uint32_t value, bool restore = false);
    bool GetSamplerState(uint32_t sampler, uint32_t& value) const;
    // Address U and V of an engine clamp mode.
    void SetClampMode(uint32_t clampMode);
    // Magnification, minification and mip filter of an engine filter mode.
    void SetFilterMode(uint32_t filterMode);

    // A global constant is looked up by name and held for code kind 1;
    // any other code lets go of a held one. Any non-zero code uses a
    // transform.
    void SetTextureTransformFlags(uint32_t code, const char* globalName = nullptr);
    uint32_t GetTextureTransformFlags() const { return m_uiTextureTransformFlags; }
    void SetTextureTransformation(const D3DMATRIX& matrix);
    const D3DMATRIX& GetTextureTransformation() const { return m_kTextureTransformation; }
    bool GetUseTextureTransformation() const { return m_bUseTextureTransformation; }
    NiD3DGlobalConstant* GetGlobalConstant() const { return m_spGlobalConstant; }

    // States, texture and transform of the stage for the draw; stage states
    // only below the blend-stage count. 0 on success.
    uint32_t ConfigureStage(const NiD3DDrawContext& context);

    // The texture a source code picks from the geometry's texturing property;
    // a map replaces the coordinate set of coordIndex by its own.
    NiTexture* ResolveTexture(const NiD3DDrawContext& context, uint32_t& coordIndex) const;
    // The matrix the stage's transform code asks for; false when it sets none.
    bool ComputeTransform(D3DMATRIX& matrix) const;

private:
    // The state block, made on first use.
    NiD3DStageStateBlock& StateBlock();

    friend class NiD3DObjectPool<NiD3DPassStage>;
    void Clear();

    static NiDX9Renderer* ms_pkRenderer;

    uint32_t m_uiStageIndex = 0;
    NiTexturePtr m_spTexture;
    uint32_t m_uiTextureSource = TEXTURE_OWN;
    NiD3DStageStateBlock* m_pkStateBlock = nullptr;
    uint32_t m_uiTexCoordIndex = 0;
    bool m_bTexCoordRestore = false;
    uint32_t m_uiTextureTransformFlags = 0;
    NiD3DGlobalConstantPtr m_spGlobalConstant;
    D3DMATRIX m_kTextureTransformation;
    bool m_bUseTextureTransformation = false;
};

using NiD3DPassStagePtr = NiRefPtr<NiD3DPassStage>;
