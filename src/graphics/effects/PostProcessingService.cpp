/*
 * Passes the graphic system's calls on to one post-processing object that lives from Create to
 * Destroy. Without it the effect switches and Render do nothing, while SetQuality still stores its
 * values, which Create hands to the next object. Create does not initialise the object, so
 * Initialize has to follow before Render draws.
 */
#include "graphics/effects/PostProcessingService.h"

std::unique_ptr<PostProcessing> PostProcessingService::MakePostProcessing() const
{
    return std::make_unique<PostProcessing>();
}

void PostProcessingService::Create()
{
    if (m_pkPost)
    {
        return;
    }
    m_pkPost = MakePostProcessing();
    m_pkPost->SetPresets(m_pkPresets);
    m_pkPost->SetQuality(m_uiPreset, m_uiBlurSize);
}

bool PostProcessingService::Initialize()
{
    return m_pkPost && m_pkPost->Initialize();
}

void PostProcessingService::ReleaseResources()
{
    if (m_pkPost)
    {
        m_pkPost->Release();
    }
}

bool PostProcessingService::OnDeviceLost(bool before)
{
    if (!m_pkPost)
    {
        return true;
    }
    if (before)
    {
        return m_pkPost->OnDeviceLost(true);
    }
    const bool restored = m_pkPost->OnDeviceLost(false);
    // ReapplyShaders stands first so that it runs even when the restore failed; in the other order
    // && would skip it.
    return ReapplyShaders() && restored;
}

void PostProcessingService::SetBloom(bool on)
{
    if (m_pkPost)
    {
        m_pkPost->SetBloom(on);
    }
}

void PostProcessingService::SetDepthOfField(bool on)
{
    if (m_pkPost)
    {
        m_pkPost->SetDepthOfField(on);
    }
}

void PostProcessingService::SetLightRays(bool on)
{
    if (m_pkPost)
    {
        m_pkPost->SetGodRays(on);
    }
}

void PostProcessingService::SetQuality(uint32_t level, uint32_t size)
{
    // Held to their ranges here as well, so GetBlurSize reports a usable size before any object
    // exists: 0 is stored as 128.
    m_uiPreset = PostProcessing::HoldPreset(level);
    m_uiBlurSize = PostProcessing::HoldBlurSize(size);
    if (m_pkPost)
    {
        m_pkPost->SetQuality(m_uiPreset, m_uiBlurSize);
    }
}

NiTexture* PostProcessingService::CopyScene()
{
    return m_pkPost && m_pkPost->CopyBackBuffer(0) ? m_pkPost->GetHalfCopy(0) : nullptr;
}

bool PostProcessingService::ReapplyShaders()
{
    // A released object has no quads to give shaders to.
    return !m_pkPost || !m_pkPost->IsInitialised() || m_pkPost->RestoreShaders();
}

void PostProcessingService::Render(NiCamera& camera)
{
    if (m_pkPost)
    {
        m_pkPost->Render(&camera);
    }
}
