/*
 * Makes an empty texture with default format preferences and size zero until SetSize is called;
 * the renderer is tested for null but not kept.
 */
#include "engine/renderer/dx9/textures/NiDX9Direct3DTexture.h"

NI_IMPLEMENT_CLASS(NiDX9Direct3DTexture, NiTexture);

NiDX9Direct3DTexture::NiDX9Direct3DTexture()
{
    m_kFormatPrefs.m_ePixelLayout = FormatPreferences::LAYOUT_DEFAULT;
    m_kFormatPrefs.m_eMipMapped = FormatPreferences::MIPMAP_DEFAULT;
    m_kFormatPrefs.m_eAlphaFmt = FormatPreferences::ALPHA_DEFAULT;
}

NiDX9Direct3DTexturePtr NiDX9Direct3DTexture::Create(NiDX9Renderer* renderer)
{
    return renderer ? NiDX9Direct3DTexturePtr(new NiDX9Direct3DTexture) : nullptr;
}
