/*
 * Gives the thumbnail's texture back to the texture manager when the thumbnail is destroyed.
 */
#include "screens/frontend/GuiGalleryPic.h"

#include "graphics/gui/GuiGraphics.h"
#include "graphics/textures/TextureManager.h"

GuiGalleryPic::~GuiGalleryPic()
{
    if (TextureManager* textures = GUIGRAPHICS().textures; textures && m_texture)
    {
        textures->ReleaseTexture(m_texture);
    }
}
