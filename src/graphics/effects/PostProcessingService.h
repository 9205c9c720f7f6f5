#pragma once
// The graphic system's post-processing slot: creates and destroys the one
// post-processing object and keeps what outlives it, the quality preset and
// blur size of the quality option and the parameter presets.

#include "graphics/effects/PostProcessing.h"
#include "graphics/effects/PostProcessingLink.h"

#include <memory>

class PostProcessingService : public PostProcessingLink
{
public:
    explicit PostProcessingService(const PostProcessPresetLink* presets = nullptr)
        : m_pkPresets(presets)
    {
    }

    bool IsCreated() const override { return m_pkPost != nullptr; }
    void Create() override;
    void Destroy() override { m_pkPost.reset(); }
    // False without the object.
    bool Initialize() override;
    void ReleaseResources() override;
    bool OnDeviceLost(bool before) override;
    void SetBloom(bool on) override;
    void SetDepthOfField(bool on) override;
    void SetLightRays(bool on) override;
    void SetQuality(uint32_t level, uint32_t size) override;
    NiTexture* CopyScene() override;
    bool ReapplyShaders() override;
    uint32_t GetBlurSize() const override { return m_uiBlurSize; }
    void Render(NiCamera& camera) override;

    PostProcessing* GetPostProcessing() const { return m_pkPost.get(); }

protected:
    // The object Create makes.
    virtual std::unique_ptr<PostProcessing> MakePostProcessing() const;

private:
    const PostProcessPresetLink* m_pkPresets;
    std::unique_ptr<PostProcessing> m_pkPost;
    uint32_t m_uiPreset = 0;
    uint32_t m_uiBlurSize = PostProcessing::kDefaultBlurSize;
};
