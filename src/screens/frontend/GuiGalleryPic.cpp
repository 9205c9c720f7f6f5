#include "screens/frontend/GuiGalleryPic.h"

#include "graphics/GuiGraphics.h"
#include "graphics/TextureManager.h"

GuiGalleryPic::~GuiGalleryPic()
{
    if (TextureManager* textures = GUIGRAPHICS().textures; textures && m_texture)
    {
        textures->ReleaseTexture(m_texture);
    }
}
