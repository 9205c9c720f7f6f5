#pragma once
// The sun's view of the scene drawn into a floating-point shadow map once
// per frame (or every n-th frame below high shadow detail), with the light
// camera fitted to the shadowed part of the main view. Soft shadows use the
// two-channel formats and a second texture of the same size for the blur.

#include "core/memory/AllocObject.h"
#include "engine/main/scene/NiCamera.h"
#include "graphics/shadow/FrameInterval.h"
#include "graphics/shadow/PassRenderTexture.h"
#include "graphics/shadow/ShadowGaussianFilterEffect.h"
#include "graphics/shadow/ShadowMappingLink.h"
#include "platform/d3d9/D3D9Types.h"

#include <array>
#include <memory>

class ShadowMapping : public AllocObject<ShadowMapping>, public ShadowMappingLink
{
public:
    // Tried in this order with soft shadows; without them only the last.
    static constexpr std::array kFormats = {D3DFMT_G32R32F, D3DFMT_G16R16F, D3DFMT_G16R16,
                                            D3DFMT_R16F};
    static constexpr uint32_t kFallbackSize = 2048;

    bool IsSupported() const override;
    bool IsCreated() const override { return m_bInitialised; }
    bool Initialize(uint32_t size, bool softShadows) override;
    void SetActive(bool on) override { m_bActive = on; }
    bool OnDeviceLost(bool lost) override;
    void Release() override;
    NiTexture* GetTexture() const override { return m_kShadowMap.GetTexture(); }
    NiTexture* GetDefaultTexture() const override;
    const float* GetLightViewProj() const override { return &m_kShaderLightViewProj.m[0][0]; }
    // View × projection of the light camera at the last render, as the renderer keeps it.
    const D3DMATRIX& GetLightViewProjection() const { return m_kLightViewProj; }
    NiCamera* GetLightCamera() const override { return m_spLightCamera; }

    // The per-frame pass.
    void Render();
    // The shadow map of a size, logging why the device refused it.
    static IDirect3DTexture9* CreateShadowMapTexture(IDirect3DDevice9* device, D3DFORMAT format,
                                                     uint32_t size);

    bool HasSoftShadows() const { return m_bSoftShadows; }
    bool IsActive() const { return m_bActive; }
    uint32_t GetSize() const { return m_uiSize; }
    D3DFORMAT GetFormat() const;
    float GetMaxDistance() const { return m_fMaxDistance; }
    uint16_t GetBlurRadius() const { return m_usBlurRadius; }
    uint16_t GetBlurPasses() const { return m_usBlurPasses; }
    uint32_t GetUpdateInterval() const { return m_kFrames.GetInterval(); }
    NiTexture* GetBlurTexture() const { return m_kBlurMap.GetTexture(); }
    // The soft shadows' horizontal and vertical filters; null without them.
    const ShadowGaussianFilterEffect* GetFilterH() const { return m_pkFilterH.get(); }
    const ShadowGaussianFilterEffect* GetFilterV() const { return m_pkFilterV.get(); }

private:
    bool CreateMap(PassRenderTexture& map);
    // The filters with the kernel of the blur radius; false when one cannot
    // be set up.
    bool CreateFilters();
    void ReleaseFilters();
    // Each filter's target and input: the horizontal one from the shadow map
    // into the second texture, the vertical one back.
    void AimFilters();
    void BlurMap();
    void ReadSettings();
    bool IsFrameDue();
    // Fits the light camera to the main camera's frustum; false when the
    // master light is not the sun.
    bool FitLightCamera(const NiCamera& camera);

    PassRenderTexture m_kShadowMap;
    int32_t m_iFormat = -1;
    uint32_t m_uiSize = 1024;
    float m_fMaxDistance = 3000.0f;
    NiCameraPtr m_spLightCamera;
    bool m_bActive = false;
    bool m_bInitialised = false;
    bool m_bSoftShadows = false;
    D3DMATRIX m_kLightViewProj{};
    // m_kLightViewProj transposed, as the effects' global matrices take it.
    D3DMATRIX m_kShaderLightViewProj{};
    uint16_t m_usBlurRadius = 5;
    uint16_t m_usBlurPasses = 1;
    PassRenderTexture m_kBlurMap;
    std::unique_ptr<ShadowGaussianFilterEffect> m_pkFilterH;
    std::unique_ptr<ShadowGaussianFilterEffect> m_pkFilterV;
    bool m_bRendering = false;
    bool m_bDeviceLost = false;
    FrameInterval m_kFrames;
};

ShadowMapping& SHADOWMAPPING();
