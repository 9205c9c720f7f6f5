/*
 * Translates between Direct3D format codes and the engine's pixel layouts. Going from Direct3D, a
 * table supplies the masks, and a format without a row is wrapped as a PF_RENDERER layout that
 * carries its code. Going back, the layout's category picks the path: RGB and RGBA layouts are
 * recognised by bit count and masks, while the other categories map directly or by size. The two
 * directions are written separately, so a new table row also needs a matching case in the reverse
 * switches.
 */
#include "engine/renderer/dx9/device/NiDX9PixelFormat.h"

#include "platform/d3d9/D3D9Formats.h"

namespace {

// Pairs a Direct3D format with its engine layout; the table is searched by format, so row order
// does not matter as long as no format appears twice.
struct NiDX9FormatLayout
{
    D3DFORMAT format;
    NiPixelLayout layout;
};

// Masks are red, green, blue, alpha; a layout with an alpha mask has alpha.
const NiDX9FormatLayout kNiDX9FormatLayouts[] = {
    {D3DFMT_R8G8B8, NiPixelLayout(0xFF0000, 0xFF00, 0xFF, 0, 24)},
    {D3DFMT_A8R8G8B8, NiPixelLayout(0xFF0000, 0xFF00, 0xFF, 0xFF000000, 32)},
    {D3DFMT_X8R8G8B8, NiPixelLayout(0xFF0000, 0xFF00, 0xFF, 0, 32)},
    {D3DFMT_R5G6B5, NiPixelLayout(0xF800, 0x7E0, 0x1F, 0, 16)},
    {D3DFMT_X1R5G5B5, NiPixelLayout(0x7C00, 0x3E0, 0x1F, 0, 16)},
    {D3DFMT_A1R5G5B5, NiPixelLayout(0x7C00, 0x3E0, 0x1F, 0x8000, 16)},
    {D3DFMT_A4R4G4B4, NiPixelLayout(0xF00, 0xF0, 0xF, 0xF000, 16)},
    {D3DFMT_R3G3B2, NiPixelLayout(0xE0, 0x1C, 0x3, 0, 8)},
    {D3DFMT_A8, NiPixelLayout(0, 0, 0, 0xFF, 8)},
    {D3DFMT_A8R3G3B2, NiPixelLayout(0xE0, 0x1C, 0x3, 0xFF00, 16)},
    {D3DFMT_X4R4G4B4, NiPixelLayout(0xF00, 0xF0, 0xF, 0, 16)},
    {D3DFMT_A2B10G10R10, NiPixelLayout(0x3FF, 0xFFC00, 0x3FF00000, 0xC0000000, 32)},
    {D3DFMT_A8B8G8R8, NiPixelLayout(0xFF, 0xFF00, 0xFF0000, 0xFF000000, 32)},
    {D3DFMT_X8B8G8R8, NiPixelLayout(0xFF, 0xFF00, 0xFF0000, 0, 32)},
    {D3DFMT_G16R16, NiPixelLayout(0xFFFF0000, 0xFFFF, 0, 0, 32)},
    {D3DFMT_A2R10G10B10, NiPixelLayout(0x3FF00000, 0xFFC00, 0x3FF, 0xC0000000, 32)},
    {D3DFMT_P8, NiPixelLayout::Palette(false, 8)},
    {D3DFMT_L8, NiPixelLayout(0, 0, 0xFF, 0, 8)},
    {D3DFMT_A8L8, NiPixelLayout(0, 0, 0xFF, 0xFF00, 16)},
    {D3DFMT_A4L4, NiPixelLayout(0, 0, 0xF, 0xF0, 8)},
    {D3DFMT_V8U8, NiPixelLayout::Bump(0xFF, 0xFF00, 0, 16)},
    {D3DFMT_L6V5U5, NiPixelLayout::Bump(0x1F, 0x3E0, 0xFC00, 16)},
    {D3DFMT_X8L8V8U8, NiPixelLayout::Bump(0xFF, 0xFF00, 0xFF0000, 32)},
    {D3DFMT_L16, NiPixelLayout(0, 0, 0xFFFF, 0, 16)},
    {D3DFMT_DXT1, NiPixelLayout::DXT1},
    {D3DFMT_DXT3, NiPixelLayout::DXT3},
    {D3DFMT_DXT5, NiPixelLayout::DXT5},
};

// The bit count of the formats the engine keeps by their code alone: the
// pixel size, none for four-character codes and index buffers. The lockable
// 16-bit depth format is kept as 32 bits.
uint32_t NiDX9RendererFormatBits(D3DFORMAT format)
{
    if (format == D3DFMT_D16_LOCKABLE)
    {
        return 32;
    }
    // Index formats describe buffer elements and four-character codes need not have a whole-pixel
    // size, so both report 0 bits.
    const bool noPixels =
        format == D3DFMT_INDEX16 || format == D3DFMT_INDEX32 || D3DFormatIsFourCC(format);
    return noPixels ? 0 : D3DFormatBitsPerPixel(format);
}

// Size and red mask are enough to tell the table's opaque rows apart: 16 bits with red 0xF800 is
// R5G6B5, with 0x7C00 X1R5G5B5. Green and blue are not checked, so a layout that differs only
// there gets the same answer.
D3DFORMAT NiDX9OpaqueFormat(uint32_t bits, uint32_t red)
{
    switch (bits)
    {
    case 8:
        // Luminance rows keep their bits in the blue mask and leave red 0, so a red mask of 0
        // means luminance here and in the 16-bit case.
        return red == 0xE0 ? D3DFMT_R3G3B2 : red == 0 ? D3DFMT_L8 : D3DFMT_UNKNOWN;
    case 16:
        switch (red)
        {
        case 0:
            return D3DFMT_L16;
        case 0xF00:
            return D3DFMT_X4R4G4B4;
        case 0x7C00:
            return D3DFMT_X1R5G5B5;
        case 0xF800:
            return D3DFMT_R5G6B5;
        default:
            return D3DFMT_UNKNOWN;
        }
    case 24:
        // The table has a single 24-bit format, so the red mask is not consulted.
        return D3DFMT_R8G8B8;
    case 32:
        return red == 0xFF         ? D3DFMT_X8B8G8R8
               : red == 0xFF0000   ? D3DFMT_X8R8G8B8
               : red == 0xFFFF0000 ? D3DFMT_G16R16
                                   : D3DFMT_UNKNOWN;
    default:
        return D3DFMT_UNKNOWN;
    }
}

// Counterpart of NiDX9OpaqueFormat for layouts with alpha: at 16 bits, red 0x7C00 means A1R5G5B5
// here and X1R5G5B5 there. There is no 24-bit case, so that size gives D3DFMT_UNKNOWN.
D3DFORMAT NiDX9AlphaFormat(const NiPixelLayout& layout)
{
    const uint32_t red = layout.GetRedMask();
    switch (layout.GetBitsPerPixel())
    {
    case 8:
        if (layout.GetAlphaMask() == 0xF)
        {
            return D3DFMT_A4L4;
        }
        return red == 0 && layout.GetGreenMask() == 0 && layout.GetBlueMask() == 0 ? D3DFMT_A8
                                                                                   : D3DFMT_UNKNOWN;
    case 16:
        switch (red)
        {
        case 0:
            return D3DFMT_A8L8;
        case 0xE0:
            return D3DFMT_A8R3G3B2;
        case 0xF00:
            return D3DFMT_A4R4G4B4;
        case 0x7C00:
            return D3DFMT_A1R5G5B5;
        default:
            return D3DFMT_UNKNOWN;
        }
    case 32:
        // Red's position gives the channel order and its width the depth: 0xFF is eight bits at
        // the bottom, so A8B8G8R8, while 0x3FF00000 is ten bits near the top, so A2R10G10B10.
        switch (red)
        {
        case 0xFF:
            return D3DFMT_A8B8G8R8;
        case 0x3FF:
            return D3DFMT_A2B10G10R10;
        case 0xFF0000:
            return D3DFMT_A8R8G8B8;
        case 0x3FF00000:
            return D3DFMT_A2R10G10B10;
        default:
            return D3DFMT_UNKNOWN;
        }
    default:
        return D3DFMT_UNKNOWN;
    }
}

} // namespace

// The layout is overwritten on every path, so the caller need not prepare it. A depth format such
// as D3DFMT_D24S8 has no row and takes the fallback at the end.
void NiDX9PixelFormatFromD3D(D3DFORMAT format, NiPixelLayout& layout)
{
    for (const NiDX9FormatLayout& entry : kNiDX9FormatLayouts)
    {
        if (entry.format == format)
        {
            layout = entry.layout;
            return;
        }
    }
    layout = NiPixelLayout(NiPixelLayout::PF_RENDERER, NiDX9RendererFormatBits(format));
    // The code has to be set after the assignment above, which replaces the whole layout.
    // NiDX9D3DFormatFromPixelFormat reads it back to recover the format unchanged.
    layout.SetRendererFormat(format);
}

// D3DFMT_UNKNOWN means no Direct3D format was matched, so callers must be ready for it.
D3DFORMAT NiDX9D3DFormatFromPixelFormat(const NiPixelLayout& layout)
{
    switch (layout.GetFormat())
    {
    case NiPixelLayout::PF_RGB:
        return NiDX9OpaqueFormat(layout.GetBitsPerPixel(), layout.GetRedMask());
    case NiPixelLayout::PF_RGBA:
        return NiDX9AlphaFormat(layout);
    case NiPixelLayout::PF_PALETTE:
        return D3DFMT_P8;
    case NiPixelLayout::PF_DXT1:
        return D3DFMT_DXT1;
    case NiPixelLayout::PF_DXT3:
        return D3DFMT_DXT3;
    case NiPixelLayout::PF_DXT5:
        return D3DFMT_DXT5;
    case NiPixelLayout::PF_BUMP:
        return D3DFMT_V8U8;
    case NiPixelLayout::PF_BUMP_LUMA:
        // Bump layouts with luminance come in two sizes, and the bit count alone separates them;
        // any other size has no match.
        return layout.GetBitsPerPixel() == 16   ? D3DFMT_L6V5U5
               : layout.GetBitsPerPixel() == 32 ? D3DFMT_X8L8V8U8
                                                : D3DFMT_UNKNOWN;
    case NiPixelLayout::PF_RENDERER:
        return static_cast<D3DFORMAT>(layout.GetRendererFormat());
    default:
        return D3DFMT_UNKNOWN;
    }
}
