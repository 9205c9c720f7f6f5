/*
 * Implements the renderer's few device-independent parts: the state override, the conversion of
 * window coordinates and a null-tolerant forward for screen textures.
 */
#include "engine/main/render/NiRenderer.h"

NI_IMPLEMENT_CLASS(NiRenderer, NiObject);

void NiRenderer::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiRenderer"));
}

void NiRenderer::SetStateOverride(NiPropertySet* properties, NiEffectStateSet* effects)
{
    m_spCurrProp = properties;
    m_spCurrEffects = effects;
    // ClearStateOverride lowers only this flag; both states stay referenced until others replace
    // them.
    m_bStateOverride = true;
}

bool NiRenderer::WindowToPortCoords(int32_t x, int32_t y, float& fx, float& fy) const
{
    const uint32_t width = GetBackBufferWidth();
    const uint32_t height = GetBackBufferHeight();
    // Guards the divisions below; fx and fy are left untouched on failure.
    if (width == 0 || height == 0)
    {
        return false;
    }
    fx = static_cast<float>(x) / static_cast<float>(width);
    // Flips the vertical axis: in an 800 by 600 buffer, pixel (200, 150) becomes (0.25, 0.75).
    fy = 1.0f - static_cast<float>(y) / static_cast<float>(height);
    return true;
}

void NiRenderer::DrawScreenTexture(NiObject* screenTexture, NiRenderer* renderer)
{
    if (renderer)
    {
        renderer->RenderScreenTexture(screenTexture);
    }
}
