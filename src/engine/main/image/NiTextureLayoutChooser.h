#pragma once
// The layout a texture is converted to on each kind of platform, from the
// texture's preferences, the image's own layout and the layout the renderer
// offers as its fallback.

#include "engine/main/image/NiPixelLayout.h"
#include "engine/main/texture/NiTexture.h"

#include <cstdint>

class NiTextureLayoutChooser
{
public:
    // The platform kinds; any other value keeps the fallback.
    static constexpr uint32_t PlatformAny = 0;
    static constexpr uint32_t PlatformKind1 = 1;
    static constexpr uint32_t PlatformKind2 = 2;
    static constexpr uint32_t PlatformKind3 = 3;

    static const NiPixelLayout RGBA5551;
    static const NiPixelLayout RGB565;
    static const NiPixelLayout ARGB1555;
    static const NiPixelLayout ARGB4444;
    static const NiPixelLayout ARGB3444;
    static const NiPixelLayout ARGB8888;

    static NiPixelLayout Choose(uint32_t kind, const NiTexture::FormatPreferences& prefs,
                                const NiPixelLayout& image, const NiPixelLayout& fallback);
    static NiPixelLayout ChooseKind1(const NiTexture::FormatPreferences& prefs,
                                     const NiPixelLayout& image, const NiPixelLayout& fallback);
    static NiPixelLayout ChooseKind2(const NiTexture::FormatPreferences& prefs,
                                     const NiPixelLayout& image, const NiPixelLayout& fallback);
    static NiPixelLayout ChooseKind3(const NiTexture::FormatPreferences& prefs,
                                     const NiPixelLayout& image, const NiPixelLayout& fallback);
};
