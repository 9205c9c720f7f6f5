#pragma once
// The post-processing chain; the graphic system creates and destroys it.

#include <cstdint>

class NiCamera;
class NiTexture;

class PostProcessingLink
{
public:
    virtual ~PostProcessingLink() = default;
    virtual bool IsCreated() const = 0;
    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual bool Initialize() = 0;
    virtual void ReleaseResources() = 0;
    virtual bool OnDeviceLost(bool before) = 0;
    virtual void SetBloom(bool on) = 0;
    virtual void SetDepthOfField(bool on) = 0;
    // Both light-ray switches.
    virtual void SetLightRays(bool on) = 0;
    virtual void SetQuality(uint32_t level, uint32_t size) = 0;
    // The scene copy for refraction; null when the copy fails.
    virtual NiTexture* CopyScene() = 0;
    virtual bool ReapplyShaders() = 0;
    // The blur kernel's size in pixels.
    virtual uint32_t GetBlurSize() const = 0;
    // The effects over the finished scene, drawn outside the renderer's frame.
    virtual void Render(NiCamera& camera) = 0;
};
