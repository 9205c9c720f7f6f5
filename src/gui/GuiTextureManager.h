#pragma once
// The graphics core's GUI texture cache, as the GUI sees it. Textures belong
// to the cache; the GUI holds references that it gives back with ReleaseTexture.

#include "engine/main/math/NiColorA.h"

#include <cstdint>
#include <string_view>

namespace gui {

class GuiTexture;

class GuiTextureManager
{
public:
    virtual ~GuiTextureManager() = default;
    // The cached texture of the full path, with one more reference, or the file
    // loaded; null when it cannot be loaded.
    virtual GuiTexture* FindOrLoadTexture(std::u16string_view path) = 0;
    // A new texture of one colour, recorded in the cache's list of created textures.
    virtual GuiTexture* CreateTexture(int32_t width, int32_t height, const NiColorA& color) = 0;
    // A new texture without content, recorded in the cache's list of created
    // textures, to be bound to a render target's device texture.
    virtual GuiTexture* CreateEmptyTexture() = 0;
    // Drops one reference; the cache frees the texture with its last one.
    virtual void ReleaseTexture(GuiTexture* texture) = 0;
};

} // namespace gui
