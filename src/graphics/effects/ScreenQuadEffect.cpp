/*
 * Keeps one quad in the screen camera's scene and replaces it when the target's size changes.
 * Resize has to run with a target and a camera in place before SetInputTexture has any effect or
 * IsReady can be true. The shader is remembered across rebuilds, the input texture is not.
 */
#include "graphics/effects/ScreenQuadEffect.h"

#include "engine/main/properties/NiTexturingProperty.h"
#include "graphics/effects/ScreenQuad.h"

#include <memory>

void ScreenQuadEffect::Release()
{
    // The quad leaves the scene before the base class releases its own state; without a camera
    // there is no scene to leave.
    if (m_spQuad && m_pkCamera)
    {
        m_pkCamera->RemoveFromScene(m_spQuad);
    }
    m_spQuad = nullptr;
    m_pkShader = nullptr;
    ScreenEffect::Release();
}

void ScreenQuadEffect::Prepare(NiCamera&)
{
    m_pkCamera->MatchSize(GetTargetWidth(), GetTargetHeight());
    if (NiNode* root = m_pkCamera->GetScreenScene())
    {
        root->Update(0.0f);
    }
}

void ScreenQuadEffect::Render(NiCamera&)
{
    m_pkCamera->DrawOverlay();
}

void ScreenQuadEffect::Resize()
{
    const uint32_t width = GetTargetWidth();
    const uint32_t height = GetTargetHeight();
    NiNode* root = m_pkCamera ? m_pkCamera->GetScreenScene() : nullptr;
    if (width == 0 || height == 0 || !root)
    {
        return;
    }
    // The old quad is detached first, or two quads would be drawn over each other.
    if (m_spQuad)
    {
        root->DetachChild(m_spQuad);
    }
    m_spQuad = CreateScreenQuad(width, height);
    root->AttachChild(m_spQuad);
    // A new quad starts without a shader and with an empty texturing property, so the shader is
    // set again here and the caller must set the input again.
    m_spQuad->SetShader(m_pkShader);
    root->Update(0.0f);
    root->RefreshPropertyStates();
    root->RefreshEffectLists();
}

bool ScreenQuadEffect::IsReady()
{
    m_bReady = ScreenEffect::IsReady() && m_spQuad;
    return m_bReady;
}

void ScreenQuadEffect::SetInputTexture(NiTexture* texture, bool asShaderMap, uint32_t index,
                                       uint32_t extra)
{
    auto* texturing =
        m_spQuad ? static_cast<NiTexturingProperty*>(m_spQuad->GetProperty(NiProperty::TEXTURING))
                 : nullptr;
    // Without a quad the texture is dropped, not kept for later.
    if (!texturing)
    {
        return;
    }
    if (asShaderMap)
    {
        auto* map = new NiTexturingProperty::ShaderMap(texture, 0);
        map->m_uiID = extra;
        texturing->PutShaderMap(index, map);
        return;
    }
    texturing->SetMap(NiTexturingProperty::BASE_INDEX,
                      std::make_unique<NiTexturingProperty::Map>(texture, 0));
}

void ScreenQuadEffect::SetShader(NiShader* shader)
{
    m_pkShader = shader;
    if (m_spQuad)
    {
        m_spQuad->SetShader(shader);
    }
}
