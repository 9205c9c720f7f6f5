/*
 * Keeps one screen-space camera and passes it the nodes and screen textures that make up the
 * overlay. Initialize has to run first: until the camera exists, adding, removing and drawing do
 * nothing. Draw then hands the camera's view to the renderer the camera was given and draws its
 * content.
 */
#include "graphics/gui/GuiGraphicSystem.h"

#include "engine/main/render/NiRenderer.h"
#include "engine/main/texture/NiScreenTexture.h"

bool GuiGraphicSystem::Initialize()
{
    m_spScreenCamera = new NiScreenSpaceCamera;
    m_spScreenCamera->SetRenderer(NiRenderer::GetCurrentRenderer());
    m_spScreenCamera->MatchRendererSize();
    m_spScreenCamera->Update(0.0f, true);
    if (NiNode* scene = m_spScreenCamera->GetScreenScene())
    {
        scene->Update(0.0f, true);
    }
    m_bInitialized = true;
    return true;
}

void GuiGraphicSystem::Draw()
{
    if (!m_bInitialized || !m_spScreenCamera)
    {
        return;
    }
    NiScreenSpaceCamera& camera = *m_spScreenCamera;
    NiRenderer* renderer = camera.GetRenderer();
    if (!renderer)
    {
        return;
    }
    camera.CompactScreenItems();
    // The renderer must have this camera's position, axes, frustum and viewport before the two
    // draw calls below.
    renderer->SetCameraData(camera.GetWorldLocation(), camera.GetWorldDirection(),
                            camera.GetWorldUpVector(), camera.GetWorldRightVector(),
                            camera.GetViewFrustum(), camera.GetViewPort());
    camera.DrawOverlay();
    camera.DrawScreenItems();
}

bool GuiGraphicSystem::AttachNode(NiAVObject* node)
{
    NiNode* scene = m_spScreenCamera ? m_spScreenCamera->GetScreenScene() : nullptr;
    if (node && scene)
    {
        scene->AttachChild(node);
        node->RefreshPropertyStates();
        node->RefreshEffectLists();
    }
    // The result is true even when nothing was attached, so it does not tell a caller whether the
    // node is in the scene.
    return true;
}

void GuiGraphicSystem::DetachNode(NiAVObject* node)
{
    if (node && m_spScreenCamera)
    {
        m_spScreenCamera->RemoveFromScene(node);
    }
}

void GuiGraphicSystem::AddScreenElement(NiScreenTexture* element)
{
    if (!element || !m_spScreenCamera)
    {
        return;
    }
    m_spScreenCamera->InsertScreenTexture(element);
    // Only bit 0 is added and the other flags are kept: 0x0004 becomes 0x0005.
    element->SetFlags(static_cast<uint16_t>(element->GetFlags() | 1u));
}

void GuiGraphicSystem::RemoveScreenElement(NiScreenTexture* element)
{
    if (element && m_spScreenCamera)
    {
        m_spScreenCamera->RemoveScreenTexture(element);
    }
}
