#pragma once
// A pass that draws into one target through a screen-space camera of its own:
// a rendered texture or, for the shadow pass, a render target of the device.
// ExecuteScreenEffect runs one whole draw of an effect.

#include "engine/main/scene/NiScreenSpaceCamera.h"
#include "engine/main/texture/NiRenderedTexture.h"

#include <cstdint>

class NiCamera;
class NiDX9Renderer;
class NiDX9RenderTarget;

class ScreenEffect
{
public:
    ScreenEffect() = default;
    virtual ~ScreenEffect();
    ScreenEffect(const ScreenEffect&) = delete;
    ScreenEffect& operator=(const ScreenEffect&) = delete;

    // False unless the current renderer is the DX9 renderer.
    virtual bool Initialize();
    virtual void Release();
    virtual void Prepare(NiCamera& camera) = 0;
    virtual void Render(NiCamera& camera) = 0;
    virtual void Resize() {}
    // Initialised, given camera data and a target; the result is kept.
    virtual bool IsReady();

    void SetTarget(NiRenderedTexture* target);
    void SetRenderTarget(NiDX9RenderTarget* target);
    void SetClear(bool clear) { m_bClear = clear; }
    bool GetClear() const { return m_bClear; }
    // The size of whichever target is set; 0 without one.
    uint32_t GetTargetWidth() const;
    uint32_t GetTargetHeight() const;
    NiScreenSpaceCamera* GetCamera() const { return m_pkCamera; }
    NiDX9Renderer* GetRenderer() const { return m_pkRenderer; }

    friend void CopyCameraData(const NiCamera* camera, ScreenEffect& effect);
    friend void ExecuteScreenEffect(ScreenEffect& effect);

protected:
    bool m_bInitialised = false;
    bool m_bReady = false;
    bool m_bHasCamera = false;
    bool m_bClear = true;
    NiDX9Renderer* m_pkRenderer = nullptr;
    NiRenderedTexturePtr m_spTargetTexture;
    NiDX9RenderTarget* m_pkTarget = nullptr;
    NiRefPtr<NiScreenSpaceCamera> m_pkCamera;
};

// Marks whether the effect has camera data and copies the camera's frustum
// and world placement into the effect's camera.
void CopyCameraData(const NiCamera* camera, ScreenEffect& effect);
// One draw of the effect into its target, which is left again afterwards.
void ExecuteScreenEffect(ScreenEffect& effect);
