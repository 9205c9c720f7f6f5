/*
 * Creates a render target texture, handing it out only after the renderer has made its data.
 */
#include "engine/main/texture/NiRenderedTexture.h"

#include "engine/main/render/NiTextureRenderer.h"

NI_IMPLEMENT_CLASS(NiRenderedTexture, NiTexture);

NiRenderedTexturePtr NiRenderedTexture::Create(uint32_t width, uint32_t height,
                                               NiTextureRenderer* renderer,
                                               const FormatPreferences& prefs)
{
    // The bit test clears the lowest set bit: 256 & 255 is 0 and passes, 96 & 95 is 64 and fails.
    if (!renderer || !IsPowerOfTwo(width) || !IsPowerOfTwo(height))
    {
        return nullptr;
    }
    NiRenderedTexturePtr texture = new NiRenderedTexture(width, height);
    texture->m_kFormatPrefs = prefs;
    if (!renderer->CreateRenderedTextureData(texture))
    {
        return nullptr;
    }
    return texture;
}
