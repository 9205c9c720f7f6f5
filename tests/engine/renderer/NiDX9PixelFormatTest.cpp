#include "engine/renderer/dx9/device/NiDX9PixelFormat.h"

#include <gtest/gtest.h>

#include <utility>

TEST(NiDX9PixelFormat, NamedFormatsConvertToTheirLayoutAndBack)
{
    const D3DFORMAT formats[] = {
        D3DFMT_R8G8B8,   D3DFMT_A8R8G8B8,     D3DFMT_X8R8G8B8,     D3DFMT_R5G6B5,
        D3DFMT_X1R5G5B5, D3DFMT_A1R5G5B5,     D3DFMT_A4R4G4B4,     D3DFMT_R3G3B2,
        D3DFMT_A8,       D3DFMT_A8R3G3B2,     D3DFMT_X4R4G4B4,     D3DFMT_A2B10G10R10,
        D3DFMT_A8B8G8R8, D3DFMT_X8B8G8R8,     D3DFMT_G16R16,       D3DFMT_A2R10G10B10,
        D3DFMT_P8,       D3DFMT_L8,           D3DFMT_A8L8,         D3DFMT_V8U8,
        D3DFMT_L6V5U5,   D3DFMT_X8L8V8U8,     D3DFMT_L16,          D3DFMT_DXT1,
        D3DFMT_DXT3,     D3DFMT_DXT5,         D3DFMT_A16B16G16R16, D3DFMT_D24S8,
        D3DFMT_D16,      D3DFMT_A32B32G32R32F};
    for (const D3DFORMAT format : formats)
    {
        NiPixelLayout layout;
        NiDX9PixelFormatFromD3D(format, layout);
        EXPECT_EQ(NiDX9D3DFormatFromPixelFormat(layout), format) << format;
    }
}

TEST(NiDX9PixelFormat, LayoutsCarryTheirCategoryMasksAndBits)
{
    NiPixelLayout layout;
    NiDX9PixelFormatFromD3D(D3DFMT_A8, layout);
    EXPECT_EQ(layout.GetFormat(), NiPixelLayout::PF_RGBA);
    EXPECT_EQ(layout.GetBitsPerPixel(), 8u);
    EXPECT_EQ(layout.GetAlphaMask(), 0xFFu);
    EXPECT_EQ(layout.GetRedMask() | layout.GetGreenMask() | layout.GetBlueMask(), 0u);

    NiDX9PixelFormatFromD3D(D3DFMT_L8, layout);
    EXPECT_EQ(layout.GetFormat(), NiPixelLayout::PF_RGB);
    EXPECT_EQ(layout.GetBlueMask(), 0xFFu);
    EXPECT_EQ(layout.GetRedMask(), 0u);

    NiDX9PixelFormatFromD3D(D3DFMT_X8L8V8U8, layout);
    EXPECT_EQ(layout, NiPixelLayout::BUMPLUMA32);

    NiDX9PixelFormatFromD3D(D3DFMT_Q16W16V16U16, layout);
    EXPECT_EQ(layout.GetFormat(), NiPixelLayout::PF_RENDERER);
    EXPECT_EQ(layout.GetBitsPerPixel(), 64u);

    // Kept codes count their pixel size, except that the lockable 16-bit
    // depth format counts 32 and index and four-character codes count none.
    const std::pair<D3DFORMAT, uint32_t> kept[] = {{D3DFMT_D16_LOCKABLE, 32},
                                                   {D3DFMT_D16, 16},
                                                   {D3DFMT_INDEX16, 0},
                                                   {D3DFMT_INDEX32, 0},
                                                   {D3DFMT_UYVY, 0}};
    for (const auto& [format, bits] : kept)
    {
        NiDX9PixelFormatFromD3D(format, layout);
        EXPECT_EQ(layout.GetBitsPerPixel(), bits) << format;
    }

    // A code the engine does not know is kept with no bit count.
    NiDX9PixelFormatFromD3D(D3DFORMAT(199), layout);
    EXPECT_EQ(layout.GetFormat(), NiPixelLayout::PF_RENDERER);
    EXPECT_EQ(layout.GetBitsPerPixel(), 0u);
    EXPECT_EQ(NiDX9D3DFormatFromPixelFormat(layout), D3DFORMAT(199));

    // Two kept codes of one size are different layouts.
    NiPixelLayout other;
    NiDX9PixelFormatFromD3D(D3DFORMAT(200), other);
    EXPECT_NE(layout, other);
}

TEST(NiDX9PixelFormat, LayoutsWithoutADirect3DFormatGiveNone)
{
    // The A4L4 layout keeps its alpha in the high nibble, which the reverse
    // conversion does not take for A4L4.
    NiPixelLayout a4l4;
    NiDX9PixelFormatFromD3D(D3DFMT_A4L4, a4l4);
    EXPECT_EQ(NiDX9D3DFormatFromPixelFormat(a4l4), D3DFMT_UNKNOWN);
    EXPECT_EQ(NiDX9D3DFormatFromPixelFormat(NiPixelLayout(0, 0, 0xF0, 0xF, 8)), D3DFMT_A4L4);

    const NiPixelLayout none[] = {
        NiPixelLayout(0, 0, 0x7, 0x80, 8),         // alpha 8 bits with colour
        NiPixelLayout(0x1F, 0x3E0, 0x7C00, 0, 16), // red in the low bits
        NiPixelLayout(0x3FF, 0, 0, 0, 32),         // opaque 32 bits, unknown red
        NiPixelLayout::Palette(true, 8),
        NiPixelLayout(NiPixelLayout::PF_RGB24_PLANAR, 24),
        NiPixelLayout::Bump(0xFF, 0xFF00, 0xFF0000, 24),
    };
    for (const NiPixelLayout& layout : none)
    {
        EXPECT_EQ(NiDX9D3DFormatFromPixelFormat(layout), D3DFMT_UNKNOWN)
            << layout.GetFormat() << " " << layout.GetBitsPerPixel();
    }
}
