/*
 * Holds one reference on a texture for each holder that has one and returns it through the texture
 * manager, so copies of a look can share a texture.
 */
#include "tradescreens/items/HeldTexture.h"

#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiTexture.h"
#include "graphics/textures/TextureManager.h"

HeldTexture::HeldTexture(GuiTexture* texture) : m_texture(texture)
{
    if (m_texture)
    {
        m_texture->AddRef();
    }
}

HeldTexture::HeldTexture(const HeldTexture& other) : HeldTexture(other.m_texture) {}

HeldTexture& HeldTexture::operator=(const HeldTexture& other)
{
    if (other.m_texture != m_texture)
    {
        // The temporary takes its reference before the old one is dropped. Nulling its pointer
        // hands that reference over, so its destructor releases nothing.
        HeldTexture copy(other);
        Drop();
        m_texture = copy.m_texture;
        copy.m_texture = nullptr;
    }
    return *this;
}

HeldTexture::~HeldTexture()
{
    Drop();
}

void HeldTexture::Drop()
{
    // The manager releases what it handed out; without a manager its textures are gone already.
    if (m_texture)
    {
        if (TextureManager* textures = GUIGRAPHICS().textures)
        {
            textures->ReleaseTexture(m_texture);
        }
        m_texture = nullptr;
    }
}
