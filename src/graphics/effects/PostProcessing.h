#pragma once
// Depth of field, god rays and bloom over the finished scene. Each effect
// runs a short chain of screen passes through small square render targets
// (S x S, S the blur size) that ping-pong between two targets, and then
// composites its result onto the back buffer. All three read one copy of the
// back buffer taken per frame. A half-size copy of the back buffer also
// serves the scene draw as the water's refraction texture.

#include "engine/main/geometry/screen/NiScreenGeometry.h"
#include "engine/main/scene/NiScreenSpaceCamera.h"
#include "engine/main/texture/NiRenderedTexture.h"
#include "graphicobjects/SceneGraphHelpers.h"
#include "graphics/effects/PostProcessPresetLink.h"
#include "graphics/shaders/EShader.h"

#include <array>
#include <cstdint>

class IDirect3DSurface9;
class NiCamera;
class NiDX9Renderer;
class NiShader;

class PostProcessing
{
public:
    static constexpr uint32_t kDefaultBlurSize = 128;
    static constexpr uint32_t kFinalSize = 512;
    static constexpr uint32_t kHalfCopies = 4;
    static constexpr uint32_t kPresets = 3;

    PostProcessing() = default;
    virtual ~PostProcessing();
    PostProcessing(const PostProcessing&) = delete;
    PostProcessing& operator=(const PostProcessing&) = delete;

    // A preset past 2 reads 2; a blur size of 0 is the default.
    static uint32_t HoldPreset(uint32_t preset)
    {
        return preset < kPresets ? preset : kPresets - 1;
    }
    static uint32_t HoldBlurSize(uint32_t size) { return size ? size : kDefaultBlurSize; }

    // The blur size takes effect at the next Initialize.
    void SetQuality(uint32_t preset, uint32_t blurSize);
    // Without presets every parameter reads 0.
    void SetPresets(const PostProcessPresetLink* presets) { m_pkPresets = presets; }

    // Creates what is missing; false (keeping what was made) when the
    // renderer, the back buffer or a target is not there.
    bool Initialize();
    // Drops the camera, the quads, the copies and the targets (not the ray
    // mask and its quad) and switches every effect off.
    void Release();
    // The per-frame entry, outside the renderer's frame; the camera is the
    // main camera.
    void Render(NiCamera* camera);
    // Copies the back buffer into half copy `index`; false when it is
    // missing (only 0 is made) or the copy fails.
    bool CopyBackBuffer(uint32_t index);
    bool OnDeviceLost(bool lost);
    // "Simple" on the full-screen quad again and the quads' renderer data
    // refreshed.
    bool RestoreShaders();

    void SetBloom(bool on) { m_kEffects.bloom = on; }
    void SetDepthOfField(bool on) { m_kEffects.depthOfField = on; }
    // The god rays and the camera and depth constants they read.
    void SetGodRays(bool on) { m_kEffects.godRays = m_kEffects.depthConstants = on; }

    bool IsInitialised() const { return m_bInitialised; }
    bool IsBloom() const { return m_kEffects.bloom; }
    bool IsDepthOfField() const { return m_kEffects.depthOfField; }
    bool IsGodRays() const { return m_kEffects.godRays; }
    uint32_t GetBlurSize() const { return m_uiBlurSize; }
    uint32_t GetPreset() const { return m_uiPreset; }
    NiRenderedTexture* GetTargetA() const { return m_spTargetA; }
    NiRenderedTexture* GetTargetB() const { return m_spTargetB; }
    NiRenderedTexture* GetFinalTarget() const { return m_spFinalTarget; }
    NiRenderedTexture* GetBackBufferCopy() const { return m_spBackBufferCopy; }
    NiRenderedTexture* GetRayMask() const { return m_spRayMask; }
    NiRenderedTexture* GetHalfCopy(uint32_t index) const;
    const std::array<float, GaussianKernelTaps>& GetPixelOffsets() const { return m_afOffsets; }
    const std::array<float, GaussianKernelTaps>& GetPixelWeights() const { return m_afWeights; }

protected:
    // The loaded shader of the number; null skips the pass that needs it.
    virtual NiShader* FindShader(EShader shader) const;

private:
    // The passes that run, and whether the camera and depth constants are
    // written (the god rays need them).
    struct Effects
    {
        bool bloom = true;
        bool depthOfField = true;
        bool depthConstants = true;
        bool godRays = true;
    };

    NiRenderedTexturePtr MakeTarget(uint32_t width, uint32_t height) const;
    // The half copy and the full-screen quad at the back buffer's size, and
    // with newCopy the back-buffer copy too; false when a copy is missing.
    bool MakeScreenSized(bool newCopy);
    // Holds the renderer's back buffer in place of the one held before;
    // false, holding none, when the device gives none.
    bool TakeBackBuffer(NiDX9Renderer& renderer);
    void ReleaseBackBuffer();
    PostProcessPreset Preset() const;
    void WriteCameraConstants(const NiCamera& camera) const;
    // The blur quad on the screen camera, the back-buffer copy current.
    void BeginChain();
    // One pass of the shader from the current target into the other target
    // of the pair (or into `fixed`); the last pass of a chain makes the back
    // buffer the target again. Nothing without the shader.
    void RunPass(EShader shader, bool last, NiRenderedTexture* fixed = nullptr);
    // Draws the target into a square target of its own size.
    bool DrawInto(NiRenderedTexture* target, bool restore);
    // Takes the blur quad off the camera and scales the current target into
    // the final 512 target, when there is one; false (the chain stops) when
    // there is no current target or that copy fails.
    bool EndBlurChain();
    // The current target through the shader onto the back buffer.
    void Composite(EShader shader, NiTexture* shaderMap);
    void RenderDepthOfField();
    void RenderGodRays();
    void RenderBloom();

    bool m_bInitialised = false;
    Effects m_kEffects;
    uint32_t m_uiBlurSize = kDefaultBlurSize;
    // The back-buffer size the copies and the full-screen quad were made for.
    uint32_t m_uiScreenWidth = 0;
    uint32_t m_uiScreenHeight = 0;
    uint32_t m_uiPreset = 0;
    const PostProcessPresetLink* m_pkPresets = nullptr;
    NiDX9Renderer* m_pkRenderer = nullptr;
    NiRefPtr<NiScreenSpaceCamera> m_spScreenCamera;
    NiRefPtr<NiScreenGeometry> m_spBlurQuad;
    NiRefPtr<NiScreenGeometry> m_spScreenQuad;
    NiRenderedTexturePtr m_spTargetA;
    NiRenderedTexturePtr m_spTargetB;
    NiRenderedTexturePtr m_spFinalTarget;
    NiRenderedTexture* m_pkCurrent = nullptr;
    IDirect3DSurface9* m_pkBackBuffer = nullptr;
    NiRenderedTexturePtr m_spBackBufferCopy;
    NiRenderedTexturePtr m_spRayMask;
    std::array<NiRenderedTexturePtr, kHalfCopies> m_aspHalfCopy;
    std::array<float, GaussianKernelTaps> m_afOffsets{};
    std::array<float, GaussianKernelTaps> m_afWeights{};
};
