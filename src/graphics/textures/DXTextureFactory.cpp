/*
 * Makes managed textures for the GUI and files them with the base class: filled and empty ones as
 * created, those from files as loaded. A texture whose filling or loading fails is released before
 * it is filed, and the caller gets null.
 */
#include "graphics/textures/DXTextureFactory.h"

#include "graphics/gui/GuiGraphics.h"
#include "graphics/textures/ManagedTexture.h"

#include <algorithm>

uint32_t PackGuiColor(const NiColorA& color)
{
    // Out-of-range components (the GUI passes colours unclamped) saturate.
    const auto byte = [](float component) {
        return uint32_t(std::clamp(component, 0.0f, 1.0f) * 255.0f);
    };
    // Red 1, green 0.5, blue 0, alpha 1 gives 0xFFFF7F00: 127.5 is cut to 127.
    return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

DXTextureFactory::~DXTextureFactory()
{
    // The slot is cleared only while it still names this factory, so another one set there stays.
    if (GUIGRAPHICS().textures == this)
    {
        GUIGRAPHICS().textures = nullptr;
    }
}

GuiTexture* DXTextureFactory::CreateSolidColorTexture(int32_t width, int32_t height,
                                                      const NiColorA& color)
{
    ManagedTexture* texture = ManagedTexture::Create();
    // The sizes are tested before the casts, which would turn a negative one into a huge UINT.
    if (width <= 0 || height <= 0 || !texture->Fill(UINT(width), UINT(height), PackGuiColor(color)))
    {
        texture->Release();
        return nullptr;
    }
    AddCreated(texture);
    return texture;
}

GuiTexture* DXTextureFactory::CreateTextureFromFile(std::u16string_view name)
{
    ManagedTexture* texture = ManagedTexture::Create();
    if (!texture->LoadFromFile(name))
    {
        texture->Release();
        return nullptr;
    }
    AddLoaded(texture);
    return texture;
}

GuiTexture* DXTextureFactory::CreateTexture()
{
    ManagedTexture* texture = ManagedTexture::Create();
    AddCreated(texture);
    return texture;
}

DXTextureFactory& DXTEXTUREFACTORY()
{
    return GuiGraphicsService<DXTextureFactory>(&GuiGraphics::textures);
}
