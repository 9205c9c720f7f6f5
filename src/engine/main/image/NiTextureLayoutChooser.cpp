/*
 * Picks a target pixel layout by case analysis alone; nothing is converted and no state is kept.
 * Choose dispatches on the platform kind, and the three kind functions switch on the texture's
 * preferred layout, asking HasAlpha about the image where a result comes with and without alpha.
 * For preference 6 they go by the renderer's fallback instead, and a preference without a case of
 * its own ends in true colour.
 */
#include "engine/main/image/NiTextureLayoutChooser.h"

// The arguments are the red, green, blue and alpha masks, then the bits per pixel. constinit has
// the values ready before any code runs, so initialisers of other static objects can use them. Red
// sits in the low five bits here but in the high colour bits of ARGB1555, so the two cannot be
// swapped although both keep alpha at 0x8000.
constinit const NiPixelLayout NiTextureLayoutChooser::RGBA5551(0x1F, 0x3E0, 0x7C00, 0x8000, 16);
constinit const NiPixelLayout NiTextureLayoutChooser::RGB565(0xF800, 0x7E0, 0x1F, 0, 16);
constinit const NiPixelLayout NiTextureLayoutChooser::ARGB1555(0x7C00, 0x3E0, 0x1F, 0x8000, 16);
constinit const NiPixelLayout NiTextureLayoutChooser::ARGB4444(0xF00, 0xF0, 0xF, 0xF000, 16);
// Only three alpha bits: the masks cover 15 bits and leave 0x8000 unused.
constinit const NiPixelLayout NiTextureLayoutChooser::ARGB3444(0xF00, 0xF0, 0xF, 0x7000, 16);
constinit const NiPixelLayout NiTextureLayoutChooser::ARGB8888(0xFF0000, 0xFF00, 0xFF, 0xFF000000,
                                                               32);

namespace {
// A palettised layout counts only in its alpha format, whatever its alpha mask holds. Every
// compressed layout counts as having alpha, so a DXT1 image is treated like a DXT5 one.
bool HasAlpha(const NiPixelLayout& layout)
{
    return layout.GetFormat() == NiPixelLayout::PF_PALETTE_ALPHA ||
           (!layout.IsPalettised() && layout.GetAlphaMask() != 0) || layout.IsCompressed();
}
} // namespace

NiPixelLayout NiTextureLayoutChooser::Choose(uint32_t kind,
                                             const NiTexture::FormatPreferences& prefs,
                                             const NiPixelLayout& image,
                                             const NiPixelLayout& fallback)
{
    switch (kind)
    {
    case PlatformAny:
        // The preference overrides the fallback only when that is palettised or 16-bit; a plain
        // 24-bit fallback, for instance, is kept. The image plays no part here.
        if (prefs.m_ePixelLayout == NiTexture::FormatPreferences::LAYOUT_RAW_RGBA32 &&
            (fallback.IsPalettised() || fallback.GetBitsPerPixel() == 16))
        {
            return NiPixelLayout::RGBA32;
        }
        return fallback;
    case PlatformKind1:
        return ChooseKind1(prefs, image, fallback);
    case PlatformKind2:
        return ChooseKind2(prefs, image, fallback);
    case PlatformKind3:
        return ChooseKind3(prefs, image, fallback);
    default:
        return fallback;
    }
}

// Only the true-colour result depends on the image's alpha; the palette and 16-bit results are the
// same with or without it.
NiPixelLayout NiTextureLayoutChooser::ChooseKind1(const NiTexture::FormatPreferences& prefs,
                                                  const NiPixelLayout& image,
                                                  const NiPixelLayout& fallback)
{
    const bool alpha = HasAlpha(image);
    const NiPixelLayout& trueColor = alpha ? NiPixelLayout::RGBA32 : NiPixelLayout::RGB24;
    switch (prefs.m_ePixelLayout)
    {
    case 0:
        return NiPixelLayout::PALA8;
    case 1:
        return RGBA5551;
    case 5:
        return NiPixelLayout::PALA4;
    case 6:
        switch (fallback.GetBitsPerPixel())
        {
        case 4:
            return NiPixelLayout::PALA4;
        case 8:
            return NiPixelLayout::PALA8;
        case 16:
            return RGBA5551;
        default:
            return trueColor;
        }
    default:
        return trueColor;
    }
}

NiPixelLayout NiTextureLayoutChooser::ChooseKind2(const NiTexture::FormatPreferences& prefs,
                                                  const NiPixelLayout& image,
                                                  const NiPixelLayout& fallback)
{
    const bool alpha = HasAlpha(image);
    const NiPixelLayout& palette = alpha ? NiPixelLayout::PALA8 : NiPixelLayout::PAL8;
    switch (prefs.m_ePixelLayout)
    {
    case 0:
    case 5:
        return palette;
    case 1:
        if (!alpha)
        {
            return RGB565;
        }
        // One-bit alpha leaves five bits per colour; any other alpha preference gives up one bit
        // of each colour to get four bits of alpha.
        return prefs.m_eAlphaFmt == NiTexture::FormatPreferences::ALPHA_ONE_BIT ? ARGB1555
                                                                                : ARGB4444;
    case 3:
        // DXT5 takes both an image with alpha and a preference for full alpha; if either is
        // missing the result is DXT1.
        return alpha && prefs.m_eAlphaFmt == NiTexture::FormatPreferences::ALPHA_FULL
                   ? NiPixelLayout::DXT5
                   : NiPixelLayout::DXT1;
    case 4:
        return NiPixelLayout::RGBA32;
    case 6:
        // Palettised and compressed fallbacks are dealt with first, so the bit count below is
        // asked only of plain colour layouts.
        if (fallback.IsPalettised())
        {
            return palette;
        }
        if (fallback.IsCompressed())
        {
            return fallback;
        }
        if (fallback.GetBitsPerPixel() == 16)
        {
            if (!alpha)
            {
                return RGB565;
            }
            // Here the image's own mask decides and not m_eAlphaFmt: an ARGB1555 or RGBA5551 image
            // keeps its single alpha bit, other images with alpha get four.
            return image.GetAlphaMask() == 0x8000 ? ARGB1555 : ARGB4444;
        }
        return ARGB8888;
    default:
        return ARGB8888;
    }
}

// The alpha preference is not consulted for this kind, and a compressed result is DXT1 even for an
// image with alpha.
NiPixelLayout NiTextureLayoutChooser::ChooseKind3(const NiTexture::FormatPreferences& prefs,
                                                  const NiPixelLayout& image,
                                                  const NiPixelLayout& fallback)
{
    const bool alpha = HasAlpha(image);
    const NiPixelLayout& palette = alpha ? NiPixelLayout::PALA8 : NiPixelLayout::PAL8;
    const NiPixelLayout& sixteen = alpha ? ARGB3444 : RGB565;
    switch (prefs.m_ePixelLayout)
    {
    case 0:
    case 5:
        return palette;
    case 1:
        return sixteen;
    case 3:
        return NiPixelLayout::DXT1;
    case 6:
        if (fallback.IsPalettised())
        {
            return palette;
        }
        if (fallback.GetBitsPerPixel() == 16)
        {
            return sixteen;
        }
        if (fallback.IsCompressed())
        {
            return NiPixelLayout::DXT1;
        }
        return NiPixelLayout::RGBA32;
    default:
        return NiPixelLayout::RGBA32;
    }
}
