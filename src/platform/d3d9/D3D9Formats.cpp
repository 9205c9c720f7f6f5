/*
 * Turns a format code and image dimensions into memory sizes. D3DFormatBitsPerPixel is the table
 * underneath; D3DFormatPitch and D3DFormatRows switch to counting blocks for the DXT formats, and
 * D3DChainBytes multiplies the two for each level and slice. Nothing here keeps state, so calls
 * may come in any order.
 */
#include "platform/d3d9/D3D9Formats.h"

#include <algorithm>

UINT D3DFormatBitsPerPixel(D3DFORMAT format)
{
    switch (format)
    {
    case D3DFMT_DXT1:
        return 4;
    case D3DFMT_R3G3B2:
    case D3DFMT_A8:
    case D3DFMT_P8:
    case D3DFMT_L8:
    case D3DFMT_A4L4:
    // DXT2 to DXT5 spend 16 bytes on a block of 16 pixels, which is 8 bits a pixel.
    case D3DFMT_DXT2:
    case D3DFMT_DXT3:
    case D3DFMT_DXT4:
    case D3DFMT_DXT5:
        return 8;
    case D3DFMT_R5G6B5:
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
    case D3DFMT_A4R4G4B4:
    case D3DFMT_A8R3G3B2:
    case D3DFMT_X4R4G4B4:
    case D3DFMT_A8P8:
    case D3DFMT_A8L8:
    case D3DFMT_V8U8:
    case D3DFMT_L6V5U5:
    case D3DFMT_D16_LOCKABLE:
    case D3DFMT_D15S1:
    case D3DFMT_D16:
    case D3DFMT_L16:
    case D3DFMT_INDEX16:
    case D3DFMT_R16F:
    case D3DFMT_CxV8U8:
    case D3DFMT_UYVY:
    case D3DFMT_YUY2:
    case D3DFMT_R8G8_B8G8:
    case D3DFMT_G8R8_G8B8:
        return 16;
    case D3DFMT_R8G8B8:
        return 24;
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
    case D3DFMT_A2B10G10R10:
    case D3DFMT_A8B8G8R8:
    case D3DFMT_X8B8G8R8:
    case D3DFMT_G16R16:
    case D3DFMT_A2R10G10B10:
    case D3DFMT_X8L8V8U8:
    case D3DFMT_Q8W8V8U8:
    case D3DFMT_V16U16:
    case D3DFMT_A2W10V10U10:
    case D3DFMT_D32:
    case D3DFMT_D24S8:
    case D3DFMT_D24X8:
    case D3DFMT_D24X4S4:
    case D3DFMT_D32F_LOCKABLE:
    case D3DFMT_D24FS8:
    case D3DFMT_INDEX32:
    case D3DFMT_G16R16F:
    case D3DFMT_R32F:
        return 32;
    case D3DFMT_A16B16G16R16:
    case D3DFMT_Q16W16V16U16:
    case D3DFMT_A16B16G16R16F:
    case D3DFMT_G32R32F:
        return 64;
    case D3DFMT_A32B32G32R32F:
        return 128;
    // A zero here makes D3DFormatPitch and D3DChainBytes return 0 for the format too.
    default:
        return 0;
    }
}

bool D3DFormatIsBlockCompressed(D3DFORMAT format)
{
    return format == D3DFMT_DXT1 || format == D3DFMT_DXT2 || format == D3DFMT_DXT3 ||
           format == D3DFMT_DXT4 || format == D3DFMT_DXT5;
}

bool D3DFormatIsFourCC(D3DFORMAT format)
{
    // All four bytes are printable characters; numbered formats stay below 256.
    for (int shift = 0; shift < 32; shift += 8)
    {
        const DWORD character = (DWORD(format) >> shift) & 0xFF;
        if (character < 0x20 || character > 0x7E)
        {
            return false;
        }
    }
    return true;
}

// A DXT1 row 5 pixels wide needs (5 + 3) / 4 = 2 blocks of 4 * 2 = 8 bytes, so 16 bytes.
UINT D3DFormatPitch(D3DFORMAT format, UINT width)
{
    if (D3DFormatIsBlockCompressed(format))
    {
        // 16 pixels a block.
        return (width + 3) / 4 * D3DFormatBitsPerPixel(format) * 2;
    }
    // The product is taken in 64 bits because it can pass 32: a width of 134217728 at 32 bits a
    // pixel is exactly 2^32. Adding 7 rounds a partial byte up.
    return static_cast<UINT>((uint64_t{width} * D3DFormatBitsPerPixel(format) + 7) / 8);
}

UINT D3DFormatRows(D3DFORMAT format, UINT height)
{
    return D3DFormatIsBlockCompressed(format) ? (height + 3) / 4 : height;
}

uint64_t D3DChainBytes(D3DFORMAT format, UINT width, UINT height, UINT depth, UINT levels)
{
    uint64_t bytes = 0;
    for (UINT level = 0; level < levels; ++level)
    {
        // A 4x4 DXT1 chain of 3 levels takes 8 + 8 + 8 = 24 bytes, since the 2x2 and 1x1 levels
        // still fill a whole block.
        bytes += uint64_t{D3DFormatPitch(format, D3DLevelSize(width, level))} *
                 D3DFormatRows(format, D3DLevelSize(height, level)) * D3DLevelSize(depth, level);
    }
    return bytes;
}

UINT D3DMipLevelCount(UINT width, UINT height, UINT depth, UINT requested)
{
    UINT full = 1;
    // The largest side alone sets the length: 256x64x1 gives 9 levels. Sides of 0 still give 1.
    for (UINT largest = std::max({width, height, depth}); largest > 1; largest >>= 1)
    {
        ++full;
    }
    return requested == 0 || requested > full ? full : requested;
}
