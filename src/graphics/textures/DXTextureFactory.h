#pragma once
// The program's texture manager: makes managed Direct3D textures with the
// device of DXDEVICE() and keeps them in its lists.

#include "graphics/textures/TextureManager.h"

class DXTextureFactory : public TextureManager
{
public:
    DXTextureFactory() = default;
    ~DXTextureFactory() override;

    GuiTexture* CreateSolidColorTexture(int32_t width, int32_t height,
                                        const NiColorA& color) override;
    GuiTexture* CreateTextureFromFile(std::u16string_view name) override;
    GuiTexture* CreateTexture() override;
};

// Created on first use; it sets GUIGRAPHICS().textures.
DXTextureFactory& DXTEXTUREFACTORY();

// Four colour components in 0..1 as A8R8G8B8: each times 255, truncated.
uint32_t PackGuiColor(const NiColorA& color);
