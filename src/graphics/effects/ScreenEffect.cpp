/*
 * Draws a screen effect into a target of its own through a private screen camera. A caller runs
 * Initialize, chooses the target with one of the two setters, hands over a scene camera with
 * CopyCameraData and then calls ExecuteScreenEffect, which draws nothing until all three have been
 * done. The target is either a texture or a render target, and setting one drops the other.
 */
#include "graphics/effects/ScreenEffect.h"

#include "engine/main/object/NiClassRecord.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/textures/NiDX9RenderTarget.h"
#include "graphicobjects/data/TextureUtilities.h"

ScreenEffect::~ScreenEffect() = default;

bool ScreenEffect::Initialize()
{
    auto* renderer = GetCurrentDX9Renderer();
    if (!renderer)
    {
        return false;
    }
    m_pkRenderer = renderer;
    m_pkCamera = new NiScreenSpaceCamera;
    m_pkCamera->SetRenderer(renderer);
    m_bInitialised = true;
    return true;
}

void ScreenEffect::Release()
{
    if (m_pkCamera)
    {
        m_pkCamera->SetRenderer(nullptr);
    }
    m_pkCamera = nullptr;
}

bool ScreenEffect::IsReady()
{
    m_bReady = m_bInitialised && m_bHasCamera && (m_spTargetTexture || m_pkTarget);
    return m_bReady;
}

void ScreenEffect::SetTarget(NiRenderedTexture* target)
{
    m_spTargetTexture = target;
    m_pkTarget = nullptr;
    // Comes after the swap, so that an override of Resize reads the new target's size, or 0 when
    // the target is null.
    Resize();
}

void ScreenEffect::SetRenderTarget(NiDX9RenderTarget* target)
{
    m_pkTarget = target;
    m_spTargetTexture = nullptr;
    Resize();
}

uint32_t ScreenEffect::GetTargetWidth() const
{
    return m_spTargetTexture ? m_spTargetTexture->GetWidth()
           : m_pkTarget      ? m_pkTarget->GetWidth()
                             : 0;
}

uint32_t ScreenEffect::GetTargetHeight() const
{
    return m_spTargetTexture ? m_spTargetTexture->GetHeight()
           : m_pkTarget      ? m_pkTarget->GetHeight()
                             : 0;
}

void CopyCameraData(const NiCamera* camera, ScreenEffect& effect)
{
    // Passing null makes IsReady false, which stops the effect until a camera is handed over
    // again.
    effect.m_bHasCamera = camera != nullptr;
    if (!camera || !effect.m_pkCamera)
    {
        return;
    }
    NiScreenSpaceCamera& own = *effect.m_pkCamera;
    own.SetViewFrustum(camera->GetViewFrustum());
    // The scene camera's world transform becomes this camera's local one; the Update in
    // ExecuteScreenEffect then applies it.
    own.SetTranslate(camera->GetWorldTranslate());
    own.SetRotate(camera->GetWorldRotate());
    own.SetScale(camera->GetWorldScale());
}

void ExecuteScreenEffect(ScreenEffect& effect)
{
    if (!effect.IsReady())
    {
        return;
    }
    NiDX9Renderer& renderer = *effect.m_pkRenderer;
    const bool entered = effect.m_spTargetTexture
                             ? renderer.SetRenderTargetTexture(effect.m_spTargetTexture)
                             : renderer.SetRenderTarget(effect.m_pkTarget);
    if (!entered)
    {
        return;
    }
    NiScreenSpaceCamera& camera = *effect.m_pkCamera;
    camera.Update(0.0f);
    // Prepare runs with the target already set, but before the clear and outside BeginFrame and
    // EndFrame.
    effect.Prepare(camera);
    if (effect.m_bClear)
    {
        camera.ClearViewport(NiRenderer::CLEAR_BACKBUFFER | NiRenderer::CLEAR_ZBUFFER);
    }
    renderer.BeginFrame();
    effect.Render(camera);
    renderer.EndFrame();
    if (effect.m_spTargetTexture)
    {
        renderer.SetRenderTargetTexture(nullptr);
    }
    else
    {
        renderer.SetRenderTarget(nullptr);
    }
}
