#pragma once
// The renderer's gateway for device state as passes, texture stages and
// shader programs see it: render, texture-stage and sampler states with a
// saved value each, shaders, vertex formats and textures, and the engine's
// rendering properties turned into render states. NiDX9StateCache is the
// implementation.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "platform/d3d9/D3D9.h"

#include <cstdint>

class NiAlphaProperty;
class NiDX9ShaderConstantCache;
class NiDitherProperty;
class NiFogProperty;
class NiMaterialProperty;
class NiPropertySet;
class NiShadeProperty;
class NiSpecularProperty;
class NiStencilProperty;
class NiWireframeProperty;
class NiZBufferProperty;
class NiXform;

class NiD3DRenderState : public NiRefObject
{
public:
    // Device states beyond these are refused: they index fixed tables.
    static constexpr uint32_t MAX_RENDER_STATES = 256;
    static constexpr uint32_t MAX_TEXTURE_STAGES = 16;
    static constexpr uint32_t MAX_STAGE_STATES = 33;
    static constexpr uint32_t MAX_SAMPLER_STATES = 17;

    // Sampler states by engine index; the last four have no device state.
    enum SamplerIndex : uint32_t
    {
        SAMP_ADDRESSU,
        SAMP_ADDRESSV,
        SAMP_ADDRESSW,
        SAMP_BORDERCOLOR,
        SAMP_MAGFILTER,
        SAMP_MINFILTER,
        SAMP_MIPFILTER,
        SAMP_MIPMAPLODBIAS,
        SAMP_MAXMIPLEVEL,
        SAMP_MAXANISOTROPY,
        SAMP_SRGBTEXTURE,
        SAMP_ELEMENTINDEX,
        SAMP_DMAPOFFSET,
        SAMP_DEVICE_STATES
    };

    // The shadow registers programs set their constants into; none here.
    virtual NiDX9ShaderConstantCache* GetShaderConstantCache() const { return nullptr; }

    // Applies wireframe, shade, alpha, z-buffer, dither, specular, stencil,
    // material and fog of the set, in that order.
    virtual void UpdateRenderState(const NiPropertySet* properties) = 0;
    virtual void SetAlpha(const NiAlphaProperty* alpha) = 0;
    virtual void SetDither(const NiDitherProperty* dither) = 0;
    virtual void SetFog(const NiFogProperty* fog) = 0;
    virtual void SetMaterial(NiMaterialProperty* material) = 0;
    virtual void SetShade(const NiShadeProperty* shade) = 0;
    virtual void SetSpecular(const NiSpecularProperty* specular) = 0;
    virtual void SetStencil(const NiStencilProperty* stencil) = 0;
    virtual void SetWireframe(const NiWireframeProperty* wireframe) = 0;
    virtual void SetZBuffer(const NiZBufferProperty* zBuffer) = 0;
    virtual void ApplyDefaultAlpha() = 0;
    virtual void SetBoneCount(uint16_t bones) = 0;
    // Scaled models need their normals normalised.
    virtual void SetModelTransform(const NiXform& transform) = 0;
    virtual float GetDepthBias() const = 0;
    virtual void SetDepthBias(float bias) = 0;
    virtual void SetUseWBuffer(bool use) = 0;
    virtual bool GetUseWBuffer() const = 0;
    virtual float GetMaxFogValue() const = 0;
    virtual void SetMaxFogValue(float value) = 0;
    // False, keeping the old planes, unless near < far.
    virtual bool SetCameraNearAndFar(float nearPlane, float farPlane) = 0;
    virtual bool GetLeftRightSwap() const = 0;
    virtual void SetLeftRightSwap(bool swap) = 0;
    virtual void PurgeMaterial(NiMaterialProperty* material) = 0;

    virtual void InitRenderStates() = 0;
    virtual void SaveRenderStates() = 0;
    virtual void RestoreRenderState(D3DRENDERSTATETYPE state) = 0;
    virtual void RestoreRenderStates() = 0;
    // With save, the current value becomes the saved one first.
    virtual void SetRenderState(D3DRENDERSTATETYPE state, uint32_t value, bool save = false) = 0;
    virtual uint32_t GetRenderState(D3DRENDERSTATETYPE state) const = 0;

    virtual void InitShaderState() = 0;
    virtual void SaveShaderState() = 0;
    virtual void RestoreShaderState() = 0;
    virtual void SetPixelShader(IDirect3DPixelShader9* shader, bool save = false) = 0;
    virtual IDirect3DPixelShader9* GetPixelShader() const = 0;
    virtual void RestorePixelShader() = 0;
    virtual void ClearPixelShader(IDirect3DPixelShader9* shader) = 0;
    virtual void SetVertexShader(IDirect3DVertexShader9* shader, bool save = false) = 0;
    virtual IDirect3DVertexShader9* GetVertexShader() const = 0;
    virtual void RestoreVertexShader() = 0;
    virtual void ClearVertexShader(IDirect3DVertexShader9* shader) = 0;
    virtual void SetFVF(uint32_t fvf, bool save = false) = 0;
    virtual uint32_t GetFVF() const = 0;
    virtual void RestoreFVF() = 0;
    virtual void ClearFVF(uint32_t fvf) = 0;
    virtual void SetDeclaration(IDirect3DVertexDeclaration9* declaration, bool save = false) = 0;
    virtual IDirect3DVertexDeclaration9* GetDeclaration() const = 0;
    virtual void RestoreDeclaration() = 0;
    virtual void ClearDeclaration(IDirect3DVertexDeclaration9* declaration) = 0;

    virtual void InitTextureStageState() = 0;
    virtual void SaveTextureStageState() = 0;
    virtual void RestoreTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE state) = 0;
    virtual void RestoreTextureStageStates() = 0;
    virtual void SetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE state,
                                      uint32_t value, bool save = false) = 0;
    virtual uint32_t GetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE state) const = 0;
    virtual void SetSamplerState(uint32_t stage, uint32_t sampler, uint32_t value,
                                 bool save = false) = 0;
    virtual uint32_t GetSamplerState(uint32_t stage, uint32_t sampler) const = 0;
    virtual void RestoreSamplerState(uint32_t stage, uint32_t sampler) = 0;

    virtual void ClearTextures() = 0;
    virtual void SetTexture(uint32_t stage, IDirect3DBaseTexture9* texture) = 0;
    virtual IDirect3DBaseTexture9* GetTexture(uint32_t stage) const = 0;
    // Every stage holding the texture gets none.
    virtual void RemoveTexture(IDirect3DBaseTexture9* texture) = 0;

    virtual void SetSoftwareVertexProcessing(bool software) = 0;
    virtual bool GetSoftwareVertexProcessing() const = 0;
    virtual void SetForceNormalizeNormals(bool force) = 0;
    virtual bool GetForceNormalizeNormals() const = 0;
    virtual void SetInternalNormalizeNormals(bool force) = 0;
    virtual bool GetInternalNormalizeNormals() const = 0;

    // Every state back to the engine's defaults.
    virtual void InitRenderState() = 0;
    virtual void ReadRenderStateCaps() = 0;
};

using NiD3DRenderStatePtr = NiRefPtr<NiD3DRenderState>;
