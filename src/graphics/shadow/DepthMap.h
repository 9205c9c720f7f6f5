#pragma once
// The depth pass: the main camera's view drawn once per frame, before the
// main scene, into a half-resolution floating-point texture that depth of
// field and the god rays sample, with the pass's view-projection matrix and
// its inverse.

#include "core/memory/AllocObject.h"
#include "graphics/shadow/DepthMapLink.h"
#include "graphics/shadow/PassRenderTexture.h"
#include "platform/d3d9/D3D9Types.h"

class NiCamera;
class NiTexture;
struct WaterPlaneDescription;

class DepthMap : public AllocObject<DepthMap>, public DepthMapLink
{
public:
    static constexpr uint32_t kUnset = 0xFFFFFFFF;

    bool IsCreated() const override { return m_bCreated; }
    bool Initialize(uint32_t width, uint32_t height) override;
    bool IsInUse() const override { return m_bActive; }
    void SetInUse(bool on) override { m_bActive = on; }
    bool OnDeviceLost(bool lost) override;
    void Reset() override { Release(); }

    bool Create();
    void Release();
    void Render(NiCamera* camera, WaterPlaneDescription* frameData);

    NiTexture* GetTexture() const { return m_kTexture.GetTexture(); }
    uint32_t GetWidth() const { return m_uiWidth; }
    uint32_t GetHeight() const { return m_uiHeight; }
    // The format in use: D3DFMT_R32F or D3DFMT_R16F; unknown before Create.
    D3DFORMAT GetFormat() const;
    const D3DMATRIX& GetViewProj() const { return m_kViewProj; }
    const D3DMATRIX& GetViewProjInv() const { return m_kViewProjInv; }

private:
    PassRenderTexture m_kTexture;
    uint32_t m_uiWidth = kUnset;
    uint32_t m_uiHeight = kUnset;
    int32_t m_iFormat = -1;
    bool m_bActive = false;
    bool m_bCreated = false;
    D3DMATRIX m_kViewProj{};
    D3DMATRIX m_kViewProjInv{};
    bool m_bRendering = false;
    bool m_bDeviceLost = false;
};

DepthMap& DEPTHMAP();
